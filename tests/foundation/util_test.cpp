// The shared small rules: duration and number texts, the weighted pick, tabled sines, item slots, storage bits,
// the return stones and the support mail link.
#include "foundation/Environments.h"
#include "foundation/Global.h"
#include "foundation/Trigonometric.h"
#include "foundation/Util.h"
#include "foundation/UtilRandom.h"
#include "gamedata/player/UtilStorage.h"
#include "gamedata/player/records/Item.h"
#include "services/SupportMail.h"

#include <gtest/gtest.h>

#include <limits>

// Exercises stateless helpers through tables of inputs and expected results, above all at the
// edges where a rule changes: zero, negative, exactly on a boundary, full, or too large for the
// type. A few helpers depend on static data instead. The sine tables must be generated before an
// angle is read, the support mail takes texts from Global::_textDic, which its test fills and
// empties again, and the largest WP is kept in Environments.
TEST(Util, DurationTexts) {
    struct Case {
        std::int32_t seconds;
        const char *words, *colons, *padded;
    } cases[] = {
        {3725, "1h2m5s", "1:2:5", "01:02:05"},
        {86400, "1d", "1:0:0", "01:00:00"},
        {59, "59s", "0:59", "00:59"},
        {60, "1m", "1:0", "01:00"},
        {3600, "1h", "1:0:0", "01:00:00"},
        {0, "0s", "0:0", "MAX"},
        {-5, "", "0:0", "MAX"},
        {90061, "1d1h1m1s", "1:1:1:1", "01:01:01:01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::GetReplaceTime(c.seconds, false), c.words) << c.seconds;
        EXPECT_EQ(Util::GetReplaceTime2(c.seconds), c.colons) << c.seconds;
        EXPECT_EQ(Util::GetReplaceTime3(c.seconds), c.padded) << c.seconds;
    }
    EXPECT_EQ(Util::GetReplaceTime(3725, true), "1시간2분5초");
    EXPECT_EQ(Util::GetReplaceTime(0, true), "0초");
    EXPECT_EQ(Util::GetReplaceTime(86400, true), "1일");
}

TEST(Util, NumberTexts) {
    // The suffix starts above a million, not at it: 1,000,000 stays plain while 1,000,000.5
    // becomes 1.0M. A tie goes to the even digit, so 1.25 million reads 1.2M and 2.5 reads 2.
    // Negative values get no suffix whatever their size.
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {1'500'000, "1.5M"},
        {1'000'000, "1000000"},
        {2'000'000'000, "2.0B"},
        {999'999.6, "1000000"},
        {1'000'000.5, "1.0M"},
        {12'345, "12345"},
        {0, "0"},
        {1'250'000, "1.2M"},
        {2.5, "2"},
        {-1'500'000, "-1500000"},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::GetNumberByKMBT(c.value), c.text) << c.value;
    EXPECT_EQ(Util::GetThousandCommaText(12'345), "12345");
    EXPECT_EQ(Util::GetThousandCommaText(0), "0");
    EXPECT_EQ(Util::GetThousandCommaText(3'400'000), "3.4M");
}

// One rule for a health on every screen: the whole part, never below 0.
TEST(Util, HealthTexts) {
    // The fraction is cut, not rounded: 317.6 gives 317, where the plain number text would give
    // 318. Large values still take the short form, as 2.5M shows.
    struct Case {
        double hp;
        const char* text;
    } cases[] = {{317.6, "317"}, {317, "317"}, {0.4, "0"}, {-12.5, "0"}, {2'500'000.9, "2.5M"}};
    for (const Case& c : cases) EXPECT_EQ(Util::GetHpText(c.hp), c.text) << c.hp;
}

TEST(Util, WeightedPickAtAndBetweenTheBoundaries) {
    // The running sums are 0.2 and 1.0. A roll of 0.1 falls under the first and 0.5 under the
    // second, while a roll equal to a sum matches neither side and falls back to index 0.
    std::vector<float> weights{0.2f, 0.8f};
    EXPECT_EQ(Util::GetRandomRange(weights, 0.2f), 0); // on the boundary: no index qualifies
    EXPECT_EQ(Util::GetRandomRange(weights, 0.1f), 0);
    EXPECT_EQ(Util::GetRandomRange(weights, 0.5f), 1);
    EXPECT_EQ(Util::GetRandomRange(weights, 1.0f), 0); // at the total
    // The sums are 0.25, 0.5 and 1.0, so 0.6 lands in the third share.
    EXPECT_EQ(Util::GetRandomRange({0.25f, 0.25f, 0.5f}, 0.6f), 2);
    EXPECT_EQ(Util::GetRandomRange({}, 0.5f), 0);
    // Without a given roll the function draws its own, so the result can just be checked for being
    // a valid index.
    for (int i = 0; i < 50; ++i) {
        std::int32_t pick = Util::GetRandomRange(weights);
        EXPECT_TRUE(pick == 0 || pick == 1);
    }
}

TEST(Util, ShuffleKeepsTheElements) {
    std::vector<int> one{7};
    Util::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    Util::ShuffleList(many);
    // Sorting removes the random order, so a lost or doubled element would still show.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Trigonometric, AnglesReadTheEntryOfTheDegreeRoundedUp) {
    // Fills the tables the reads below depend on.
    Trigonometric::genData();
    // Degrees are rounded up and then wrapped into 0 to 359: 359.5 becomes 360 and so 0, -0.5
    // becomes 0, 0.2 becomes 1, -90 becomes 270 and 450 becomes 90.
    EXPECT_EQ(Trigonometric::getSin(359.5f), Trigonometric::sin[0]);
    EXPECT_EQ(Trigonometric::getSin(-0.5f), Trigonometric::sin[0]);
    EXPECT_EQ(Trigonometric::getSin(0.2f), Trigonometric::sin[1]);
    EXPECT_EQ(Trigonometric::getCos(-90.0f), Trigonometric::cosin[270]);
    EXPECT_EQ(Trigonometric::getSin(450.0f), Trigonometric::sin[90]);
    EXPECT_FLOAT_EQ(Trigonometric::sin[90], 1.0f);
}

TEST(Util, ItemSlotsAndStorageBits) {
    std::vector<Item> items;
    EXPECT_EQ(Util::GetItemSlotNo(items), 0);
    for (int slot = 0; slot < 5; ++slot) items.push_back(Item{._slotIdx = slot});
    EXPECT_EQ(Util::GetItemSlotNo(items), 5);
    items.clear();
    for (int slot = 0; slot < Util::kItemSlotCount; ++slot) items.push_back(Item{._slotIdx = slot});
    // A full list gives 0, the same answer as an empty one, so the result alone does not tell
    // whether a slot is free.
    EXPECT_EQ(Util::GetItemSlotNo(items), 0); // all taken

    // Bit 2 reports the first count and bit 1 the second, set once the count reaches the limit:
    // 1751 of 1751 is full, 1750 is not.
    EXPECT_EQ(Util::storageFullBits(1751, 1750, 1751), 2);
    EXPECT_EQ(Util::storageFullBits(0, 1751, 1751), 1);
    EXPECT_EQ(Util::storageFullBits(2000, 2000, 1751), 3);
    // Each flag that is set moves one entry further along the limits; an empty list gives 0.
    EXPECT_EQ(Util::nextStageLimit({10, 20, 30}, false, false), 10);
    EXPECT_EQ(Util::nextStageLimit({10, 20, 30}, true, false), 20);
    EXPECT_EQ(Util::nextStageLimit({10, 20, 30}, true, true), 30);
    EXPECT_EQ(Util::nextStageLimit({}, true, true), 0);
}

TEST(Util, SumsAndNames) {
    EXPECT_EQ(Util::GetSumNfromM(1, 10), 55);
    EXPECT_EQ(Util::GetSumNfromM(3, 5), 12);
    EXPECT_DOUBLE_EQ(Util::GetSumNfromM(3.0, 5.0), 12.0);
    // The name ends before the space and bracket; a text without them comes back unchanged.
    EXPECT_EQ(Util::GetFileName("castle_01 (UnityEngine.Sprite)"), "castle_01");
    EXPECT_EQ(Util::GetFileName("plain"), "plain");
}

TEST(Global, ReturnStonesAndShots) {
    EXPECT_EQ(Global::returnStones(0, 5, 10), 0);
    EXPECT_EQ(Global::returnStones(25, 3, 10), 25 * 3 * 3);
    EXPECT_EQ(Global::returnStones(25, 3, 0), 75); // a zero divisor in the row does not crash the return
    // The product is 10,000,000,000, beyond 32 bits, so the result stops at the largest value and
    // does not wrap to a negative number.
    EXPECT_EQ(Global::returnStones(100'000, 100'000, 1), std::numeric_limits<std::int32_t>::max());
    EXPECT_FLOAT_EQ(Global::getYvel(10, 2, 4), 100.0f); // 50 x 8 / 4
    // Swapping the heights and turning the sign of the divisor leaves the result positive.
    EXPECT_FLOAT_EQ(Global::getYvel(2, 10, -4), 100.0f);
    EXPECT_DOUBLE_EQ(Global::GetPercentage(1, 3, 2), 33.33);
    EXPECT_DOUBLE_EQ(Global::GetPercentage(1, 8, 1), 12.5);
    // A whole of zero gives 0 percent, not a division by zero.
    EXPECT_DOUBLE_EQ(Global::GetPercentage(5, 0, 1), 0);
    Environments::UpdateMaxWp(0);
    EXPECT_FLOAT_EQ(Environments::_maxWP, 10);
    Environments::UpdateMaxWp(3);
    EXPECT_FLOAT_EQ(Environments::_maxWP, 13);
}

TEST(Util, SupportMailIsOnePercentEncodedLink) {
    // The accented letter is two bytes in UTF-8 and each is encoded by itself, giving %C3%A9. The
    // slash is encoded too, since the text goes into a link's query.
    EXPECT_EQ(Util::percentEncode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
    Global::_textDic = {{"UI_Inquiry_Popup_Text01", "Question"}, {"UI_Inquiry_Popup_Text02", "Tell us"}};
    SupportMailFacts facts{"Desktop", "Linux", "1.1.0", "u1", "ad1", "Kim"};
    std::string link = Util::supportMailLink("help@example.org", false, facts);
    // The part before the body is compared alone, so a change in the body text cannot fail this
    // check.
    EXPECT_EQ(link.substr(0, link.find("&body=")), "mailto:help@example.org?subject=Question");
    EXPECT_NE(link.find("&body=Tell%20us.%0A%0A%0A%0A________%0A%0ADevice%20Model%20%3A%20Desktop"), std::string::npos);
    EXPECT_TRUE(link.ends_with("Nickname%20%3A%20Kim%0A%0A________"));
    // With the flag true the subject is a fixed text and no longer the one from the table.
    EXPECT_NE(Util::supportMailLink("help@example.org", true, facts).find("subject=Review%20by%20RATE%20US&"),
              std::string::npos);
    Global::_textDic = {};
}
