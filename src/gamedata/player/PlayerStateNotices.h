#pragma once
// What the player state tells the screens and managers that show it when a town level changes: the town bar's
// worker counters, the lobby's prices, hero cards and troop rows, and the castle side's troops. Each notice goes
// through the registry and does nothing while its receiver does not exist (before the first lobby, in tests).
#include <cstdint>

class PlayerStateNotices {
public:
    PlayerStateNotices() = delete;

    static void workerHutsChanged();
    static void castlePriceChanged();
    static void heroCardsChanged();
    static void troopRowsChanged();
    // The match manager with its castle side is up.
    static bool castleSideExists();
    static void troopsUnlocked();
    static void troopLevelledUp(std::int32_t kind);
    static void footmanSkinChanged();
};
