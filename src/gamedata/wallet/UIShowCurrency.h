#pragma once
// The currency bar of the lobby screens, and with it the wallet: the only code that changes the player's gold,
// wood, jewels and enhance stones. Each update adds an amount (negative to spend), saves the currency's key at
// once and redraws its counter; wood and jewels obey the storage capacity (see `Wallet`). There is one bar, which
// registers itself in `GameSceneClass::_gUiCurrency`, where every caller reaches it. It also pulses a currency's
// frame on request and shows the nickname.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/GameEnums.h"

#include <cstdint>
#include <string>

class UIShowCurrency final : public wg::Component {
public:
    void describe(wg::Describe& d) override;

    // With bUpdate, adds the amount and saves it; the counter is redrawn in any case.
    void UpdateGold(double addGold, bool bUpdate);
    void UpdateEnhanceStone(double eStone, bool bUpdate);
    // A positive amount is refused whole (and the counter turns red) while the stock is at or above the storage
    // capacity, unless storageNotCheck. Called with 0 and bUpdate to refresh after the capacity changed.
    void UpdateWood(std::int32_t wood, bool bUpdate, bool storageNotCheck);
    void UpdateJewel(std::int32_t jewel, bool bUpdate, bool storageNotCheck);
    // Pulses the frame of one currency: jewels, gold, wood or stones; any other value pulses nothing.
    void IconScale(eWorkerType type);
    void UpdateMyProfile();

    // Where the screens fly rewards to.
    wg::Object* goldIcon() const { return _goldIcon.get(); }
    wg::Object* woodIcon() const { return _woodIcon.get(); }
    wg::Object* jewelIcon() const { return _jewelIcon.get(); }
    wg::Object* enhanceIcon() const { return _enhanceIcon.get(); }

    // The pulse: out to this scale and back, each way in this many seconds.
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.1f;

protected:
    void awake() override;
    void onEnable() override;

private:
    // Writes "owned/capacity" into a bounded counter, white below the capacity and red at or above it.
    void drawBounded(wg::Text* label, std::int32_t owned, std::int32_t capacity);
    void markFull(wg::Text* label);
    using Deposit = bool (*)(std::int32_t amount, bool skipCheck);
    void updateBounded(const std::int32_t& stock, Deposit deposit, std::int32_t amount, bool bUpdate,
                       bool storageNotCheck, wg::Text* label);

    std::string _mySb; // reused for every counter text
    wg::Ref<wg::Text> _myGoldText, _myWoodText, _myJewelText, _myEnhanceStoneText;
    wg::Ref<wg::Object> _goldBar, _woodBar, _jewelBar, _enhanceBar;
    wg::Ref<wg::Object> _goldIcon, _woodIcon, _jewelIcon, _enhanceIcon;
    wg::Ref<wg::Text> _nickNameText;
    wg::Ref<wg::Object> _goldPlusBtn, _jewelPlusBtn;
    wg::Ref<wg::Button> _profileBtn;
    wg::Ref<wg::Text> _enhanceLvText;
};
