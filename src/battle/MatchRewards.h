#pragma once
// What a finished match pays, as plain rules: gold, wood and jewels for a win or a loss, the champion win, the
// talent experience, the item bonus on gold, and the level of the wave's monsters. The stage manager pays them
// through the wallet; tests call them with the balance rows alone.
#include <cstdint>
#include <vector>

struct RewardDt;

class MatchRewards {
public:
    MatchRewards() = delete;

    struct Payout {
        double gold = 0;       // before the item bonus
        std::int32_t wood = 0; // offered to the wallet, which may refuse it whole
        std::int32_t jewel = 0;
        std::int32_t shown = 0; // the wood and jewel figure the result panel adds up
        std::int32_t talentExp = 0;
    };

    // Every N-th wave (N the first battle value) pays more: times the second value for a win, the third for a loss.
    static Payout win(std::int32_t wave, const RewardDt& reward, float talentIncrease, std::int32_t talentCount);
    static Payout loss(std::int32_t wave, const RewardDt& reward);
    // A champion win pays the champion row's first reward as gold and shows its second; wood, jewels and
    // experience are those of a win.
    static Payout champWin(Payout won, const std::vector<std::int32_t>& rewardList);

    // E0 x w x w - E1 x w + E2, raised by the talent's percentage per upgrade; both steps cut to whole numbers.
    static std::int32_t talentExp(std::int32_t wave, const std::vector<std::int32_t>& expVal, float talentIncrease,
                                  std::int32_t talentCount);
    // (1 + bonus) x gold in single precision, cut to a whole number.
    static double paidGold(double gold, float itemGoldBonus);

    // F + R x (F + ... + (w - P - 1)), rounded to the nearest whole number with halves to even.
    static std::int32_t monsterLevel(std::int32_t wave, std::int32_t freeSet, float rate, std::int32_t plusIdx);
};
