#pragma once
// Balance rows of the fighting units: base stats and growth of every unit kind, hero skills, the drawing
// layers of spawned units, the extra WP of multi-kills and the tower draw weights.
#include "gamedata/tables/TableRow.h"

#include <cstdint>
#include <string>
#include <string_view>

// Table 2: one drawing layer with depth and height offsets; every spawned unit draws one row.
struct LayerDt : TableRow {
    float layerIndex = 0;
    float zAxis = 0;
    float yAxis = 0;
    static constexpr std::string_view tableName = "LayerDt";
    template <class C> static void columns(C& c) {
        c("layerIndex", &LayerDt::layerIndex);
        c("zAxis", &LayerDt::zAxis);
        c("yAxis", &LayerDt::yAxis);
    }
};

// Table 3: extra WP pickups for enemies killed at the same moment.
struct BonusWPDt : TableRow {
    std::int32_t CountFrom = 0;
    std::int32_t CountTo = 0;
    std::int32_t BounsWP = 0;
    static constexpr std::string_view tableName = "BonusWPDt";
    template <class C> static void columns(C& c) {
        c("CountFrom", &BonusWPDt::CountFrom);
        c("CountTo", &BonusWPDt::CountTo);
        c("BounsWP", &BonusWPDt::BounsWP);
    }
};

// Table 4: the level-1 stats of one unit kind, keyed by `IndexName`, the kind's name.
struct CharacterBasicDt : TableRow {
    std::int32_t Index = 0;
    std::int32_t AttackMaxCount = 0;
    float Range = 0;
    float RangeEnd = 0;
    float AttackRange = 0;
    float MoveSpeed = 0;
    float AttackDelay = 0;
    float AttackDelayRandom = 0;
    float AttackAfterDelay = 0;
    float HP = 0;
    float AttackDamage = 0;
    float MagicDamage = 0;
    float Armor = 0;
    float MagicResist = 0;
    float CriticalRate = 0;
    float CriticalDamage = 0;
    float HPRegen = 0;
    std::string IndexName;
    std::string Type;
    std::string UnitType;
    std::string AttackType;
    std::string Reinforce1;
    std::string Reinforce2;
    static constexpr std::string_view tableName = "CharacterBasicDt";
    template <class C> static void columns(C& c) {
        c("Index", &CharacterBasicDt::Index);
        c("AttackMaxCount", &CharacterBasicDt::AttackMaxCount);
        c("Range", &CharacterBasicDt::Range);
        c("RangeEnd", &CharacterBasicDt::RangeEnd);
        c("AttackRange", &CharacterBasicDt::AttackRange);
        c("MoveSpeed", &CharacterBasicDt::MoveSpeed);
        c("AttackDelay", &CharacterBasicDt::AttackDelay);
        c("AttackDelayRandom", &CharacterBasicDt::AttackDelayRandom);
        c("AttackAfterDelay", &CharacterBasicDt::AttackAfterDelay);
        c("HP", &CharacterBasicDt::HP);
        c("AttackDamage", &CharacterBasicDt::AttackDamage);
        c("MagicDamage", &CharacterBasicDt::MagicDamage);
        c("Armor", &CharacterBasicDt::Armor);
        c("MagicResist", &CharacterBasicDt::MagicResist);
        c("CriticalRate", &CharacterBasicDt::CriticalRate);
        c("CriticalDamage", &CharacterBasicDt::CriticalDamage);
        c("HPRegen", &CharacterBasicDt::HPRegen);
        c("IndexName", &CharacterBasicDt::IndexName);
        c("Type", &CharacterBasicDt::Type);
        c("UnitType", &CharacterBasicDt::UnitType);
        c("AttackType", &CharacterBasicDt::AttackType);
        c("Reinforce1", &CharacterBasicDt::Reinforce1);
        c("Reinforce2", &CharacterBasicDt::Reinforce2);
    }
};

// Table 5: growth per level and summoning values of one unit kind, matched to its basic row by `IndexName`.
struct CharacterGrowthDt : TableRow {
    std::int32_t Index = 0;
    float SummonCost = 0;
    float SummonCool = 0;
    float HPBarPos = 0;
    float PerHP = 0;
    float PerAttackDamage = 0;
    float PerMagicDamage = 0;
    float PerArmor = 0;
    float PerMagicResist = 0;
    float PerCriticalRate = 0;
    float PerCriticalDamage = 0;
    float PerHPRegen = 0;
    std::string IndexName;
    std::string NameText;
    static constexpr std::string_view tableName = "CharacterGrowthDt";
    template <class C> static void columns(C& c) {
        c("Index", &CharacterGrowthDt::Index);
        c("SummonCost", &CharacterGrowthDt::SummonCost);
        c("SummonCool", &CharacterGrowthDt::SummonCool);
        c("HPBarPos", &CharacterGrowthDt::HPBarPos);
        c("PerHP", &CharacterGrowthDt::PerHP);
        c("PerAttackDamage", &CharacterGrowthDt::PerAttackDamage);
        c("PerMagicDamage", &CharacterGrowthDt::PerMagicDamage);
        c("PerArmor", &CharacterGrowthDt::PerArmor);
        c("PerMagicResist", &CharacterGrowthDt::PerMagicResist);
        c("PerCriticalRate", &CharacterGrowthDt::PerCriticalRate);
        c("PerCriticalDamage", &CharacterGrowthDt::PerCriticalDamage);
        c("PerHPRegen", &CharacterGrowthDt::PerHPRegen);
        c("IndexName", &CharacterGrowthDt::IndexName);
        c("NameText", &CharacterGrowthDt::NameText);
    }
};

// Table 13: one entry of the random tower draw.
struct TowerGatchaDt : TableRow {
    std::int32_t Chance = 0;
    std::string Name;
    static constexpr std::string_view tableName = "TowerGatchaDt";
    template <class C> static void columns(C& c) {
        c("Chance", &TowerGatchaDt::Chance);
        c("Name", &TowerGatchaDt::Name);
    }
};

// Table 16: one hero skill, keyed by `IndexName`, the hero kind's name.
struct SkillDt : TableRow {
    float CoolTime = 0;
    float Cost = 0;
    float Damage = 0;
    std::string IndexName;
    static constexpr std::string_view tableName = "SkillDt";
    template <class C> static void columns(C& c) {
        c("CoolTime", &SkillDt::CoolTime);
        c("Cost", &SkillDt::Cost);
        c("Damage", &SkillDt::Damage);
        c("IndexName", &SkillDt::IndexName);
    }
};
