/*
 * Works out what a finished match pays from the wave number, the reward row and the player's
 * bonuses, with no state kept between calls. win and loss share waveGold, and champWin takes a
 * finished payout and replaces parts of it. Gold keeps its fraction until paidGold applies the
 * item bonus.
 */
#include "battle/MatchRewards.h"

#include "foundation/Util.h"
#include "gamedata/tables/EconomyRecords.h"

#include "engine/core/Numbers.h"

#include <cmath>
#include <cstddef>

namespace {

// Positions in the reward row's lists.
constexpr std::size_t kBonusEvery = 0, kWinBonus = 1, kLossBonus = 2; // BattleValue
constexpr std::size_t kWinWood = 0, kLossWood = 2, kLossJewel = 3;    // WoodOre
constexpr std::size_t kChampGold = 0, kChampShown = 1;                // a champion row's RewardList
constexpr float kPercent = 100;

// A list shorter than the data promises reads as 0 where it ends, rather than past its end.
template <class T> T entry(const std::vector<T>& list, std::size_t index) {
    return index < list.size() ? list[index] : T{};
}

// The wave's gold before the bonus, times the multiplier on every N-th wave.
double waveGold(std::int32_t perWave, std::int32_t wave, const RewardDt& reward, std::size_t bonusEntry) {
    // The product is taken in 64 bits because 100000 gold over 50000 waves no longer fits in 32.
    float gold = static_cast<float>(static_cast<std::int64_t>(perWave) * wave);
    // With 20 per wave, a period of 5 and a factor of 1.5, wave 10 gives 300 and wave 11 gives
    // 220.
    auto every = static_cast<std::int32_t>(entry(reward.BattleValue, kBonusEvery));
    // A bonus period of 0 would divide by zero; it means no bonus wave.
    if (every > 0 && wave % every == 0) gold *= entry(reward.BattleValue, bonusEntry);
    return gold;
}

} // namespace

MatchRewards::Payout MatchRewards::win(std::int32_t wave, const RewardDt& reward, float talentIncrease,
                                       std::int32_t talentCount) {
    Payout p;
    p.gold = waveGold(reward.WinGold, wave, reward, kWinBonus);
    p.wood = p.jewel = p.shown = entry(reward.WoodOre, kWinWood);
    p.talentExp = talentExp(wave, reward.ExpVal, talentIncrease, talentCount);
    return p;
}

MatchRewards::Payout MatchRewards::loss(std::int32_t wave, const RewardDt& reward) {
    Payout p;
    p.gold = waveGold(reward.DefeatGold, wave, reward, kLossBonus);
    p.wood = entry(reward.WoodOre, kLossWood);
    p.jewel = entry(reward.WoodOre, kLossJewel);
    return p;
}

// Wood, jewels and talent experience stay as won; a list that is too short makes the missing
// amount 0.
MatchRewards::Payout MatchRewards::champWin(Payout won, const std::vector<std::int32_t>& rewardList) {
    won.gold = entry(rewardList, kChampGold);
    won.shown = entry(rewardList, kChampShown);
    return won;
}

std::int32_t MatchRewards::talentExp(std::int32_t wave, const std::vector<std::int32_t>& expVal, float talentIncrease,
                                     std::int32_t talentCount) {
    auto fw = static_cast<float>(wave);
    float base = static_cast<float>(entry(expVal, 0)) * (fw * fw);
    base -= static_cast<float>(entry(expVal, 1) * wave);
    base += static_cast<float>(entry(expVal, 2));
    // The fraction is dropped before the raise and again after it: expVal 2, 3, 10 at wave 5 gives
    // 50 - 15 + 10 = 45, and an increase of 50 with a count of 1 makes 67.5, returned as 67.
    std::int32_t whole = wg::truncToInt(base);
    float raised = (1 + talentIncrease / kPercent * static_cast<float>(talentCount)) * static_cast<float>(whole);
    return wg::truncToInt(raised);
}

// The bonus is a fraction, not a percentage as in talentExp: 0.25 on 101 gold gives 126.25, paid
// as 126.
double MatchRewards::paidGold(double gold, float itemGoldBonus) {
    float paid = (1 + itemGoldBonus) * static_cast<float>(gold);
    return std::trunc(static_cast<double>(paid));
}

std::int32_t MatchRewards::monsterLevel(std::int32_t wave, std::int32_t freeSet, float rate, std::int32_t plusIdx) {
    std::int32_t sum = Util::GetSumNfromM(freeSet, wave - plusIdx - 1);
    float level = static_cast<float>(freeSet) + rate * static_cast<float>(sum);
    // Halves go to the even level: 12.5 gives 12 and 13.5 gives 14.
    return wg::truncToInt(wg::roundHalfEven(level));
}
