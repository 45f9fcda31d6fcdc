/*
 * Takes a popup from activation to hiding. Enabling puts it on the popup stack and starts the
 * opening act; closing takes it off, runs the subclass's work and scales out, and the end of that
 * deactivates the object. The remembered rest scale ties both ends together: the scale-in settles
 * on it and the scale-out restores it.
 */
#include "foundation/UIPopup.h"

#include "foundation/MGLayer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"

namespace {

wg::Vec2 flat(wg::Vec3 v) { return {v.x, v.y}; }

} // namespace

void UIPopup::describe(wg::Describe& d) {
    d.choice("_enableActType", _enableActType, {"ScaleIn", "ScaleOut", "None"});
    d.ref("_scaleTs", _scaleTs);
    d.refs("_sideTouchRT", _sideTouchRT);
    d.ref("_btnClose", _btnClose);
    d.field("_outSideClose", _outSideClose);
    d.field("_topUISort", _topUISort);
    d.field("_setAsLast", _setAsLast);
    d.field("_ani", _ani);
    d.field("_speed", _speed);
    d.field("_backKey", _backKey);
    d.action("OnClickCloseBtn", [this] { OnClickCloseBtn(); });
    d.action("OnClose", [this] { OnClose(); });
}

void UIPopup::awake() {
    rememberRestScale();
    bindCloseButton();
}

void UIPopup::onEnable() {
    MGLayer::instance().PushLayer(this);
    // Remembering sets z to 1, so all zeros means it has not happened yet, as when a subclass's
    // creation hook does not call this one.
    if (_tempScale == wg::Vec3{0, 0, 0}) rememberRestScale();
    bindCloseButton();
    UIActScale(_enableActType);
    if (_topUISort) _topBarCover.cover(bars::Covers::TopBar);
    if (_setAsLast) object().setAsLastSibling();
}

void UIPopup::onDisable() {
    // A popup closed through OnClose() has already left the stack and is passed to PopLayer a
    // second time here.
    if (MGLayer::exists()) MGLayer::instance().PopLayer(this);
    _topBarCover.uncover();
}

void UIPopup::OnClose() {
    // Leaving comes before the scale-out, so the popup is off the stack while it still shrinks.
    MGLayer::instance().PopLayer(this);
    OnCloseFunc();
    UIActScale(eUIAct::ScaleOut);
}

void UIPopup::onPointerDown(wg::PointerEvent& event) {
    if (_outSideClose && !touchesInside(event.position)) OnClose();
}

bool UIPopup::touchesInside(wg::Vec2 canvasPoint) const {
    if (_scaleTs && _scaleTs->contains(canvasPoint)) return true;
    for (const auto& side : _sideTouchRT)
        if (side.get() && side->contains(canvasPoint)) return true;
    return false;
}

void UIPopup::UIActScale(eUIAct act) {
    object().setAsLastSibling();
    bool animated = _ani == 0 && _scaleTs;
    // Without an animation no callback would come to hide the popup, so it is hidden at once.
    if (act == eUIAct::ScaleOut && !animated) {
        scaleOutDone();
    } else if (act == eUIAct::ScaleOut) {
        wg::Sequence seq = wg::Tween::sequence();
        seq.append(wg::Tween::scale(_scaleTs->object(), wg::Vec2{0, 0}, kScaleOutSeconds));
        seq.appendCallback(this, [this] { scaleOutDone(); });
    } else if (act == eUIAct::ScaleIn && animated) {
        const ScaleInTimes& t = _speed ? kScaleInQuick : kScaleIn;
        // From a rest scale of 1 the panel grows to 1.1, shrinks to 0.9 and settles at 1, in 0.4
        // s, or 0.27 s when quick.
        wg::Vec2 rest = flat(_tempScale), over{kOvershoot, kOvershoot};
        setPanelScale({0, 0, 0});
        wg::Sequence seq = wg::Tween::sequence();
        seq.append(wg::Tween::scale(_scaleTs->object(), rest + over, t.grow));
        seq.append(wg::Tween::scale(_scaleTs->object(), rest - over, t.shrink));
        seq.append(wg::Tween::scale(_scaleTs->object(), rest, t.settle));
    }
}

void UIPopup::scaleOutDone() {
    // The animation left the panel at zero; without this, a next showing that does not scale in
    // would have an invisible panel.
    setPanelScale(_tempScale);
    object().setActive(false);
}

void UIPopup::rememberRestScale() {
    if (!_scaleTs) return;
    wg::Vec2 s = _scaleTs->object().localScale();
    _tempScale = {s.x, s.y, 1};
}

void UIPopup::setPanelScale(wg::Vec3 scale) {
    if (_scaleTs) _scaleTs->object().setLocalScale(flat(scale));
}

void UIPopup::bindCloseButton() {
    if (!_btnClose) return;
    // Creation and each enabling bind the button, so clearing first keeps one click from closing
    // twice; it also drops listeners added elsewhere.
    _btnClose->onClick.clearListeners();
    _btnClose->onClick.add(this, [this] { OnClose(); });
}
