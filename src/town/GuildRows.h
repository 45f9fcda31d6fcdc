#pragma once
// The guild's upgrade rows each hire one hero. Which hero a row hires and whether he already fights for the
// player are plain rules, so that the row, the purchase and tests agree without a scene.
#include "foundation/Prefabs.h"

#include <cstdint>
#include <string_view>

namespace town {

struct GuildHero {
    const char* row;
    ePrefabs hero; // None for rows whose hero cannot be hired yet
    const char* nameId;
};

// The guild row's hero, or none for a row that is not a guild row.
const GuildHero* guildHero(std::string_view row);
// A guild row is done once bought, and also when its hero has joined some other way (a stage's reward), so that
// the guild never sells a hero the player already owns.
bool guildRowHired(std::string_view row, std::int32_t count);

} // namespace town
