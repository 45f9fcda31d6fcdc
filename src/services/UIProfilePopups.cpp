/*
 * Lets the player see and change the nickname. The profile fills its text from UserData::_nickName
 * whenever it is enabled, and its button shows the editor that the top bar holds. The editor
 * resets itself when enabled; confirming stores the name, refreshes the places that show it and
 * closes the editor. showInFront and OnCloseFunc work as a pair: the first may lift the editor to
 * the root canvas, the second puts it back.
 */
#include "services/UIProfilePopups.h"

#include "foundation/GameSceneClass.h"
#include "foundation/MGScene.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/wallet/UIShowCurrency.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootTopBar.h"

#include "engine/scene/Object.h"

// ---- the editor ----

void UIPopupNickEdit::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_ifNick", _ifNick);
    d.ref("_btnConfirm", _btnConfirm);
    d.ref("_warningTextObj", _warningTextObj);
    d.ref("_loadingObj", _loadingObj);
    d.action("OnClickConfirm", [this] { OnClickConfirm(); });
}

void UIPopupNickEdit::awake() {
    UIPopup::awake();
    lobby::rebind(_btnConfirm.get(), this, [this] { OnClickConfirm(); });
}

void UIPopupNickEdit::onEnable() {
    UIPopup::onEnable();
    if (wg::InputField* input = _ifNick.get()) {
        // OnClickConfirm hides the input's object, so each opening has to clear the old text and
        // show the field again.
        input->setText("", false);
        input->object().setActive(true);
    }
    lobby::setShown(_warningTextObj.get(), false);
    lobby::setShown(_loadingObj.get(), false);
    if (wg::Button* confirm = _btnConfirm.get()) confirm->setInteractable(true);
}

void UIPopupNickEdit::showInFront() {
    wg::Object* root = MGScene::exists() ? MGScene::instance().getRootTransform() : nullptr;
    // When the editor already stands on the root, nothing is recorded: a second call while it is
    // lifted would otherwise overwrite the holder with the root itself, and closing could not put
    // it back.
    if (root && object().parent() != root) {
        _holder = object().parent();
        _lifted = true;
        object().setParent(root);
    }
    object().setActive(true);
    object().setAsLastSibling();
}

void UIPopupNickEdit::OnCloseFunc() {
    // An editor that was never lifted stays where it is.
    if (!_lifted) return;
    _lifted = false;
    if (wg::Object* holder = _holder.get(); holder && !holder->doomed())
        object().setParent(holder);
    else
        object().destroy(); // its screen went while it was open
}

void UIPopupNickEdit::OnClickConfirm() {
    wg::InputField* input = _ifNick.get();
    if (!input || input->text().empty()) return;
    // The name is copied before the field is hidden, and everything below uses the copy.
    std::string nickname = input->text();
    wg::Button* confirm = _btnConfirm.get();
    if (confirm) confirm->setInteractable(false);
    lobby::setShown(_loadingObj.get(), true);
    input->object().setActive(false);
    lobby::setShown(_warningTextObj.get(), false);
    lobby::setShown(_loadingObj.get(), false);
    storeNickName(nickname);
    OnClose();
    if (confirm) confirm->setInteractable(true);
}

void UIPopupNickEdit::storeNickName(const std::string& nickname) {
    UserData::_nickName = nickname;
    PlayerPrefEx::setString(kNickNameKey, nickname);
    // The profile reads the name when it is enabled, so one that is already open under the editor
    // needs its text written here.
    if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get())
        if (wg::Object* profile = bar->_profilePopupObj.get())
            if (auto* popup = profile->getComponent<UIPopupMyProfile>())
                lobby::setText(popup->_nicknameText.get(), nickname);
    if (UIShowCurrency* currency = GameSceneClass::_gUiCurrency.get()) currency->UpdateMyProfile();
}

// ---- the profile ----

void UIPopupMyProfile::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_nicknameText", _nicknameText);
    d.ref("_changeNickBtn", _changeNickBtn);
    d.ref("_totalEnhLvText", _totalEnhLvText);
    d.ref("_minionEnhLvText", _minionEnhLvText);
    d.ref("_heroEnhLvText", _heroEnhLvText);
    d.ref("_towerEnhLvText", _towerEnhLvText);
    d.action("OnClickChangeNick", [this] { OnClickChangeNick(); });
}

void UIPopupMyProfile::awake() {
    UIPopup::awake();
    lobby::rebind(_changeNickBtn.get(), this, [this] { OnClickChangeNick(); });
}

void UIPopupMyProfile::onEnable() {
    UIPopup::onEnable();
    lobby::setText(_nicknameText.get(), UserData::_nickName);
}

void UIPopupMyProfile::OnClickChangeNick() {
    if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) lobby::setShown(bar->_changeNickPopupObj.get(), true);
}
