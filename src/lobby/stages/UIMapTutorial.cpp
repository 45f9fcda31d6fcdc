/*
 * Runs the map tutorials as small step machines. Init sets the type and step 0, SetTutorial picks
 * the routine for the type, and each tap raises `_step` and goes through SetTutorial again. A
 * speaking step chains two slides of the panel through MainMove, and the last callback shows the
 * next highlight or hides the overlay. `Global::_gameStat` is switched to the tutorial in Init and
 * back to playing in onDisable, so an overlay must be ended by deactivating it.
 */
#include "lobby/stages/UIMapTutorial.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "lobby/LobbyShared.h"
#include "lobby/stages/UIMap.h"
#include "lobby/stages/UIStageCell.h"
#include "lobby/stages/UIStageDetail.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using lobby::setShown;

namespace {

// Null while no map is registered, so each caller checks it.
UIMap* map() { return GameSceneClass::_gUIMap.get(); }

void moveLocalX(wg::Text* text, float x) {
    if (!text) return;
    wg::Vec3 at = text->object().localPosition();
    text->object().setLocalPosition(wg::Vec3{x, at.y, at.z});
}

} // namespace

void UIMapTutorial::describe(wg::Describe& d) {
    d.ref("_mainObj", _mainObj);
    d.ref("_txtTitle", _txtTitle);
    d.ref("_txtDesc", _txtDesc);
    d.field("openPosY", openPosY);
    d.field("hidePosY", hidePosY);
    d.ref("_bttleIcon", _bttleIcon);
    d.ref("_bowManIcon", _bowManIcon);
    d.ref("_btnBattle", _btnBattle);
    d.ref("_btnBall", _btnBall);
    d.ref("_btnBattleStart", _btnBattleStart);
    d.ref("_btnInfinity", _btnInfinity);
    d.action("OnClickBtn", [this] { OnClickBtn(); });
}

void UIMapTutorial::awake() { GameSceneClass::_gUIMapTutorial = this; }

// Whatever hides the overlay hands the game back to the player.
void UIMapTutorial::onDisable() { Global::_gameStat = eGameStatus::Playing; }

void UIMapTutorial::Init(eMapTutorial type) {
    Global::_gameStat = eGameStatus::Tutorial;
    // The overlay is used again, so the step of an earlier run must be reset before SetTutorial
    // reads it.
    _step = 0;
    object().setAsLastSibling();
    object().setActive(true);
    _type = type;
    SetTutorial();
}

void UIMapTutorial::OnClickBtn() {
    _step += 1;
    SetTutorial();
}

void UIMapTutorial::MainMove(float callBackTime, float pos, std::function<void()> callback) {
    wg::RectTransform* panel = _mainObj.get();
    if (!panel) return;
    // Only one slide may drive the panel: a tap in mid-speech would otherwise leave the old
    // sequence moving it and firing its callback.
    _move.kill();
    _move = wg::Tween::sequence();
    _move.append(wg::Tween::moveLocalY(panel->object(), pos, kSlideSeconds).ease(wg::Ease::InBack));
    // The callback sits at a time from the start of the sequence, not at the end of the slide.
    // Without a panel the method has already returned, and the callback never runs.
    if (callback) _move.insertCallback(callBackTime, this, std::move(callback));
}

void UIMapTutorial::IconOff() {
    for (wg::Object* part : {_btnBattle.get(), _btnBall.get(), _btnBattleStart.get(), _btnInfinity.get(),
                             _bttleIcon.get(), _bowManIcon.get()})
        setShown(part, false);
}

void UIMapTutorial::speak(wg::Object* picture, const char* textId, std::function<void()> then) {
    // Clears the earlier highlight and picture first, so a control cannot be tapped while the next
    // text is being spoken.
    IconOff();
    setShown(picture, true);
    moveLocalX(_txtDesc.get(), picture ? kDescBesidePicture : 0);
    moveLocalX(_txtTitle.get(), picture ? kTitleBesidePicture : 0);
    lobby::setText(_txtDesc.get(), Global::getText(textId));
    // The rise takes 0.7 s and the sinking starts at 2.5 s, leaving about 1.8 s of standing text.
    // `then` fires 0.5 s into the 0.7 s sinking. It is passed on as a copy, made before MainMove
    // kills the sequence this callback belongs to.
    MainMove(kReadSeconds, openPosY, [this, then = std::move(then)] { MainMove(kSinkCallSeconds, hidePosY, then); });
}

void UIMapTutorial::SetTutorial() {
    switch (_type) {
    case eMapTutorial::First:
        return firstStep();
    case eMapTutorial::BowMan:
        return speak(_bowManIcon.get(), "UI_Stage_30", [this] { hide(); });
    case eMapTutorial::Boss:
        return;
    case eMapTutorial::Infinity:
        return infinityStep();
    }
}

void UIMapTutorial::firstStep() {
    switch (_step) {
    case 0:
        return speak(_bttleIcon.get(), "UI_Stage_28", [this] { setShown(_btnBattle.get(), true); });
    case 1:
        // The highlight stands over the lobby's map button: the map opens, and the next text points at a stage.
        if (UIMap* owner = map()) owner->Open();
        return speak(nullptr, "UI_Stage_29", [this] { setShown(_btnBall.get(), true); });
    case 2:
        // Opens the first cell's stage in the player's place; an empty page skips the tap but
        // still moves the highlight on to the start button.
        if (UIMap* owner = map(); owner && !owner->_cellList.empty()) owner->_cellList.front()->OnClickLevelBall();
        IconOff();
        setShown(_btnBattleStart.get(), true);
        return;
    case 3:
        // Hidden before the start call, so that onDisable ends the tutorial state ahead of the
        // match.
        hide();
        if (UIMap* owner = map())
            if (UIStageDetail* detail = owner->_stageDetail.get()) detail->OnClickStart();
        return;
    default:
        return;
    }
}

void UIMapTutorial::infinityStep() {
    switch (_step) {
    case 0:
        return speak(nullptr, "UI_Stage_31", [this] { setShown(_btnInfinity.get(), true); });
    case 1:
        if (UIMap* owner = map()) owner->OnClickBoss();
        // Moved to the end again, since the call above may have brought another object in front of
        // the overlay.
        object().setAsLastSibling();
        return speak(nullptr, "UI_Stage_32", [this] { hide(); });
    default:
        return;
    }
}

// Deactivating is what triggers onDisable; the highlights go off first so that a later Init does
// not begin with an old one showing.
void UIMapTutorial::hide() {
    IconOff();
    object().setActive(false);
}
