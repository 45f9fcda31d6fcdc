#pragma once
// The account-wide bonuses (rewards, workers, mana, wave jumps, game speed) as the last stat computation left
// them. Held in memory only.

struct sItemBaseData {
    float _itemVictoryAddGoldPercent = 0;
    float _itemVictoryAddRes = 0;
    float _itemVictoryAddStone = 0;
    float _itemWorkerGetAmount = 0;
    float _itemWorkerGetSpeed = 0;
    float _itemManaSpeed = 0;
    float _itemStartAutoManaPercent = 0;
    float _itemWaveJumpPercent = 0;
    float _itemWaveJumpCnt = 0;
    float _itemReturnAddStone = 0;
    float _itemReturnWave = 0;
    float _itemGameSpeed = 0;
    float _itemWaveSpawPercent = 0;

    void Clear() { *this = sItemBaseData{}; }
    bool operator==(const sItemBaseData&) const = default;
};
