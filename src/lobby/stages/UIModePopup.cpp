/*
 * Starts the infinity step of the map tutorial from the closing of a popup, after a row of checks
 * that each end the call early. The saved tutorial step is both checked and written here, which
 * keeps a later close from starting it again.
 */
#include "lobby/stages/UIModePopup.h"

#include "foundation/GameSceneClass.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserStageData.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"
#include "lobby/stages/StageRules.h"
#include "lobby/stages/UIMap.h"
#include "lobby/stages/UIMapTutorial.h"

#include "engine/scene/Object.h"

void UIModePopup::OnCloseFunc() {
    UIMap* map = GameSceneClass::_gUIMap.get();
    if (!map || !map->_tuto || !stages::isCleared(stages::kHardGate)) return;
    if (UserStageData::_mapTutorial == static_cast<std::int32_t>(eMapTutorial::Infinity) || UserData::_FirstReturn != 0)
        return;
    map->OnClickTest();
    UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get();
    if (lobby) lobby->createMapTutorial(eMapTutorial::Infinity);
    // Stored and saved right after the start, so that the next close stops at the check above.
    UserStageData::_mapTutorial = static_cast<std::int32_t>(eMapTutorial::Infinity);
    UserStageData::SaveData();
    if (lobby) lobby::setShown(lobby->_adsPopupObj.get(), false);
}
