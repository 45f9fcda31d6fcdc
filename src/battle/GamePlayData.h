#pragma once
// The running match's shared numbers: each side's wonder points and the hit points of the player's castle and of
// the boss on the field. Many parts read and write them directly; nothing here is saved.
#include "foundation/GameEnums.h"

#include <map>

class GamePlayData {
public:
    GamePlayData() = delete;

    static inline std::map<eTeam, float> _wpDic; // the player's (Team1) and the enemy champions' (Team2) WP
    static inline float _castleMaxHp = 0;
    static inline float _castleCurHp = 0;
    static inline float _bossMaxHp = 0;
    static inline float _bossCurHp = 0;

    // Both sides' WP back to 0; the hit points stay as they are.
    static void init();
};
