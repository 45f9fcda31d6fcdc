// The guild's rows: a hero who joined some other way is not offered for hire again.
#include "town/GuildRows.h"

#include "gamedata/player/UserData.h"

#include <gtest/gtest.h>

namespace {

// Asks whether a guild row counts as done, from the row's name, its purchase count and the hero
// records in UserData. Those records are static and shared, so the fixture empties them before and
// after each test.
class GuildRows : public ::testing::Test {
protected:
    GuildRows() { UserData::_myHeroData = {}; }
    ~GuildRows() override { UserData::_myHeroData = {}; }

    static void own(ePrefabs kind, bool owned) {
        HeroData hero;
        hero._myKind = kind;
        hero._bOwned = owned;
        UserData::_myHeroData.set(kind, hero);
    }
};

} // namespace

TEST_F(GuildRows, ARowIsDoneWhenBoughtOrWhenItsHeroAlreadyFights) {
    EXPECT_FALSE(town::guildRowHired("bldg_guild_01", 0)) << "the Hunter has not joined";
    own(ePrefabs::Hunter, false);
    EXPECT_FALSE(town::guildRowHired("bldg_guild_01", 0)) << "a record without ownership is only a locked card";
    // Replaces the Hunter's unowned record. Ownership alone now closes row 01 at a count of 0,
    // while row 02 closes by its count with no Warrior record.
    own(ePrefabs::Hunter, true);
    EXPECT_TRUE(town::guildRowHired("bldg_guild_01", 0)) << "joined from a stage's reward";
    EXPECT_FALSE(town::guildRowHired("bldg_guild_02", 0)) << "the Warrior is still for hire";
    EXPECT_TRUE(town::guildRowHired("bldg_guild_02", 1)) << "bought";
    EXPECT_FALSE(town::guildRowHired("bldg_guild_06", 0)) << "a hero that cannot be hired yet";
}
