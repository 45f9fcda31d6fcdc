#include "gamedata/stats/BonusTargets.h"

#include "gamedata/tables/ItemRecords.h"
#include "gamedata/tables/UnitRecords.h"

namespace {

constexpr std::string_view kHeroesAndTroops = "Team1";
constexpr std::string_view kMonsters = "Team2";
constexpr std::string_view kHeroClass = "Hero";
constexpr std::string_view kTroopClass = "Minion";
constexpr std::string_view kMonsterClass = "Monster";

// The rule once the kind name did not match, with the unit type compared or not.
bool targetsByClass(const SuffixDt& s, const CharacterBasicDt& b, bool compareUnitType) {
    bool typeMatch = bonusTypeMatches(s.Type, b.Type);
    bool attackMatch = s.AttackType == b.AttackType;
    if (!s.UnitType.empty()) {
        if (!compareUnitType) return !s.AttackType.empty() && attackMatch && typeMatch;
        return s.UnitType == b.UnitType && (s.AttackType.empty() || attackMatch);
    }
    if (s.AttackType.empty()) return typeMatch; // false when the class word is empty too
    return s.Type.empty() ? attackMatch : typeMatch && attackMatch;
}

// An empty kind name on the target means that it names no kind.
bool namesKind(const SuffixDt& s, std::string_view kindName) { return !s.IndexName.empty() && s.IndexName == kindName; }

} // namespace

bool bonusTypeMatches(std::string_view targetType, std::string_view unitType) {
    if (targetType.empty()) return false;
    if (targetType == kHeroesAndTroops) return unitType == kHeroClass || unitType == kTroopClass;
    if (targetType == kMonsters) return unitType == kMonsterClass;
    return unitType.find(targetType) != std::string_view::npos;
}

bool targetsUnit(const SuffixDt& target, const CharacterBasicDt& unit, std::string_view kindName) {
    if (namesKind(target, kindName)) return true;
    return targetsByClass(target, unit, true);
}

bool talentTargetsUnit(const SuffixDt& target, const CharacterBasicDt& unit, std::string_view kindName) {
    if (namesKind(target, kindName)) return true;
    return targetsByClass(target, unit, unit.Type == kMonsterClass);
}
