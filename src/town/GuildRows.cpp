/*
 * Looks a guild row up in a fixed table to find its hero, then combines the row's purchase count
 * with the player's hero records to tell whether it is done.
 */
#include "town/GuildRows.h"

#include "gamedata/player/UserData.h"

namespace town {
namespace {

constexpr GuildHero kGuildHeroes[] = {
    {"bldg_guild_01", ePrefabs::Hunter, "UI_Hero_Name_Hunter"},
    {"bldg_guild_02", ePrefabs::Warrior, "UI_Hero_Name_Warrior"},
    {"bldg_guild_03", ePrefabs::Archer, "UI_Hero_Name_Archer"},
    {"bldg_guild_04", ePrefabs::FrostMage, "UI_Hero_Name_FrostMage"},
    {"bldg_guild_05", ePrefabs::Monk, "UI_Hero_Name_Monk"},
    {"bldg_guild_06", ePrefabs::None, "UI_Hero_Name_FireMage"},
    {"bldg_guild_07", ePrefabs::None, "UI_Hero_Name_Priest"},
};

} // namespace

const GuildHero* guildHero(std::string_view row) {
    for (const GuildHero& entry : kGuildHeroes)
        if (row == entry.row) return &entry;
    return nullptr;
}

bool guildRowHired(std::string_view row, std::int32_t count) {
    // A bought row is done even when its hero is None; with a count of 0, bldg_guild_06 answers
    // false without a hero lookup.
    if (count != 0) return true;
    const GuildHero* entry = guildHero(row);
    if (!entry || entry->hero == ePrefabs::None) return false;
    const HeroData* hero = UserData::_myHeroData.find(entry->hero);
    return hero && hero->_bOwned;
}

} // namespace town
