#include "gamedata/stats/AbilityBonus.h"

#include "gamedata/player/records/sItemBaseData.h"
#include "gamedata/player/records/sItemStat.h"

namespace {

constexpr float kWhole = 1;
constexpr float kPercent = 100;
// Game speeds do not add up: the fastest one on offer wins.
constexpr int kGameSpeedAbility = 25;

// One ability number of the balance data: the member it raises, of the unit or of the account, and what the
// value is divided by on the way.
struct Bonus {
    int ability;
    float sItemStat::*unit;
    float sItemBaseData::*account;
    float divisor;
};

constexpr Bonus kBonuses[] = {
    {1, &sItemStat::_itemAttackDamage, nullptr, kPercent},
    {2, &sItemStat::_itemMoveSpeed, nullptr, kWhole},
    {3, &sItemStat::_itemHpPercent, nullptr, kPercent},
    {4, &sItemStat::_itemAttackRange, nullptr, kWhole},
    {5, &sItemStat::_itemAttackMaxCount, nullptr, kWhole},
    {6, &sItemStat::_itemAttackSpeed, nullptr, kWhole},
    {7, nullptr, &sItemBaseData::_itemVictoryAddGoldPercent, kPercent},
    {8, nullptr, &sItemBaseData::_itemVictoryAddRes, kWhole},
    {9, nullptr, &sItemBaseData::_itemWorkerGetAmount, kPercent},
    {10, nullptr, &sItemBaseData::_itemWorkerGetSpeed, kPercent},
    {11, nullptr, &sItemBaseData::_itemManaSpeed, kPercent},
    {14, nullptr, &sItemBaseData::_itemWaveSpawPercent, kPercent},
    {17, nullptr, &sItemBaseData::_itemStartAutoManaPercent, kWhole},
    {18, nullptr, &sItemBaseData::_itemWaveJumpPercent, kWhole},
    {19, nullptr, &sItemBaseData::_itemWaveJumpCnt, kWhole},
    {20, nullptr, &sItemBaseData::_itemReturnAddStone, kPercent},
    {21, &sItemStat::_itemSkillDamage, nullptr, kWhole},
    {22, &sItemStat::_itemHpPercent, nullptr, kPercent},
    {23, &sItemStat::_itemSkillCost, nullptr, kWhole},
    {29, &sItemStat::_itemSkillCoolTime, nullptr, kWhole},
    {31, nullptr, &sItemBaseData::_itemVictoryAddStone, kWhole},
};

} // namespace

void addAbilityBonus(sItemStat& unit, sItemBaseData& account, int ability, float value) {
    if (ability == kGameSpeedAbility) {
        if (value > account._itemGameSpeed) account._itemGameSpeed = value;
        return;
    }
    for (const Bonus& bonus : kBonuses) {
        if (bonus.ability != ability) continue;
        float added = value / bonus.divisor; // exact for a divisor of 1
        if (bonus.unit)
            unit.*bonus.unit += added;
        else
            account.*bonus.account += added;
        return;
    }
}
