#pragma once
// The removal popup: gives up the lobby's picked tower for part of its price back in gold, wood, jewels and
// enhance stones. The tower becomes unowned and returns to its first level without enhancement or reinforcement,
// and leaves its castle slot; it can be built again. The refunds are fixed when the popup is shown.
#include "collection/towers/TowerRules.h"
#include "foundation/UIPopup.h"
#include "gamedata/player/records/TowerData.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Handle.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

class UIPopupTowerRemove final : public UIPopup {
public:
    void describe(wg::Describe& d) override;
    void btnRemove();
    void OnCloseFunc() override;

    wg::Ref<wg::Text> _goldText, _woodText, _oreText, _enhanceStoneText;
    wg::Ref<wg::SkeletonGraphic> picSkelGrap;
    wg::Ref<wg::Button> _removeBtn;
    wg::Ref<wg::Button>& _closeBtn = _btnClose;
    std::int32_t rewardGold = 0, rewardWood = 0, rewardOre = 0, rewardEnhanceStone = 0;
    TowerData* _towerDt = nullptr; // taken when the popup is shown
    std::int32_t GOLD_STD_VAL = 2, WOOD_STD_VAL = 10, ORE_STD_VAL = 10, ENHANCESTONE_STD_VAL = 2;
    std::string _mySb;

protected:
    void awake() override;
    void onEnable() override;

private:
    void computeRefunds();
    void leaveSlot(TowerData& record);
    void payRefunds();
};
