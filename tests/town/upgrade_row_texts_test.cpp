// The effect lines of the upgrade rows state what the purchases so far give the game.
#include "town/UpgradeRowTexts.h"

#include <gtest/gtest.h>

namespace {

struct EffectCase {
    const char* row;
    float value;
    std::int32_t count;
    const char* effect;
};

} // namespace

TEST(UpgradeRowTexts, EffectLinesFollowThePurchasesMade) {
    const EffectCase cases[] = {
        // The most WP grows by the value per purchase: none bought, none shown as gained.
        {"bldg_manatree_03", 1, 0, "0"},
        {"bldg_manatree_03", 1, 1, "1"},
        {"bldg_manatree_01", 10, 2, "20%"},
        {"bldg_lab_01", 10, 1, "+10"},
        {"bldg_lab_02", 5, 3, "15%"},
        {"bldg_lab_05", -0.05f, 2, "Cost 90%"},
        // A unit's attack grows by the value per purchase, so the row at its most reads the most.
        {"bldg_forge_01", 0.05f, 0, "0%"},
        {"bldg_forge_03", 0.05f, 10, "50%"},
        {"bldg_barrack_05", 0.05f, 3, "15%"},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(town::upgradeEffectText(c.row, c.value, c.count, "Cost"), c.effect);
    }
    EXPECT_FALSE(town::upgradeEffectText("bldg_barrack_01", 0, 1, "Cost"));
    EXPECT_FALSE(town::upgradeEffectText("bldg_workerhut_02", 0, 1, "Cost"));
}

TEST(UpgradeRowTexts, OnlyTheManaTreeNamesCarryTheirBonus) {
    EXPECT_EQ(town::upgradeNameBonus("bldg_manatree_02", 5, 1), "(+5%)");
    EXPECT_EQ(town::upgradeNameBonus("bldg_manatree_03", 1, 2), "(+2)");
    EXPECT_FALSE(town::upgradeNameBonus("bldg_forge_01", 0.05f, 2));
}
