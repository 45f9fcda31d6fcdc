#include "lobby/UIPopupQuit.h"

#include "foundation/Global.h"

#include "engine/platform/App.h"
#include "engine/scene/Object.h"

void UIPopupQuit::describe(wg::Describe& d) {
    d.action("btnQuit", [this] { btnQuit(); });
    d.action("btnCancel", [this] { btnCancel(); });
}

void UIPopupQuit::btnQuit() {
    Global::_gameStat = eGameStatus::Playing;
    wg::App::current().requestQuit();
}

void UIPopupQuit::btnCancel() {
    Global::_gameStat = eGameStatus::Playing;
    object().setActive(false);
}
