/*
 * Runs a bubble that sells levels in two bulk sizes: it opens at a button, prices the kind and
 * leaves the purchase to the opener's callbacks. OnShow is the way in: activation runs onEnable,
 * which hooks the press listener and starts the fade-in, and then the panel is placed and priced.
 * A click checks the gold, calls the opener, and opens again with fresh prices unless the opener
 * began to close the bubble. `_closing` marks a fade-out under way and steers clicks, presses and
 * a new OnShow.
 */
#include "collection/UILevelUp.h"

#include "collection/Purchases.h"
#include "collection/UpgradeCosts.h"
#include "foundation/GameSceneClass.h"
#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "lobby/KitLooks.h"
#include "lobby/LobbyShared.h"

#include "engine/core/Numbers.h"
#include "engine/render/Draw.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include <tuple>

void UILevelUp::describe(wg::Describe& d) {
    d.ref("_txtTitle10", _txtTitle10);
    d.ref("_txtTitle100", _txtTitle100);
    d.ref("_txtLv10", _txtLv10);
    d.ref("_txtLv100", _txtLv100);
    d.ref("_btnLv10", _btnLv10);
    d.ref("_btnLv100", _btnLv100);
    d.ref("_panel", _panel);
    d.action("OnClickLv10", [this] { OnClickLv10(); });
    d.action("OnClickLv100", [this] { OnClickLv100(); });
}

void UILevelUp::awake() {
    _cg = object().getComponent<wg::CanvasGroup>();
    GameSceneClass::_gLevelUpBtn = this;
    if (!object().parent()) object().setPersistent(true); // under the root canvas it lives as long as the canvas
}

// The bubble goes transparent before the fade-in starts, and last among its siblings so that it
// draws over them. The press listener is keyed by `this`, which is how onDisable takes it off
// again.
void UILevelUp::onEnable() {
    _closing = false;
    object().setAsLastSibling();
    if (wg::EventSystem::exists())
        wg::EventSystem::current().pointerDownOn.add(this, [this](wg::Object* hit) { onPress(hit); });
    if (wg::CanvasGroup* group = _cg.get()) group->setAlpha(0);
    fadeTo(1, false);
}

// Drops both purchase callbacks, so a hidden bubble does not hold on to them. OnShow stores them
// after it has activated the object.
void UILevelUp::onDisable() {
    if (wg::EventSystem::exists()) wg::EventSystem::current().pointerDownOn.remove(this);
    _fade.kill();
    _closing = false;
    _lv10 = nullptr;
    _lv100 = nullptr;
}

void UILevelUp::OnShow(float x, float y, float z, ePrefabs kind, Callback lv10, Callback lv100, Callback onEnd,
                       std::string btnName) {
    _btnName = std::move(btnName);
    _onEnd = std::move(onEnd);
    if (!object().activeSelf()) {
        object().setActive(true);
    } else if (_closing) {
        // A new opening wins over the fade-out that a press elsewhere started.
        _closing = false;
        fadeTo(1, false);
    }
    _eKind = kind;
    place({x, y, z});
    _lv10 = std::move(lv10);
    _lv100 = std::move(lv100);
    price();
}

// The panel stands at the opener's button, moved off it so that the button stays visible: above a button low on
// the screen, below any other.
void UILevelUp::place(wg::Vec3 at) {
    _pos = at;
    wg::RectTransform* panel = _panel.get();
    if (!panel) return;
    wg::Vec2 local = wg::RectTransform::frameOf(&object()).toLocal({at.x, at.y});
    // On a canvas 1000 units high the limit would be 150: a button at y 100 gets the panel 80
    // above it, one at y 400 gets it 80 below.
    float shift = at.y < kLowScreenShare * wg::kCanvasHeight ? kShift : -kShift;
    panel->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panel->setPivot({0.5f, 0.5f});
    panel->setAnchoredPosition({local.x, local.y + shift});
}

