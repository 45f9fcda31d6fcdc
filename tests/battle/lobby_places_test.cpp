// Heroes wait in the lobby clear of the castle gate, yet a match starts each from his own spawn place.
#include "battle/MGTeam.h"

#include "foundation/Environments.h"

#include <gtest/gtest.h>

TEST(LobbyPlaces, NoHeroWaitsBehindTheHeroLineWhileMatchesKeepTheirSpawnPlaces) {
    const float line = Environments::_genPos1 + MGTeam::kHeroLineOffset;
    for (ePrefabs kind : {ePrefabs::Paladin, ePrefabs::Warrior, ePrefabs::Hunter, ePrefabs::Archer, ePrefabs::Monk}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_GE(MGTeam::lobbyX(kind), line);
        EXPECT_GE(MGTeam::lobbyX(kind), MGTeam::spawnX(kind, eTeam::Team1)) << "never moved back toward the gate";
    }
    EXPECT_LT(MGTeam::spawnX(ePrefabs::Hunter, eTeam::Team1), line) << "in a match he still starts behind the line";
    EXPECT_EQ(MGTeam::lobbyX(ePrefabs::Paladin), MGTeam::spawnX(ePrefabs::Paladin, eTeam::Team1));
}
