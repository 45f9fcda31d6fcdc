#pragma once
// The energy and key refills of the top bar: on show it turns the time away into points, then every frame it
// gives a point when one is due, saves, and writes the energy texts and, while the box board is shown, the key
// texts there. The energy popup and the key popup sell the rest: advertisements within a daily cap, packs, and
// extensions of the key maximum for enhance stones.
#include "foundation/UIPopup.h"

#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>

class UIStamina final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void Init();
    // The time away turned into energy and keys.
    void StaminaInit();
    void KeyInit();
    void StaminaUpdate();
    void KeyUpdate();
    void SetStaminaText();
    // The key texts stand on the box board, and are written only while it is shown.
    void SetKeyText();

    wg::Ref<wg::Text> _txtCnt, _txtTime;
    bool _update = false;

protected:
    void onEnable() override { Init(); }
    void update() override;
};

class UIEnergyPopup final : public UIPopup {
public:
    void describe(wg::Describe& d) override;
    void Init();
    void OnClickBuy(std::int32_t idx);
    void OnClickAd();

    wg::Ref<wg::Text> _txtCnt, _txtTime, _txtAdCnt, _txtAdAddCnt;
    wg::RefList<wg::Text> _txtDescList, _txtPriceList;
    wg::Ref<wg::Button> _btn;
    wg::Ref<wg::Image> _btnImg;
    std::array<std::int32_t, 3> _keyIdx{25, 26, 27};

protected:
    void awake() override;
    void update() override;
};

class UIKeyPopup final : public UIPopup {
public:
    void describe(wg::Describe& d) override;
    void Init();
    void OnClickKeyBuy(std::int32_t idx);
    // The way to the shop's boxes, where more keys are sold.
    void OnClickKeyBuy();
    void OnClickMaxUpgrade();
    void OnClickAds();
    void UpdateText();

    wg::Ref<wg::Button> _btnEnhance, _btnAds, _btnShop;
    wg::Ref<wg::Image> _imgEnhance, _imgAds;
    wg::Ref<wg::Text> _txtMyKey, _txtTime, _txtNeedStone, _txtPlusKey, _txtAdsBtn, _txtEnhanceDesc;
    wg::RefList<wg::Text> _txtPriceList, _txtDescList;
    std::array<std::int32_t, 3> _shopIdx{22, 23, 24};

protected:
    void awake() override;
    void update() override { UpdateText(); }
};
