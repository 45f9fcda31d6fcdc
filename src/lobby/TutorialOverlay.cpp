/*
 * Places pointing hands over controls, slides the tip panel and keeps the game in its tutorial
 * status. An overlay's `start` shows the first step through `Controller` and takes the status;
 * switching the overlay off gives it back. The free functions hold no state of their own, while
 * the overlay keeps its running tweens so that it can stop them.
 */
#include "lobby/TutorialOverlay.h"

#include "foundation/Global.h"
#include "lobby/LobbyShared.h"

#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tutorial {

void coverWith(wg::Object* hand, const wg::Object* control) {
    if (!hand) return;
    wg::RectTransform* handRect = hand->rect();
    const wg::RectTransform* target = control ? control->rect() : nullptr;
    // Asks for the whole chain of parents, since a control that is on under a hidden board cannot
    // be tapped either. `followControls` passes over hidden hands, so a hand hidden here stays so
    // until other code shows it.
    if (!handRect || !target || !control->activeInHierarchy()) {
        hand->setActive(false);
        return;
    }
    // The control's place as this frame's layout leaves it: lists and grids place their cells there.
    wg::Layout::run(hand->world());
    // The hand is anchored at its parent's centre, so its place is the control's centre seen from there.
    wg::RectFrame parent = wg::RectTransform::frameOf(hand->parent());
    // Must be read after the layout run, or the hand would land where the control was before its
    // list moved it.
    wg::Rect area = target->rect();
    wg::Vec2 centre = parent.toLocal(area.center()) - parent.local.center();
    handRect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    handRect->setPivot({0.5f, 0.5f});
    handRect->setAnchoredPosition(centre);
    // With both anchors on one point the size delta is the size itself. Dividing by the parent's
    // scale undoes its effect: a control 200 wide under a parent scaled by 2 needs a hand 100
    // wide.
    handRect->setSizeDelta({area.w / parent.scale.x, area.h / parent.scale.y});
}

void followControls(const wg::RefList<wg::Object>& hands, const std::function<wg::Object*(std::int32_t)>& controlOf) {
    for (std::size_t i = 0; i < hands.size(); ++i)
        if (wg::Object* hand = hands[i]; hand && hand->activeSelf())
            coverWith(hand, controlOf(static_cast<std::int32_t>(i)));
}

void placeX(wg::Text* text, float x) {
    if (!text) return;
    wg::Vec3 at = text->object().localPosition();
    text->object().setLocalPosition(wg::Vec3{x, at.y, at.z});
}

// An index of -1 matches no entry and so clears the whole list.
void showOnly(const wg::RefList<wg::Object>& list, std::int32_t index) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (wg::Object* o = list[i]) o->setActive(static_cast<std::int32_t>(i) == index);
}

wg::Tween slideY(wg::RectTransform* panel, float y, wg::Ease ease, const wg::Tracked* owner,
                 std::function<void()> then) {
    // `then` runs here before the function returns, so a step that waits for the slide goes on
    // even without a panel.
    if (!panel) {
        if (then) then();
        return {};
    }
    wg::Tween slide = wg::Tween::moveLocalY(panel->object(), y, kSlideSeconds).ease(ease);
    if (then) slide.onComplete(owner, std::move(then));
    return slide;
}

// Only a tutorial's own hold is given back: a pause or a loading that came in between keeps its status.
void hold(bool running) {
    if (running)
        Global::_gameStat = eGameStatus::Tutorial;
    else if (Global::_gameStat == eGameStatus::Tutorial)
        Global::_gameStat = eGameStatus::Playing;
}

} // namespace tutorial

void UITutorialOverlay::describeOverlay(wg::Describe& d) {
    d.ref("_mainTrm", _mainTrm);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_txtTitle", _txtTitle);
    d.ref("_panel", _panel);
    d.field("openPosY", openPosY);
    d.field("hidePosY", hidePosY);
}

void UITutorialOverlay::start() {
    Controller();
    tutorial::hold(true);
}

// Moved to the end of its siblings at each showing, so that it is drawn over parts added since.
void UITutorialOverlay::onEnable() { object().setAsLastSibling(); }

void UITutorialOverlay::onDisable() { tutorial::hold(false); }

void UITutorialOverlay::onDestroy() {
    // Stops both tweens so that neither goes on working for an overlay that is gone.
    _slide.kill();
    _later.kill();
}

void UITutorialOverlay::slideTip(float y, std::function<void()> then) {
    // One slide at a time: two would pull the same panel to different heights.
    _slide.kill();
    _slide = tutorial::slideY(_mainTrm.get(), y, wg::Ease::InBack, this, std::move(then));
}

void UITutorialOverlay::showTip(const char* textId) { lobby::setText(_txtDesc.get(), Global::getText(textId)); }

void UITutorialOverlay::end() {
    // Switching off comes first, so that `onDisable` releases the tutorial status before the
    // object goes.
    object().setActive(false);
    object().destroy();
}
