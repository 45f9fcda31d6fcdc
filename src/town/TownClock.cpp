/*
 * Runs one endless loop that completes due constructions, through the town view if there is one
 * and directly otherwise.
 */
#include "town/TownClock.h"
#include "gamedata/tables/DBLoader.h"

#include "town/TownRules.h"
#include "town/UIRootTown.h"
#include "town/UIRootTownSub.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Util.h"

void TownClock::awake() {
    // Leaving before the routine starts keeps an instance that fails the claim from ticking too.
    if (!claimInstance()) return;
    startRoutine(run());
}

wg::Routine TownClock::run() {
    for (;;) {
        if (UIRootTown* town = GameSceneClass::_gTownUiRoot.get()) {
            town->ConstructionTick();
        } else if (!town::completeDueConstructions(Util::GetUnixTime()).empty()) {
            if (UIRootTownSub* bar = GameSceneClass::_gTownSubUi.get()) bar->showCompletionBadge(true);
        }
        co_await wg::seconds(kTickSeconds);
    }
}
