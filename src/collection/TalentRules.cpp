/*
 * Reads the talent rows for order and limits, and keeps the steps bought in the player data under
 * each row's IndexName. Spending and resetting change the points and the steps first and save
 * last, so that one save holds both.
 */
#include "collection/TalentRules.h"

#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"

#include "engine/core/Numbers.h"

#include <cmath>

namespace talents {

namespace {

constexpr std::string_view kBaseType = "BASE";
constexpr int kPercentDecimals = 1;
// A float step times a count carries float noise in its last digits (0.3 x 3 is 0.90000004); six decimals keep
// every figure of the talent rows and drop that noise.
constexpr int kBonusDecimals = 6;

} // namespace

std::int32_t steps(const TalentsDt& row) { return UserData::GetTalentsUpgrade(row.IndexName); }

bool locked(const TalentsDt& row) {
    if (row.Type == kBaseType) return false;
    RowRef<TalentsDt> before = DBLoader::GetTalentsData(row.IndexNo - 1);
    // Talent 7 looks at talent 6: if that one has a MaxCnt of 5, 4 steps keep 7 locked and 5 open
    // it. Where no row comes before, the talent is open.
    return before && steps(*before) < before->MaxCnt;
}

bool spendPoint(std::int32_t indexNo) {
    RowRef<TalentsDt> row = DBLoader::GetTalentsData(indexNo);
    // The row must be tested first, as the later conditions dereference it.
    if (!row || locked(*row) || UserData::_talPoint <= 0 || steps(*row) >= row->MaxCnt) return false;
    --UserData::_talPoint;
    UserData::SetTalentsUpgrade(row->IndexName);
    UserData::SaveAllData();
    return true;
}

void reset() {
    ++UserData::_talResetCnt;
    UserData::_talPoint = UserData::_talLv + 1;
    for (const TalentsDt& row : DBLoader::talentsDts()) UserData::SetTalentsReset(row.IndexName);
    UserData::SaveAllData();
}

float expShare() {
    std::int32_t need = DBLoader::GetTalentsExpData(UserData::_talLv);
    // This also keeps a zero out of the division below.
    if (need <= 0) return 1;
    return static_cast<float>(UserData::_talExp) / static_cast<float>(need);
}

std::string expText() {
    if (UserData::_talLv >= UserData::MAX_TAL_LV) return "MAX";
    // Gathering 45 of 120 gives a share of 0.375 and the text "EXP 37.5%".
    return "EXP " + wg::formatUpTo(static_cast<double>(expShare()) * 100, kPercentDecimals) + "%";
}

std::string bonusText(const TalentsDt& row, std::int32_t atSteps, bool korean) {
    const std::string& format = korean ? row.DescKOR : row.DescENG;
    // A step of -0.5 taken 3 times shows as 1.5.
    float figure = std::fabs(row.IncreaseValue * static_cast<float>(atSteps));
    return wg::formatText(format, {wg::TextArg{wg::formatUpTo(static_cast<double>(figure), kBonusDecimals)}});
}

} // namespace talents
