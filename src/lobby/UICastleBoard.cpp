/*
 * Each time the board is shown, it has the lobby refresh the castle's figures and then sets the
 * stone locks from the number of returns.
 */
#include "lobby/UICastleBoard.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "gamedata/player/UserData.h"
#include "lobby/UIRootLobby.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

void UICastleBoard::describe(wg::Describe& d) {
    d.refs("_lockList", _lockList);
    d.refs("_txtLockList", _txtLockList);
}

void UICastleBoard::onEnable() {
    RefreshTextColor();
    CellLockCheck();
}

void UICastleBoard::RefreshTextColor() {
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) {
        lobby->CheckMinon();
        lobby->refreshUpdateCastle();
    }
}

void UICastleBoard::CellLockCheck() {
    wg::log().warn("castle board: stone locks after {} returns", UserData::_FirstReturn);
    for (std::size_t i = 0; i < _lockList.size(); ++i) {
        // After a return each lock is hidden; before it only the lock's label is written. Labels
        // pair with locks by index, and a lock beyond the label list is left without text.
        if (UserData::_FirstReturn > 0) {
            if (wg::Object* lock = _lockList[i]) lock->setActive(false);
        } else if (i < _txtLockList.size()) {
            if (wg::Text* text = _txtLockList[i]) text->setText(Global::getText(kLockTextId));
        }
    }
}
