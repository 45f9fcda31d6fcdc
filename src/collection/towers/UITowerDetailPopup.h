#pragma once
// The tower detail popup of the lobby: one owned tower in full (name, animated picture, description,
// enhancement, effective stats, its set texts) with its two reinforcement tracks, each raising the stat that the
// tower's row names by a fixed step a level, up to ten levels, for enhance stones. It opens from a tap on a
// tower card and stays over the lobby while the card's purchases are used.
#include "gamedata/stats/MyCharacterData.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>

class UIShowTowerBtn;

class UITowerDetailPopup final : public wg::Component {
public:
    void describe(wg::Describe& d) override;

    // Reloads the popup for the lobby's picked tower; `tObj` is the card it was opened from, if any.
    void refreshTowerPopupData(wg::Object* tObj);
    void updateTowerDetailPopup();
    void SetText();
    void reinforceing1BtnClick();
    void reinforceing2BtnClick();
    void reinforceTower();
    void closeBtnClick();

    std::unique_ptr<MyCharacterData> _myTowerDt; // made when the popup is created
    std::int32_t pickTowerLv = 0, towerEnhanceLv = 0, reinforce1Lv = 0, reinforce2Lv = 0;
    std::int32_t reinforce1NeedNum = 0, reinforce2NeedNum = 0;
    std::int32_t enhanceNeedNum = 0, enhanceNeedNum2 = 0;
    wg::Weak<UIShowTowerBtn> _towerBtnObj;

    wg::Ref<wg::Text> nameText, detailText, enhanceLvText;
    wg::Ref<wg::SkeletonGraphic> picSkelGrap;
    wg::Ref<wg::Text> _towerDamageText, _towerHitSpeedText, _towerRangeText, _towerTargetText, _towerTargetCountText;
    wg::Ref<wg::Text> reinforce1LvText, reinforce1StatText, reinforce1DetailText, reinforce1NumText;
    wg::Ref<wg::Object> _res1;
    wg::Ref<wg::Button> reinforceing1OnButton;
    wg::Ref<wg::Text> reinforce2LvText, reinforce2StatText, reinforce2DetailText, reinforce2NumText;
    wg::Ref<wg::Object> _res2;
    wg::Ref<wg::Button> reinforceing2OnButton;
    wg::Ref<wg::Text> _towerSetTitleText, _towerSetName1Text, _towerSetName2Text, _towerSetEffText, _towerSetDescrpText;
    wg::Ref<wg::Object> enhanceEffGrap;
    wg::Ref<wg::Button> closeButton;
    std::string _mySb;

protected:
    void awake() override;
    void onEnable() override;

private:
    struct Track {
        std::int32_t level;
        wg::Text *levelText, *statText, *detailText, *priceText;
        wg::Object* stoneIcon;
        wg::Button* button;
        const std::string& kind;
    };
    Track track(int which) const;
    void fillTrack(const Track& t);
    void priceTrack(const Track& t);
    void buy(int which);
    void fillStats();
    std::string kindName() const;
};
