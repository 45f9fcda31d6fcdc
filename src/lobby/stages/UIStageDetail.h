#pragma once
// The stage detail: a stage's name and kind, the four amounts a win pays (a first set until the stage is cleared,
// a smaller one after), the gems it may drop, its stamina cost and the start button, which pays the stamina and
// starts the stage's match. A cleared stage whose chest waits opens the chest popup instead.
#include "foundation/UIPopup.h"

#include "engine/core/Handle.h"
#include "engine/scene/Describe.h"

#include <cstdint>

namespace wg {
class Image;
class Object;
class SkeletonGraphic;
class Text;
} // namespace wg

class UIStageCell;
class UIStageGetBox;

class UIStageDetail final : public UIPopup {
public:
    void describe(wg::Describe& d) override;

    void Init(std::int32_t stage, UIStageCell* cell);
    void OnClickStart();

    std::int32_t _stage = 0;
    wg::Weak<UIStageCell> _cell;
    wg::Ref<wg::Text> _txtTitle, _txtGold, _txtRes, _txtStone, _txtExp, _txtNeed, _txtInfo;
    wg::Ref<wg::Image> _imgStar, _imgFlag, _imgBox;
    wg::Ref<wg::Object> _goBattle, _goBoss, _goNotGem;
    wg::Ref<wg::SkeletonGraphic> _spine;
    wg::RefList<wg::Image> _imgGemList;
    wg::Ref<UIStageGetBox> _uiGetBox;

private:
    void showGems(const struct StageDt& row);
    void showAmounts(const StageDt& row, bool cleared);
    void showKind(const UIStageCell& cell, const StageDt& row, bool cleared);
};
