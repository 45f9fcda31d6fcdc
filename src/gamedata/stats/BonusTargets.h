#pragma once
// Which units a bonus of an item, jewel, talent or skin reaches: a bonus-target row names one unit kind, or a
// class (with the two team words), a unit type and an attack type, compared with the unit's basic row. Talents
// read the unit type only on monsters. Plain rules, called by the stat model and by tests.
#include <string_view>

struct CharacterBasicDt;
struct SuffixDt;

// Whether the target's class word matches the unit's class: "Team1" is heroes and troops, "Team2" monsters,
// any other word a part of the unit's class; an empty word matches nothing.
bool bonusTypeMatches(std::string_view targetType, std::string_view unitType);

// `kindName` is the name of the unit's kind (its ePrefabs name).
bool targetsUnit(const SuffixDt& target, const CharacterBasicDt& unit, std::string_view kindName);
bool talentTargetsUnit(const SuffixDt& target, const CharacterBasicDt& unit, std::string_view kindName);
