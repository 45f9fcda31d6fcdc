// The player is told when the save finds no room on the disk: one short alert for a spell of refused saves, none
// while it lasts, the game's writes saved as soon as there is room, and a later spell told again.
#include "GameAppFixture.h"

#include "engine/FullDiskVfs.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Text.h"

#include <set>

namespace {

struct DiskFullTest : GameAppTest {
    wg::test::FullDiskVfs disk; // before the game opens its save, so that the save writes through it

    DiskFullTest() { startApp(1); }
    wg::World& world() { return app->world(); }
    wg::PrefStore& prefs() { return app->prefs(); }
    bool inLobby() { return world().find("UIRoot/UIRootLobby") != nullptr; }

    // The disk-full alerts seen over `seconds` of frames, each alert object counted once.
    int alertsOver(double seconds) {
        std::set<wg::Object*> seen;
        for (double t = 0; t < seconds; t += wg::App::kStepSeconds) {
            app->frame(wg::App::kStepSeconds);
            wg::Object* alert = world().find("UIRoot/UISimpleAlert");
            if (alert && alert->find("Text")->getComponent<wg::Text>()->text() == kText) seen.insert(alert);
        }
        return static_cast<int>(seen.size());
    }
    static constexpr const char* kText = "Storage is full. The game saves again as soon as there is room.";
};

TEST_F(DiskFullTest, ASpellOfRefusedSavesIsToldOnceAndSavingGoesOnWithRoom) {
    ASSERT_TRUE(until([&] { return inLobby(); }, 30));
    EXPECT_EQ(alertsOver(1), 0) << "no alert while the saves land";

    disk.full = true;
    PlayerPrefEx::setInt("_diskProbe", 1);
    EXPECT_EQ(alertsOver(4), 1) << "one alert, though every frame's save is refused";
    EXPECT_TRUE(prefs().diskFull());
    EXPECT_TRUE(prefs().hasPendingWrites());

    disk.full = false;
    EXPECT_EQ(alertsOver(1), 0);
    EXPECT_FALSE(prefs().diskFull());
    EXPECT_FALSE(prefs().hasPendingWrites()) << "the held writes landed";

    disk.full = true;
    PlayerPrefEx::setInt("_diskProbe", 2);
    EXPECT_EQ(alertsOver(2), 1) << "a new spell is told again";
    disk.full = false;
    frames(0.1);
}

} // namespace
