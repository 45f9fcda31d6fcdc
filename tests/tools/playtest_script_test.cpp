/*
 * Parses short playtest scripts and checks the steps or the error that come back. A good script
 * leaves the error unset and gives one step per line, in order; a bad one gives the line number,
 * counted from 1, and a message.
 */
#include "playtest/Script.h"

#include <gtest/gtest.h>

namespace wg::playtest {
namespace {

TEST(PlaytestScript, ReadsTheLabelCheckAndRefusesWordsAfterIt) {
    Parsed good = parseScript("until UIRootLobby 40\nlabels\n");
    ASSERT_FALSE(good.error);
    ASSERT_EQ(good.steps.size(), 2u);
    EXPECT_EQ(good.steps[1].kind, StepKind::Labels);

    Parsed bad = parseScript("labels Lobby\n");
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->line, 1);
    EXPECT_EQ(bad.error->message, "labels takes nothing");
}

TEST(PlaytestScript, ReadsTheWayHomeWithItsTimeAndRefusesItWithout) {
    Parsed good = parseScript("home 120\n");
    ASSERT_FALSE(good.error);
    ASSERT_EQ(good.steps.size(), 1u);
    EXPECT_EQ(good.steps[0].kind, StepKind::Home);
    EXPECT_EQ(good.steps[0].seconds, 120);

    Parsed bad = parseScript("wait 1\nhome\n");
    ASSERT_TRUE(bad.error);
    // The valid wait on the first line shows that the error points at the failing line.
    EXPECT_EQ(bad.error->line, 2);
    EXPECT_EQ(bad.error->message, "home wants SECONDS");
}

} // namespace
} // namespace wg::playtest