void UILevelUp::price() {
    std::optional<std::int32_t> ten = bulkCostOf(_eKind, kBulkTen);
    std::optional<std::int32_t> hundred = bulkCostOf(_eKind, kBulkHundred);
    // Both costs must be known before either is taken, so the prices and counts change as one set.
    if (ten && hundred) {
        _priceLv10 = *ten;
        _priceLv100 = *hundred;
        _upCnt10 = kBulkTen;
        _upCnt100 = kBulkHundred;
    }
    lobby::setText(_txtTitle10.get(), wg::formatText(kCaptionFormat, {std::int64_t{_upCnt10}}));
    lobby::setText(_txtTitle100.get(), wg::formatText(kCaptionFormat, {std::int64_t{_upCnt100}}));
    lobby::setText(_txtLv10.get(), Util::GetThousandCommaText(_priceLv10));
    lobby::setText(_txtLv100.get(), Util::GetThousandCommaText(_priceLv100));
    SettingTextColor();
}

// Judges the stored prices, so it can run whenever the gold changes without working out the costs
// again.
void UILevelUp::SettingTextColor() {
    for (auto [text, button, price] : {std::tuple{_txtLv10.get(), _btnLv10.get(), _priceLv10},
                                       std::tuple{_txtLv100.get(), _btnLv100.get(), _priceLv100}}) {
        bool affordable = affords(UserData::_myRealGold, price);
        lobby::paintPrice(text, affordable);
        if (MGRes::exists())
            lobby::setFace(button, affordable ? MGRes::instance()._greenBtn : MGRes::instance()._grayBtn);
    }
    lobby::refreshBoardColours();
}

void UILevelUp::OnClickLv10() {
    if (!affords(UserData::_myRealGold, _priceLv10)) return;
    lobby::playSound("effect_etc_coin");
    // The callback is copied before the call: if the purchase leads to onDisable, `_lv10` is
    // cleared, and the copy keeps the running function alive.
    if (Callback buy = _lv10) buy();
    // The prices of the level reached; a bubble that its opener closed keeps fading out with them.
    if (_closing || !object().activeSelf()) return price();
    OnShow(_pos.x, _pos.y, _pos.z, _eKind, _lv10, _lv100, _onEnd, _btnName);
}

void UILevelUp::OnClickLv100() {
    if (!affords(UserData::_myRealGold, _priceLv100)) return;
    lobby::playSound("effect_etc_coin");
    if (Callback buy = _lv100) buy();
    if (_closing || !object().activeSelf()) return price();
    OnShow(_pos.x, _pos.y, _pos.z, _eKind, _lv10, _lv100, _onEnd, _btnName);
}

void UILevelUp::OnClose() {
    if (_closing || !object().activeSelf()) return;
    fadeTo(0, true);
}

void UILevelUp::fadeTo(float alpha, bool closing) {
    // The earlier fade must go first: a fade-out left running after a new opening would hide the
    // bubble when it completes.
    _fade.kill();
    _closing = closing;
    wg::CanvasGroup* group = _cg.get();
    if (!group) {
        if (closing) object().setActive(false);
        return;
    }
    _fade = wg::Tween::fade(*group, alpha, kFadeSeconds).link(this);
    if (!closing) return;
    _fade.onComplete(this, [this] {
        if (Callback end = _onEnd) end();
        object().setActive(false);
    });
}

// A press anywhere but on the bubble or on the button that opened it closes the bubble; the press still reaches
// what it landed on.
void UILevelUp::onPress(wg::Object* hit) {
    if (!_closing && !keepsOpen(hit)) OnClose();
}

bool UILevelUp::keepsOpen(const wg::Object* hit) const {
    if (!hit) return false;
    if (hit == &object() || hit->isDescendantOf(&object())) return true;
    // The press may land on a label inside the opener's button, so the walk goes up the parents
    // until one bears the stored name.
    for (const wg::Object* o = hit; o; o = o->parent())
        if (o->name() == _btnName) return true;
    return false;
}
