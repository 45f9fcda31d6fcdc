#pragma once
// The level-up bubble: one small panel for the whole run that opens at a level-up button and sells ten or a
// hundred levels of the castle, a troop, a hero or a tower at their bulk prices. It prices, shows, checks the gold
// and calls its opener back; the opener pays the shown price and adds the levels. It stays open while the player
// presses its own buttons or the opener's button, re-prices after ten levels, and fades out after a hundred or
// when a press lands anywhere else. Registered in `GameSceneClass::_gLevelUpBtn`; it survives scene loads.
#include "foundation/Prefabs.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>

class UILevelUp final : public wg::Component {
public:
    using Callback = std::function<void()>;

    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kShift = 80;             // above or below the opener's button
    static constexpr float kLowScreenShare = 0.15f; // a button this low opens the bubble above it
    static constexpr const char* kButton10 = "10LvButton";
    static constexpr const char* kButton100 = "100LvButton";
    static constexpr const char* kCaptionFormat = "{0} UPGRADE";

    void describe(wg::Describe& d) override;

    // Opens (or opens again) at the canvas point (x, y) of the opener's button for the kind; z is kept as given.
    // The callbacks are the opener's: ten levels, a hundred levels, and the end of the bubble.
    // Opens at the centre of `button` for `opener`, which answers OnCallbackLv10, OnCallbackLv100 and
    // OnCallBackEnd. The bubble outlives screens, so it holds the opener weakly: one gone before the answer is not
    // called.
    template <class Opener> void showFor(Opener& opener, wg::Object& button, ePrefabs kind);
    void OnShow(float x, float y, float z, ePrefabs kind, Callback lv10, Callback lv100, Callback onEnd,
                std::string btnName);
    void OnClickLv10();
    void OnClickLv100();
    // Fades out, then reports the end to the opener and hides.
    void OnClose();
    // White prices that the gold covers, red others; the lobby's boards recolour too.
    void SettingTextColor();

    bool closing() const { return _closing; }

    wg::Ref<wg::Text> _txtTitle10, _txtTitle100, _txtLv10, _txtLv100;
    wg::Ref<wg::Button> _btnLv10, _btnLv100; // grey while their price is out of reach
    wg::Ref<wg::RectTransform> _panel;       // the part that stands at the opener's button
    wg::Weak<wg::CanvasGroup> _cg;
    Callback _lv10, _lv100, _onEnd;
    std::int32_t _priceLv10 = 0, _priceLv100 = 0;
    std::int32_t _upCnt10 = 0, _upCnt100 = 0;
    ePrefabs _eKind = ePrefabs::None;
    wg::Vec3 _pos;
    std::string _btnName;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void place(wg::Vec3 at);
    void price();
    void onPress(wg::Object* hit);
    bool keepsOpen(const wg::Object* hit) const;
    void fadeTo(float alpha, bool closing);

    wg::Tween _fade;
    bool _closing = false;
};

template <class Opener> void UILevelUp::showFor(Opener& opener, wg::Object& button, ePrefabs kind) {
    wg::Rect r = wg::RectTransform::frameOf(&button).canvasRect();
    wg::Weak<Opener> self(&opener);
    OnShow(
        r.x + r.w / 2, r.y + r.h / 2, 0, kind,
        [self] {
            if (Opener* o = self.get()) o->OnCallbackLv10();
        },
        [self] {
            if (Opener* o = self.get()) o->OnCallbackLv100();
        },
        [self] {
            if (Opener* o = self.get()) o->OnCallBackEnd();
        },
        button.name());
}
