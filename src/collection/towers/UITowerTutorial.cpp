/*
 * Leads the player through building a tower and placing it, one step after another. Controller
 * starts a step and MoveOn raises the panel, after which a timer opens _touch; a tap on the hand
 * runs act, lowers the panel, and the next timer calls Controller again. _touch stays closed
 * between steps, so a repeated tap cannot run an action twice. Steps count from 1 while the
 * picture and hand lists count from 0, hence the many step - 1. _later holds the single pending
 * timer.
 */
#include "collection/towers/UITowerTutorial.h"

#include "collection/towers/UIBuildTower.h"
#include "collection/towers/UIShowTowerBtn.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/UserData.h"
#include "lobby/LobbyShared.h"
#include "lobby/TutorialOverlay.h"
#include "lobby/UIRootLobby.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using Lobby = UIRootLobby;

UIRootLobby* tutorialLobbyRoot() { return GameSceneClass::_gLobbyUiRoot.get(); }

// Gives null when the lobby or the button is missing.
wg::Object* lobbyButton(Lobby::eLobbyButtons which) {
    UIRootLobby* lobby = tutorialLobbyRoot();
    wg::Button* button = lobby ? lobby->button(which) : nullptr;
    return button ? &button->object() : nullptr;
}

// The first tower card of the lobby's grid, the one the build has just added.
UIShowTowerBtn* firstCard() {
    UIRootLobby* lobby = tutorialLobbyRoot();
    wg::Object* grid = lobby ? lobby->_gridTowerObj.get() : nullptr;
    if (!grid) return nullptr;
    for (std::size_t i = 0; i < grid->childCount(); ++i)
        if (auto* card = grid->child(i)->getComponent<UIShowTowerBtn>(); card && grid->child(i)->activeSelf())
            return card;
    return nullptr;
}

} // namespace

void UITowerTutorial::describe(wg::Describe& d) {
    describeOverlay(d);
    d.refs("_thumList", _thumList);
    d.refs("_handleList", _handleList);
    d.action("OnClickHandle", [this] { OnClickHandle(); });
    d.action("OnClickClose", [this] { OnClickClose(); });
}

// The hands follow their controls, which slide and are laid out again while the tutorial waits.
void UITowerTutorial::lateUpdate() {
    tutorial::followControls(_handleList, [this](std::int32_t hand) { return controlOf(hand + 1); });
}

// The control is found anew at each call, because it may not exist until an earlier step has made
// it, as with the card in step 4. Null means there is nothing to point at.
wg::Object* UITowerTutorial::controlOf(std::int32_t step) const {
    UIRootLobby* lobby = tutorialLobbyRoot();
    switch (step) {
    case 1:
        return lobby && lobby->tglTower ? &lobby->tglTower->object() : nullptr;
    case 2:
        return lobbyButton(Lobby::eLobbyButtons::TowerBuild);
    case 3: {
        UIBuildTower* popup = GameSceneClass::_gUIBuildTower.get();
        return popup && popup->_btnBuy ? &popup->_btnBuy->object() : nullptr;
    }
    case 4: {
        UIShowTowerBtn* card = firstCard();
        return card ? card->equipBtnObj.get() : nullptr;
    }
    case 5:
        return lobbyButton(Lobby::eLobbyButtons::PickTop1);
    default:
        return nullptr;
    }
}

// _step names the step last started and rises only after the next one has been set up: at 0 it
// runs Step1 and becomes 1. The timers that MoveOn starts fire later and so already see the new
// number. Past the last step nothing happens.
void UITowerTutorial::Controller() {
    switch (_step) {
    case 0:
        Step1();
        break;
    case 1:
        Step2();
        break;
    case 2:
        Step3();
        break;
    case 3:
        Step4();
        break;
    case 4:
        Step5();
        break;
    case 5:
        Step6();
        break;
    default:
        return;
    }
    ++_step;
}

// The build step passes false for handNow, because its hand has to wait until the panel has slid
// away; slideDownLater shows it then.
void UITowerTutorial::beginStep(std::int32_t step, const char* textId, bool handNow) {
    tutorial::showOnly(_thumList, step - 1);
    showTip(textId);
    MoveOn(true);
    if (handNow) showHand(step);
}

// Ignores a step without a hand. Step 0 is caught too, since -1 turns into a huge index that fails
// the size test.
void UITowerTutorial::showHand(std::int32_t step) {
    auto index = static_cast<std::size_t>(step - 1);
    if (index >= _handleList.size() || !_handleList[index]) return;
    _handleList[index]->setActive(true);
    tutorial::coverWith(_handleList[index], controlOf(step));
}

void UITowerTutorial::Step1() { beginStep(1, "UI_Tower_Tutorial_1", true); }
void UITowerTutorial::Step2() { beginStep(2, "UI_Tower_Tutorial_2", true); }
void UITowerTutorial::Step3() { beginStep(3, "UI_Tower_Tutorial_3", false); }

