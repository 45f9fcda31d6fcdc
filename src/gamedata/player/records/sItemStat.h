#pragma once
// The bonuses that items, jewels, talents, skins and buildings give one unit, summed by the stat calculator.
// Held in memory only.

struct sItemStat {
    float _itemAttackDamage = 0;
    float _itemMoveSpeed = 0;
    float _itemAttackRange = 0;
    float _itemAttackMaxCount = 0;
    float _itemAttackSpeed = 0;
    float _itemSkillDamage = 0;
    float _itemSkillCost = 0;
    float _itemSkillCoolTime = 0;
    float _itemHpPercent = 0;

    void Clear() { *this = sItemStat{}; }
    bool operator==(const sItemStat&) const = default;
};
