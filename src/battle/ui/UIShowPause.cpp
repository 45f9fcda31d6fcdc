/*
 * Handles the buttons of the pause window with one shared handler that tells them apart by object
 * name. Resuming just toggles the pause; the restart and main menu buttons both toggle it and then
 * load the lobby.
 */
#include "battle/ui/UIShowPause.h"

#include "foundation/GameSceneClass.h"
#include "foundation/MGScene.h"
#include "foundation/MGSound.h"
#include "gamedata/player/UserData.h"
#include "lobby/UIRootTopBar.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <string_view>

namespace {

void togglePause() {
    if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) bar->setGameStatus();
}

void clickSound() {
    if (MGSound::exists()) MGSound::instance().playEff(UIShowPause::kClickSound, 1, false);
}

} // namespace

void UIShowPause::describe(wg::Describe& d) { d.refs("_myButtons", _myButtons); }

void UIShowPause::awake() {
    for (const auto& ref : _myButtons) {
        wg::Button* button = ref.get();
        if (!button) continue;
        button->onClick.clearListeners();
        button->onClick.bindings.clear();
        wg::Weak<wg::Object> target = &button->object();
        button->onClick.add(this, [this, target] { btnClick(target.get()); });
    }
}

void UIShowPause::btnClick(wg::Object* inGo) {
    if (!inGo) return;
    // Accepts only objects whose button is in _myButtons; the null test skips empty references in
    // the list.
    auto found = std::find_if(_myButtons.begin(), _myButtons.end(),
                              [&](const auto& button) { return button && &button->object() == inGo; });
    if (found == _myButtons.end()) return;
    std::string_view name = inGo->name();
    if (name == kResume) {
        togglePause();
        clickSound();
        return;
    }
    // Any other name ends here, before the pause or the play count is touched.
    if (name != kRestart && name != kMainMenu) return;
    togglePause();
    // Leaving takes one off the play count, with 0 as the floor: 3 becomes 2, and 0 stays 0.
    UserData::_myAutoBalData.playCount = std::max(0, UserData::_myAutoBalData.playCount - 1);
    MGScene::Instance().changeSceneWithLoading(eSceneName::Lobby);
    clickSound();
}
