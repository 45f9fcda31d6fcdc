#pragma once
// The rules of talents without their screen: which talent is locked, spending a point, the reset, and the
// experience shown for the talent level. Each change is saved at once.
#include "gamedata/tables/Records.h"

#include <cstdint>
#include <string>

namespace talents {

// Steps bought of a talent.
std::int32_t steps(const TalentsDt& row);
// A talent other than the base ones is locked until the talent before it is complete.
bool locked(const TalentsDt& row);
// Spends a point on the talent of that index; false when it is missing, locked, complete or no point is left.
bool spendPoint(std::int32_t indexNo);
// Every talent back to 0 steps, one more point than the level, and one more reset counted.
void reset();
// The share of the current level's experience gathered, 0 to 1; a level that needs none shows a full bar.
float expShare();
// "MAX" at the highest level, else "EXP " and the share in percent.
std::string expText();
// The bonus text of the talent at that many steps, as a positive figure, in Korean or English.
std::string bonusText(const TalentsDt& row, std::int32_t atSteps, bool korean);

} // namespace talents
