#include "balance/DamageMeter.h"

#include <gtest/gtest.h>

namespace damage_meter_test {
namespace {

using balance::DamageMeter;

// One frame of the field: the monsters that show, by entity number, with their health now and when they came.
struct Sighting {
    std::int32_t id;
    float health, full;
};
void frame(DamageMeter& meter, std::initializer_list<Sighting> field) {
    for (const Sighting& s : field) meter.see(s.id, s.health, s.full);
    meter.endFrame();
}

TEST(DamageMeter, CountsHealthLostOnceAndAFallenMonsterDownToNothing) {
    DamageMeter meter;
    frame(meter, {{1, 80, 100}, {2, 50, 50}}); // the first was hit before it was first seen
    frame(meter, {{1, 60, 100}, {2, 50, 50}});
    frame(meter, {{1, -15, 100}, {2, 50, 50}}); // the blow that fells it counts only the health it had
    frame(meter, {{1, -15, 100}, {2, 50, 50}}); // the body lies on for its death
    EXPECT_DOUBLE_EQ(meter.dealt(), 100);
    EXPECT_EQ(meter.fallen(), 1);
    EXPECT_EQ(meter.shown(), 2);
    EXPECT_DOUBLE_EQ(meter.brought(), 150);
}

TEST(DamageMeter, HealingIsNoDamageAndWhatIsLostAfterItIs) {
    DamageMeter meter;
    frame(meter, {{1, 70, 100}});
    frame(meter, {{1, 90, 100}}); // healed by 20
    frame(meter, {{1, 85, 100}});
    EXPECT_DOUBLE_EQ(meter.dealt(), 35);
}

TEST(DamageMeter, AMonsterThatLeftTheFieldIsForgotten) {
    DamageMeter meter;
    frame(meter, {{1, 0, 40}});
    frame(meter, {});            // parked after its death
    frame(meter, {{1, 30, 40}}); // a number seen again belongs to a new monster
    frame(meter, {{2, 40, 40}}); // and one that left alive adds nothing
    EXPECT_DOUBLE_EQ(meter.dealt(), 50);
    EXPECT_EQ(meter.fallen(), 1);
    EXPECT_EQ(meter.shown(), 3);
}

} // namespace
} // namespace damage_meter_test
