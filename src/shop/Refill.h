#pragma once
// The refill of energy and keys without their screens: a count that grows by one each period up to a maximum,
// also while the game is closed. The end time is when the next point is due, -1 while no refill runs. Counts
// above the maximum (from packs and rewards) stay, and no refill runs until they fall below it.
#include <cstdint>

namespace refill {

struct Counter {
    std::int32_t count = 0;
    std::int32_t max = 0;
    std::int32_t endTime = -1; // seconds of the game clock; -1 none
    std::int32_t period = 1;   // seconds a point
};

// The time away turned into whole points, keeping the part of a period already passed; never above the maximum.
// A counter below its maximum with no refill running fills at once.
void catchUp(Counter& c, std::int32_t now);
// The key form of the catch-up: a counter below its maximum without a running refill (the maximum was just
// raised) starts one first, and then catches up as above.
void catchUpKeys(Counter& c, std::int32_t now);
// One frame of the refill: a point when it is due, and the end of the refill at the maximum. True when the
// counter changed and should be saved.
bool tick(Counter& c, std::int32_t now);

// The counters of the player's energy and keys, and their write-back with the save of their store.
Counter energy();
void storeEnergy(const Counter& c);
Counter keys();
void storeKeys(const Counter& c);

// ---- what tops them up beyond the refill ----

constexpr std::int32_t kEnergyAdsADay = 5;

// Energy advertisements: five a day, each worth the stage table's energy; the reward saves at once.
bool energyAdAllowed();
void grantEnergyAd();
// Key advertisements: up to the item values' daily count, each worth their keys.
bool keyAdAllowed();
void grantKeyAd();
// The stones for the next extension of the key maximum; none once the most extensions are bought.
std::int32_t keyExtensionCost();
bool keyExtensionOpen();
// Pays and raises the key maximum by one step, saved; false when it is closed or unaffordable.
bool buyKeyExtension();

} // namespace refill
