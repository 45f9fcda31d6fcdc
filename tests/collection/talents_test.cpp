// Talents: spending, locks, the reset and the experience shown, on a save of their own.
#include "ItemFixture.h"

#include "collection/TalentRules.h"

#include <gtest/gtest.h>

using namespace wg::test;

namespace {

// Three talents of two points each, one point to spend, and an experience table with a row for
// level 1 only. The save member is constructed before the constructor's body runs, so the values
// set there go on top of it.
class TalentsTest : public ::testing::Test {
protected:
    TalentsTest() {
        TestTables t;
        for (std::int32_t i = 0; i < 3; ++i) {
            TalentsDt row;
            row.IndexNo = i;
            row.IndexName = "TALENTS_" + std::to_string(i);
            row.MaxCnt = 2;
            // Row 2 has the only negative step, for the bonus text, and row 0 is the only BASE
            // row.
            row.IncreaseValue = i == 2 ? -1.5f : 2;
            row.Type = i == 0 ? "BASE" : "NORMAL";
            row.DescENG = "Bonus {0}%";
            t.add(row);
        }
        // Level 2 has no row here, which is how the experience test gets a level that needs
        // nothing.
        TalentsExpDt exp;
        exp.LV = 1;
        exp.Exp = 100;
        t.add(exp).load();
        UserData::_talLv = 1;
        UserData::_talPoint = 1;
        UserData::_talExp = 0;
        UserData::_talResetCnt = 0;
        for (std::int32_t i = 0; i < 3; ++i) UserData::SetTalentsReset("TALENTS_" + std::to_string(i));
    }
    ItemSave save;
    static TalentsDt row(std::int32_t i) { return *DBLoader::GetTalentsData(i); }
};

TEST_F(TalentsTest, PointsGoOnlyToOpenTalentsBelowTheirMaximum) {
    EXPECT_TRUE(talents::locked(row(1)));
    EXPECT_FALSE(talents::spendPoint(1)) << "locked";
    EXPECT_TRUE(talents::spendPoint(0));
    EXPECT_FALSE(talents::spendPoint(0)) << "no point left";
    // Of the five points only one is spent, on the second and last step of talent 0; the refused
    // calls cost nothing, so 4 remain.
    UserData::_talPoint = 5;
    EXPECT_TRUE(talents::spendPoint(0));
    EXPECT_FALSE(talents::spendPoint(0)) << "complete";
    EXPECT_FALSE(talents::locked(row(1))) << "opens when the one before is complete";
    EXPECT_EQ(UserData::_talPoint, 4);
    save.reopen();
    EXPECT_EQ(PlayerPrefEx::getInt("TALENTS_0"), 2);
    EXPECT_EQ(PlayerPrefEx::getInt("_talPoint"), 4);
}

TEST_F(TalentsTest, AResetGivesOnePointMoreThanTheLevel) {
    // Level 12 gives 12 + 1 = 13 points although only one upgrade was made: the reset counts from
    // the level, not from the points spent.
    UserData::_talLv = 12;
    UserData::_talPoint = 0;
    UserData::SetTalentsUpgrade("TALENTS_0");
    talents::reset();
    EXPECT_EQ(UserData::_talPoint, 13);
    EXPECT_EQ(UserData::GetTalentsUpgrade("TALENTS_0"), 0);
    EXPECT_EQ(UserData::_talResetCnt, 1);
}

TEST_F(TalentsTest, TheExperienceShownAndTheBonusTexts) {
    // 25 of the 100 that level 1 needs is a share of 0.25.
    UserData::_talExp = 25;
    EXPECT_FLOAT_EQ(talents::expShare(), 0.25f);
    EXPECT_EQ(talents::expText(), "EXP 25%");
    UserData::_talLv = 2;
    EXPECT_FLOAT_EQ(talents::expShare(), 1) << "a level that needs nothing shows a full bar";
    UserData::_talLv = UserData::MAX_TAL_LV;
    EXPECT_EQ(talents::expText(), "MAX");
    // Two steps of -1.5 make -3, shown without its sign.
    EXPECT_EQ(talents::bonusText(row(2), 2, false), "Bonus 3%") << "a negative bonus reads as a positive figure";
    TalentsDt fraction = row(1);
    // Neither 0.3 nor 0.2 is exact in binary, so three steps can miss 0.9 or 0.6 by a tiny amount;
    // the text must not show that error.
    fraction.IncreaseValue = 0.3f;
    EXPECT_EQ(talents::bonusText(fraction, 3, false), "Bonus 0.9%") << "a fractional step reads as written";
    fraction.IncreaseValue = 0.2f;
    EXPECT_EQ(talents::bonusText(fraction, 3, false), "Bonus 0.6%");
}

} // namespace
