#pragma once
// The box popup of the stage map: the chest of a cleared stage, which goes into the box list, or a star box of
// the page, which opens at once once its stars are reached. Each is taken once.
#include "foundation/UIPopup.h"

#include "engine/core/Handle.h"
#include "engine/scene/Describe.h"

#include <cstdint>

namespace wg {
class Button;
class Image;
class Object;
class Text;
} // namespace wg

class UIStageCell;

class UIStageGetBox final : public UIPopup {
public:
    static constexpr std::int32_t kNone = -1;
    // Box pictures up to this item number are drawn smaller and take a larger scale.
    static constexpr std::int32_t kSmallBoxLast = 29;
    static constexpr float kSmallBoxScale = 1.3f;

    void describe(wg::Describe& d) override;

    void Init(std::int32_t boxNo, UIStageCell* cell, std::int32_t starIdx, bool check, std::int32_t diff);
    void SetResBox();
    void OnClickGetBox();

    wg::Weak<UIStageCell> _cell;
    bool _hasCell = false;
    std::int32_t _boxNo = kNone;
    std::int32_t _starIdx = kNone;
    std::int32_t _diff = 0;
    bool _check = false;
    wg::Ref<wg::Image> _imgBox, _imgFlag, _imgGem;
    wg::Ref<wg::Text> _txtBoxName, _txtStarCnt, _txtGoldCnt, _txtResCnt, _txtStaminaCnt, _txtGemCnt;
    wg::Ref<wg::Object> _starInfo, _goStar;
    wg::RefList<wg::Object> _imgIcon;
    wg::Ref<wg::Button> _btn;

protected:
    void awake() override;

private:
    std::int32_t itemNo() const;
    void claimChest(UIStageCell& cell);
    void claimStarBox();
};
