/*
 * Gives the listed buttons one shared handler, which sets the wave index to 1 and then asks for
 * the lobby, and starts the menu's music.
 */
#include "lobby/UIRootMainMenu.h"

#include "foundation/MGScene.h"
#include "foundation/MGSound.h"
#include "gamedata/player/UserData.h"

#include "engine/scene/Object.h"

void UIRootMainMenu::describe(wg::Describe& d) { d.refs("_myButtons", _myButtons); }

void UIRootMainMenu::awake() {
    for (const auto& button : _myButtons)
        if (wg::Button* b = button.get()) b->onClick.add(this, [this, b] { btnClick(b->object()); });
    MGSound::instance().playBgm(kMusic);
}

void UIRootMainMenu::btnClick(const wg::Object& button) {
    for (const auto& b : _myButtons)
        if (b.get() && &b->object() == &button) {
            // Set before the scene change, so the lobby loads with it.
            UserData::_myWaveData.idx = 1;
            MGScene::instance().changeSceneWithLoading(eSceneName::Lobby);
        }
}
