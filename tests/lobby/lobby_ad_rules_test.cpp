// The game server's interstitial rules at a lobby visit: every so many visits, and after so many returns.
#include "foundation/Global.h"
#include "gamedata/player/UserData.h"
#include "lobby/LobbyAdRules.h"
#include "services/interstitial_rule.h"

#include "foundation/GameAppFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using services_test::interstitialRule;

// The rule under key "1" counts the visit before it compares. With a rule of every 3 visits, a
// counter of 2 becomes 3, the "30" comes due and the counter falls back to 0; from 1 it only
// becomes 2. A rule marked "N" leaves the counter alone, while a count of "0" or "three" still
// counts the visit and fires nothing.
TEST(LobbyAdRules, TheVisitRuleCountsEveryVisitAndFiresAtEachMultiple) {
    struct Case {
        const char* name;
        interstitial::Rules rules;
        std::int32_t visits;
        std::optional<std::string> due;
        std::int32_t visitsAfter;
    };
    const Case cases[] = {
        {"no rule", {}, 2, std::nullopt, 2},
        {"third visit of three", {{"1", interstitialRule("Y", "3", "30")}}, 2, "30", 0},
        {"second visit of three", {{"1", interstitialRule("Y", "3", "30")}}, 1, std::nullopt, 2},
        {"not aimed here", {{"1", interstitialRule("N", "1", "30")}}, 0, std::nullopt, 0},
        {"every 0 visits", {{"1", interstitialRule("Y", "0", "30")}}, 0, std::nullopt, 1},
        {"not a number", {{"1", interstitialRule("Y", "three", "30")}}, 0, std::nullopt, 1},
        {"the wave rules are not the lobby's", {{"2", interstitialRule("Y", "1", "30")}}, 0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        // The table is const and the rule writes the counter through its argument, so each case
        // runs on a copy.
        std::int32_t visits = c.visits;
        EXPECT_EQ(LobbyAdRules::afterLobbyVisit(c.rules, visits), c.due) << c.name;
        EXPECT_EQ(visits, c.visitsAfter) << c.name;
    }
}

// Unlike the visit rule, the one under key "4" does no counting: one return of two stays 1, and
// the counter changes only when the rule fires, from 2 to 0. An empty number must not pass for 0,
// or the last case would fire with no return made.
TEST(LobbyAdRules, TheReturnRuleFiresWhenTheReturnsReachItsNumber) {
    struct Case {
        const char* name;
        interstitial::Rules rules;
        std::int32_t returns;
        std::optional<std::string> due;
        std::int32_t returnsAfter;
    };
    const Case cases[] = {
        {"no rule", {}, 2, std::nullopt, 2},
        {"second return of two", {{"4", interstitialRule("Y", "2", "60")}}, 2, "60", 0},
        {"first return of two", {{"4", interstitialRule("Y", "2", "60")}}, 1, std::nullopt, 1},
        {"not aimed here", {{"4", interstitialRule("N", "2", "60")}}, 2, std::nullopt, 2},
        {"no number", {{"4", interstitialRule("Y", "", "60")}}, 0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        std::int32_t returns = c.returns;
        EXPECT_EQ(LobbyAdRules::afterReturns(c.rules, returns), c.due) << c.name;
        EXPECT_EQ(returns, c.returnsAfter) << c.name;
    }
}

struct LobbyVisitRuleTest : GameAppTest {
    // The rules are static and outlive the fixture, so they are cleared here to keep them from the
    // lobbies of later tests.
    ~LobbyVisitRuleTest() override { Global::_intstConditionDic.clear(); }
};

TEST_F(LobbyVisitRuleTest, TheLobbyCountsItsVisitByTheServersRule) {
    // The rule is set before the start because the lobby counts the visit while it comes up. It
    // asks for 2 visits, as a rule of 1 would fire at once and put the counter back to 0, hiding
    // that it had counted.
    Global::_intstConditionDic["1"] = interstitialRule("Y", "2", "30");
    startInLobby(1);
    EXPECT_EQ(UserData::_intstiData._welcomeLobbyCnt, 1);
}

} // namespace
