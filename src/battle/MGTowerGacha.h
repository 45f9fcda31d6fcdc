#pragma once
// A weighted list of tower kinds: each row of the tower draw table puts its tower's name in the list as many times
// as its chance, and the list is shuffled. Built with every match manager; nothing reads it yet.
#include "foundation/Prefabs.h"

#include "engine/core/Handle.h"

#include <string>
#include <vector>

class MGTowerGacha final : public wg::Tracked {
public:
    MGTowerGacha();

    void InitRandomTowerTable();
    void ShuffleRandomTower();
    // The kind at the index; an index past the end starts over at 0.
    ePrefabs GetRandomTowerShuffleList(int idx);

    std::vector<std::string> randomTowerShuffleList;
    int shuffleCount = 0;
    ePrefabs eTowerKind = ePrefabs::None;
};
