/*
 * Small helpers through which both mode popups word their costs and item names, charge stamina and
 * hand over to the stage manager.
 */
#include "lobby/modes/ModeShared.h"

#include "battle/MGGame.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Util.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/UIRootTopBar.h"

#include "engine/core/Numbers.h"

namespace modes {

std::string costText(std::int32_t cost) { return wg::formatText("-{0}", {std::int64_t{cost}}); }

std::string itemName(std::int32_t itemNo) {
    RowRef<ItemDt> row = DBLoader::GetItemData(itemNo);
    if (!row) return {};
    return Util::GetSystemLanguage() == "KOR" ? row->NameKor : row->NameEng;
}

// Stamina equal to the cost is enough. A true result means the amount is already spent, so callers
// make their other checks first.
bool payStamina(std::int32_t cost) {
    if (UserStageData::_staminaCnt < cost) {
        if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) bar->OnClickStamina();
        return false;
    }
    UserStageData::UseStamina(cost);
    return true;
}

// Does nothing while there is no match or no stage manager.
void startMatch(MGStage::eMatchStart start) {
    MGGame* match = GameSceneClass::_gMGGame.get();
    if (match && match->_gStageManager) match->_gStageManager->runMatchStart(start);
}

} // namespace modes
