#pragma once
// One row of the town's building list: the building's picture at its level, its name and level, the price of the
// next level, a build or upgrade button, and while it is being built a bar with the time left. A row's timer is
// the one that completes a level: it raises the record's level and saves it.
#include "gamedata/player/records/Bldg.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIBldgListCell final : public wg::Component {
public:
    static constexpr float kGageWidth = 232;

    void describe(wg::Describe& d) override;
    // The record this row shows (the player's once placed, else its own spare).
    Bldg* record() const;
    std::int32_t bldgNo() const { return _bldgNo; }

    void MakeCell(const Bldg& bldg);
    void CellReset();
    void CheckTextColor();
    void CheckHallLevel();
    void OnClickCell();
    void StartBuilding();
    void StartGage();
    void GageSetting();
    // One tick of the timer; completes the level when it is due.
    void UpdateGage();

    wg::Ref<wg::Text> _txtName, _txtGold, _txtWood, _txtJewel, _txtStone, _txtBtn;
    wg::Ref<wg::Button> _btnShowPopup;
    wg::Ref<wg::Image> _btnImage; // the buy layout's picture
    wg::Ref<wg::Object> _goSellLaout, _goGageLaout, _goComplete, _goNeedHallLayout;
    wg::Ref<wg::RectTransform> _rtGageBar;
    wg::Ref<wg::Text> _txtGageTime, _txtNeedHall;
    wg::Ref<wg::SkeletonGraphic> _uiSpine;
    wg::Ref<wg::Button> _btnSell;

protected:
    void awake() override;
    void onEnable() override;

private:
    void complete();
    void showMaximum();
    std::int32_t _bldgNo = -1;
    Bldg _spare; // the record of a building never placed
    bool _hasRecord = false;
};
