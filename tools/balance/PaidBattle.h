#pragma once
// A fixed battle in which one kind is the only attacker that the player paid for: the player's records hold that
// hero, tower or troop at a level and nothing else bought (the level-1 bowman on the wall, which every player has
// from the start, stays), the match fights the same wave from the same seed, and the damage dealt is read from
// outside for a span of battle time (DamageMeter.h). The castle is mended after every frame, so that a weak side
// keeps fighting for the whole span.
#include "foundation/Prefabs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bench {
class HeadlessGame;
}

namespace balance {

enum class Group { Heroes, Troops, Towers };
const char* groupName(Group group);

struct Buyable {
    ePrefabs kind = ePrefabs::None;
    std::string name;
    Group group = Group::Heroes;
};
// Every hero, troop and tower whose levels are bought with gold, in table order, heroes first.
std::vector<Buyable> buyableKinds();

// The gold of the levels from `from` up to `to` by the game's own price rule.
std::int32_t levelsCost(ePrefabs kind, std::int32_t from, std::int32_t to);

struct Fight {
    std::int32_t wave = 30;
    double seconds = 60; // battle time from the start of the match
    std::uint64_t seed = 1;
};

struct Measured {
    double damage = 0;
    double seconds = 0; // battle time measured
    int fallen = 0;
    int shown = 0;        // monsters that came within the span
    double brought = 0;   // and their health
    bool decided = false; // the match ended within the span, so the span was cut short
};

// The castle side alone: no hero, no tower, the troops a new player has.
inline constexpr ePrefabs kCastleAlone = ePrefabs::None;

// Plays the fight with `kind` at `level` as the only paid attacker and comes back to the lobby.
Measured measure(bench::HeadlessGame& game, ePrefabs kind, std::int32_t level, const Fight& fight);
// The same fight from `seeds` seeds in a row, from the fight's own on: the sums of the figures.
Measured measureSeeds(bench::HeadlessGame& game, ePrefabs kind, std::int32_t level, const Fight& fight, int seeds);

} // namespace balance