// A build that did not happen leaves no card to pick and nothing to place: the tutorial goes to its end.
void UITowerTutorial::Step4() {
    // The build popup is closed whether or not a tower was built, so it covers neither the card
    // nor the closing words.
    if (UIBuildTower* popup = GameSceneClass::_gUIBuildTower.get()) popup->OnClose();
    if (!hasCard()) {
        _step = kSteps - 1; // the controller counts it on to the last step
        return Step6();
    }
    beginStep(4, "UI_Tower_Tutorial_4", true);
}

// The first slot opens with the gate's second level; the tutorial's tower takes it whatever the gate.
void UITowerTutorial::Step5() {
    lobby::setShown(lobbyButton(Lobby::eLobbyButtons::PickTop1), true);
    beginStep(5, "UI_Tower_Tutorial_5", true);
}

// The last step has no hand, so it goes around beginStep, sets the title and text to x 0 and shows
// the panel object as well.
void UITowerTutorial::Step6() {
    tutorial::showOnly(_thumList, kSteps - 1);
    showTip("UI_Tower_Tutorial_6");
    tutorial::placeX(_txtTitle.get(), 0);
    tutorial::placeX(_txtDesc.get(), 0);
    lobby::setShown(_panel.get(), true);
    MoveOn(true);
}

bool UITowerTutorial::hasCard() const { return firstCard() != nullptr; }

// Slides the panel and sets what follows, dropping the timer still pending so that two never
// compete. Raising ends with touch open; lowering hides the finished step's picture and starts the
// next step, with _step still naming the finished one.
void UITowerTutorial::MoveOn(bool active) {
    slideTip(active ? openPosY : hidePosY, {});
    _later.kill();
    _later = wg::Tween::call(kCallbackDelay, this, [this, active] {
        if (!active) {
            if (_step >= 1 && static_cast<std::size_t>(_step - 1) < _thumList.size())
                lobby::setShown(_thumList[static_cast<std::size_t>(_step - 1)], false);
            return Controller();
        }
        // These two steps leave touch closed for now: slideDownLater opens it once the panel is
        // down.
        if (_step == kBuildStep) return slideDownLater(kBuildHideDelay, true);
        if (_step == kSteps) return slideDownLater(kLastHideDelay, false);
        _touch = true;
    });
}

// The build and the closing word stay up a while, then the panel makes room for the popup or the castle.
void UITowerTutorial::slideDownLater(float delay, bool showBuildHand) {
    _later = wg::Tween::call(delay, this, [this, showBuildHand] {
        slideTip(hidePosY, [this, showBuildHand] {
            if (showBuildHand) {
                // The overlay becomes the last sibling before the hand appears, so that the hand
                // lies over the build popup.
                object().setAsLastSibling();
                showHand(kBuildStep);
            }
            _touch = true;
        });
    });
}

// Taps count only while touch is open and the step has an action, which leaves out the last one.
// The action runs before the panel is lowered, and _step stays unchanged until the timer calls
// Controller.
void UITowerTutorial::OnClickHandle() {
    if (!_touch || _step < 1 || _step > kSteps - 1) return;
    act(_step);
    lobby::setShown(_handleList.size() >= static_cast<std::size_t>(_step) ? _handleList[_step - 1] : nullptr, false);
    MoveOn(false);
    _touch = false;
}

// Calls the control's own action directly. Without a lobby nothing is done, yet the caller still
// moves on to the next step.
void UITowerTutorial::act(std::int32_t step) {
    UIRootLobby* lobby = tutorialLobbyRoot();
    if (!lobby) return;
    switch (step) {
    case 1:
        if (wg::Toggle* tab = lobby->tglTower.get()) tab->setIsOn(true);
        break;
    case 2:
        lobby->btnClickType(Lobby::eLobbyButtons::TowerBuild);
        object().setAsLastSibling();
        break;
    case 3:
        if (UIBuildTower* popup = GameSceneClass::_gUIBuildTower.get()) popup->OnClickBuy();
        // Set and saved at the build step, not at the end, so leaving during step 4 or 5 keeps it.
        UserData::_towerTutorial = 1;
        UserData::SaveAllData();
        break;
    case 4:
        if (UIShowTowerBtn* card = firstCard()) card->btnClickEquip();
        break;
    case 5:
        // Step 4 has made the card's tower the lobby's pick, so the slot is pressed with that
        // tower chosen.
        lobby->btnClickType(Lobby::eLobbyButtons::PickTop1);
        object().setAsLastSibling();
        break;
    default:
        break;
    }
}

// The closing button shows with the last word and may end the tutorial before the panel has gone.
void UITowerTutorial::OnClickClose() {
    lobby::playSound("fx_click_02");
    end();
}
