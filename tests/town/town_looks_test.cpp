// Which animation and scale a building shows at its level.
#include "town/TownLooks.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of buildings and levels through standingLook and compares the animation and scale,
// then checks the skin names of levelSkin. Level 0 is shown as level 1 in both.
TEST(TownLooks, AnimationsFollowTheLevelByFamily) {
    struct Case {
        const char* building;
        std::int32_t level, maxLevel;
        const char* animation;
        float scale;
    };
    // The lab shares one animation up to level 3 and changes at 4. The forge changes only at its
    // maximum: 4 of 5 is still Idle, 5 of 5 is Fx_Smithy.
    const Case cases[] = {
        {"bldg_lab", 1, 5, "Idle_Lv_123", 1.2f},    {"bldg_lab", 3, 5, "Idle_Lv_123", 1.2f},
        {"bldg_lab", 4, 5, "Idle_Lv_4", 1.2f},      {"bldg_workerhut", 5, 5, "Idle_Lv_5", 1.3f},
        {"bldg_townhall", 0, 3, "Idle_Lv_1", 1.4f}, {"bldg_barrack", 2, 3, "Idle_Lv_2", 1.3f},
        {"bldg_forge", 4, 5, "Idle", 1.1f},         {"bldg_forge", 5, 5, "Fx_Smithy", 1.1f},
        {"bldg_guild", 3, 3, "Idle", 1.3f},         {"bldg_storage", 7, 10, "Idle", 1.1f},
    };
    for (const Case& c : cases) {
        town::BuildingLook look = town::standingLook(c.building, c.level, c.maxLevel);
        EXPECT_EQ(look.animation, c.animation) << c.building << " at " << c.level;
        EXPECT_FLOAT_EQ(look.scale, c.scale) << c.building;
    }
    EXPECT_EQ(town::levelSkin(0), "Lv_1");
    EXPECT_EQ(town::levelSkin(4), "Lv_4");
}

} // namespace
