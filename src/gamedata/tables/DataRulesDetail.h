#pragma once
// Shared parts of the data checks: the list of findings and the names that balance rows may use.
#include "foundation/EnumNames.h"
#include "foundation/Prefabs.h"
#include "gamedata/tables/DBLoader.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace datarules {

class Findings {
public:
    void add(std::string_view table, std::string_view what) { found_.push_back(fmt::format("{}: {}", table, what)); }
    template <class Row> void add(const Row& row, std::string_view what) {
        found_.push_back(fmt::format("{} row {}: {}", Row::tableName, row.RowKey, what));
    }
    std::vector<std::string> take() { return std::move(found_); }

private:
    std::vector<std::string> found_;
};

// Kind names (the unit kinds of the game) that the character, wave, champion, stage and skin rows use.
inline constexpr std::array<std::string_view, 5> kCastleKinds = {"BaseBlank", "BaseDeco", "BaseTest1", "BaseTest2",
                                                                 "BaseTest3"};
inline constexpr std::array<std::string_view, 5> kChampionKinds = {"SlimeBlood", "SkeletonSniperDark",
                                                                   "DeathKnightGold", "GolemBlood", "DragonKingBrown"};
inline constexpr std::array<std::string_view, 4> kTroopKinds = {"MinionHumanSword", "MinionHumanBow", "MinionHumanBomb",
                                                                "MinionCatapult"};
inline constexpr std::array<std::string_view, 10> kTowerFamilies = {
    "RedCannon",       "RedMeteor", "BlueFrost",      "BlueBalista",  "YellowStorm",
    "YellowLightning", "GreenWind", "GreenBoomerang", "PurplePoison", "PurpleGuard"};
inline constexpr std::array<std::string_view, 8> kHeroKinds = {"Paladin", "Warrior", "Monk",      "Priest",
                                                               "Archer",  "Hunter",  "FrostMage", "FireMage"};
// The five tower colours, in the order of the tower building popup's tabs.
inline constexpr std::array<std::string_view, 5> kTowerColours = {"Red", "Blue", "Yellow", "Purple", "Green"};
inline constexpr std::array<std::string_view, 10> kReinforceKinds = {
    "None",     "AttackMaxCount", "AttackRange",   "AttackDelay", "SlowRate",
    "SlowTime", "StunTime",       "KnockBackDist", "DotTime",     "DotPower"};
// The abilities that fill the account-wide bonuses rather than one unit's stats.
inline constexpr std::array<int, 13> kAccountAbilities = {7, 8, 9, 10, 11, 14, 16, 17, 18, 19, 20, 25, 31};
inline constexpr int kGemMaxTier = 13;
inline constexpr int kMaxTalentLevel = 50;
inline constexpr int kStageCount = 150;

template <class List, class Value> bool contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}
inline bool isAccountAbility(int ability) { return contains(kAccountAbilities, ability); }
inline bool isTowerKind(std::string_view name) {
    if (name.empty() || name.back() < '1' || name.back() > '3') return false;
    return contains(kTowerFamilies, name.substr(0, name.size() - 1));
}
// The monsters and champions are the kinds after the castles and before `MonsterMax`, so that a kind added there
// is known here too.
inline bool isMonsterOrChampion(std::string_view name) {
    std::optional<ePrefabs> kind = parseEnum<ePrefabs>(name);
    return kind && *kind > ePrefabs::BaseMax && *kind < ePrefabs::MonsterMax;
}
inline bool isMonsterKind(std::string_view name) {
    return isMonsterOrChampion(name) && !contains(kChampionKinds, name);
}
// Every unit kind that may have a character row.
inline bool isUnitKind(std::string_view name) {
    return contains(kCastleKinds, name) || isMonsterOrChampion(name) || contains(kTroopKinds, name) ||
           isTowerKind(name) || contains(kHeroKinds, name);
}
inline bool targetExists(int suffix) { return DBLoader::GetSuffixData(suffix) != nullptr; }

// The rule groups; each adds what it finds.
void checkTuning(Findings& found);
void checkUnits(Findings& found);
void checkWaves(Findings& found);
void checkChampionsAndStages(Findings& found);
void checkItems(Findings& found);
void checkBoxes(Findings& found);
void checkBonusTargets(Findings& found);
void checkTown(Findings& found);
void checkShop(Findings& found);
void checkTalentsAndSkins(Findings& found);
void checkStrings(Findings& found);

} // namespace datarules
