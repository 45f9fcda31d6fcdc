// The real start-up, headless: the scenes in their order from the consent step to the lobby, the boot's
// once-per-process steps against those of every load, and a return to the lobby that rebuilds only the parts of
// the main scene.
#include "app/Game.h"
#include "app/UIGameAwake.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGLayer.h"
#include "foundation/MGRes.h"
#include "foundation/MGScene.h"
#include "foundation/MGSound.h"
#include "foundation/UIRoot.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "services/NetworkEntityData.h"
#include "services/SupportMail.h"
#include "units/core/MGPool.h"

#include "foundation/GameAppFixture.h"

#include "engine/TempFolder.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

namespace {

// Adds up the components of type T under every root object of the world, so a second copy of a
// manager is found whichever root it hangs from.
template <class T> int countOf(wg::World& world) {
    int n = 0;
    for (const auto& root : world.roots()) {
        std::vector<T*> found;
        root->getComponentsInChildren<T>(found, true);
        n += static_cast<int>(found.size());
    }
    return n;
}

// Starts the game in the constructor but runs no frame, so a test begins before the first scene
// has done anything. Its startApp and until hide the fixture's: one also resets the tip counter,
// the other also records scenes.
struct StartUpTest : GameAppTest {
    std::vector<std::string> scenes;

    StartUpTest() { startApp(); }
    void startApp() {
        // The counter is shared by the process, and the tests expect exact values, 1 after the
        // first load and 2 after the second.
        Environments::_tooltipCount = 0;
        GameAppTest::startApp(1);
    }
    wg::World& world() { return app->world(); }
    // Frames until the condition holds, noting every scene that stands; false after `seconds` of game time.
    bool until(const std::function<bool()>& done, double seconds = 20) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            app->frame(wg::App::kStepSeconds);
            // Notes the scene standing at the end of the frame and skips repeats in a row.
            // MainScene can still be listed twice, because LoadingScene stands between its two
            // visits.
            if (scenes.empty() || scenes.back() != world().sceneName()) scenes.push_back(world().sceneName());
        }
        // One more look, since the last frame may have met the condition.
        return done();
    }
    bool shows(const char* screen) { return world().find(std::string("UIRoot/") + screen) != nullptr; }
};

TEST_F(StartUpTest, AFreshStartRunsTheScenesInOrderToTheLobby) {
    ASSERT_TRUE(until([&] { return shows("UIRootTitle"); }));
    EXPECT_TRUE(UIGameAwake::bInitGame);
    EXPECT_TRUE(Global::_prefabDic.contains(ePrefabs::UIRootLoading));
    // Templates arrive in two steps: the loading screen's is known at the title, the pool's only
    // once loading has begun.
    EXPECT_FALSE(Global::_prefabDic.contains(ePrefabs::PoolManager)) << "the title adds the game's templates";
    EXPECT_EQ(PlayerPrefEx::getString(PlayerPrefEx::kVersionKey), std::string(PlayerPrefEx::kFormatVersion));

    ASSERT_TRUE(until([&] { return shows("UIRootLoading"); }));
    EXPECT_TRUE(Global::_prefabDic.contains(ePrefabs::PoolManager));
    EXPECT_EQ(Global::_gameStat, eGameStatus::Lodding);

    ASSERT_TRUE(until([&] { return shows("UIRootLobby"); }));
    // The list has been growing over all three waits, so it covers the run from the first frame.
    EXPECT_EQ((std::vector<std::string>{"Start", "CheckUpdate", "MainScene", "LoadingScene", "MainScene"}), scenes);
    EXPECT_TRUE(GameSceneClass::_gMGPool);
    EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);
    EXPECT_EQ(Environments::_tooltipCount, 1);
    // The sprite library knows the icon of items that have none of their own: a drop of any item can show.
    EXPECT_FALSE(MGRes::Instance().GetItemSprite(MGRes::kFallbackItem).empty());
    for (int n :
         {countOf<MGScene>(world()), countOf<MGLayer>(world()), countOf<MGRes>(world()), countOf<MGSound>(world())})
        EXPECT_EQ(n, 1) << "each persistent manager once, whatever the main scene brought again";
    EXPECT_EQ(countOf<UIGameAwake>(world()), 1);
}

TEST_F(StartUpTest, AReturnToTheLobbyRebuildsTheMainSceneButNotWhatPersists) {
    ASSERT_TRUE(until([&] { return shows("UIRootLobby"); }, 30));
    // Weak handles are used because the reload destroys objects: a handle to a destroyed one turns
    // empty, which is how the old pool's end is seen below.
    wg::Weak<wg::Object> root = MGScene::instance().getRootTransform();
    wg::Weak<MGPool> firstPool = GameSceneClass::_gMGPool;
    auto basicRow = Global::_charBasicDtDic.begin()->second;
    UserData::_myWood = 12345; // in memory only: reading the player state again would undo it
    std::size_t templates = Global::_prefabDic.size();

    MGScene::instance().changeSceneWithLoading(eSceneName::Lobby);
    // Waiting for the loading screen first matters: the old lobby still stands right after the
    // request, and a wait for the lobby alone would succeed at once.
    ASSERT_TRUE(until([&] { return shows("UIRootLoading"); }));
    ASSERT_TRUE(until([&] { return shows("UIRootLobby"); }));

    EXPECT_EQ(MGScene::instance().getRootTransform(), root.get()) << "the root canvas persists";
    EXPECT_FALSE(firstPool) << "the old pool went with its scene";
    EXPECT_TRUE(GameSceneClass::_gMGPool);
    EXPECT_NE(Global::_charBasicDtDic.begin()->second, basicRow) << "the character rows are rebuilt";
    EXPECT_EQ(UserData::_myWood, 12345) << "the player state is read once per process";
    EXPECT_EQ(Global::_prefabDic.size(), templates);
    EXPECT_EQ(Environments::_tooltipCount, 2) << "the next tip";
    EXPECT_EQ(countOf<MGScene>(world()), 1);
    EXPECT_EQ(countOf<MGRes>(world()), 1);
}

TEST_F(StartUpTest, TheShortAlertRisesAndFadesOnRealTimeThenGoes) {
    ASSERT_TRUE(until([&] { return shows("UIRootLobby"); }, 30));
    // The alert must run on real time, since game time stands still at scale 0.
    wg::Time::setTimeScale(0); // paused: the alert still runs its course
    GameSceneClass::_gUiRoot->ShowSimpleAlert("Not enough gold");
    app->frame(wg::App::kStepSeconds);
    wg::Object* alert = world().find("UIRoot/UISimpleAlert");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->find("Text")->getComponent<wg::Text>()->text(), "Not enough gold");
    // One frame in, the alert is still within 2 units of its starting height, 120.
    EXPECT_NEAR(alert->localPosition().y, 120, 2);
    // These 60 frames bring the alert to just over 1 s, while it still exists. The wait below adds
    // at most 0.4 s, so its end at 1.3 s falls inside that window.
    for (int i = 0; i < 60; ++i) app->frame(wg::App::kStepSeconds);
    EXPECT_GT(alert->localPosition().y, 160) << "it rises";
    EXPECT_TRUE(until([&] { return world().find("UIRoot/UISimpleAlert") == nullptr; }, 0.4)) << "gone after 1.3 s";
    // The time scale is shared by the process and would otherwise stay at 0 for later tests.
    wg::Time::setTimeScale(1);
}

} // namespace

// Runs the game twice on one save folder: first with a good save, which must raise no alert, then
// with a ruined one.
TEST_F(StartUpTest, ASaveThatWillNotOpenIsMovedAsideAndThePlayerIsToldInTheFirstLobby) {
    // Gives an empty text when no alert is up, so comparing with "" means that none is showing.
    auto alertText = [&]() -> std::string {
        wg::Object* alert = world().find("UIRoot/UISimpleAlert");
        return alert ? alert->find("Text")->getComponent<wg::Text>()->text() : "";
    };
    ASSERT_TRUE(until([&] { return shows("UIRootLobby"); }, 30));
    EXPECT_EQ(alertText(), "") << "a sound save is not mentioned";

    // The app goes first, so that the save is closed before its file is overwritten; then the
    // store is detached, in the order the fixture's destructor uses.
    app.reset();
    PlayerPrefEx::setStore(nullptr);
    // The text lacks the header of an SQLite file, so it cannot be opened as a database.
    std::ofstream(save.path() / "save.sqlite", std::ios::binary | std::ios::trunc) << "not a database at all";
    // The save folder belongs to the fixture and is kept, so the new app meets the ruined file.
    // startApp also clears bInitGame, which lets the boot run again in the same process.
    startApp();
    ASSERT_TRUE(until([&] { return shows("UIRootLobby"); }, 30));
    EXPECT_EQ(alertText(), "Your save could not be read. It was set aside, and a new game has begun.");
    // The first alert has to be gone before the next load; otherwise an empty text at the second
    // lobby would prove nothing.
    ASSERT_TRUE(until([&] { return alertText().empty(); }, 2));

    MGScene::instance().changeSceneWithLoading(eSceneName::Lobby);
    ASSERT_TRUE(until([&] { return shows("UIRootLoading"); }));
    ASSERT_TRUE(until([&] { return shows("UIRootLobby"); }));
    EXPECT_EQ(alertText(), "") << "told once, not at every lobby";
}

TEST_F(StartUpTest, TheSupportMailSendsTheAdvertisingIdNotTheMachinesId) {
    std::string machine = wg::device::read(wg::paths::saveFolder(save.path())).id;
    // An empty machine id would make the next check pass even if the mail sent that id.
    ASSERT_FALSE(machine.empty());
    EXPECT_EQ(Util::supportMailFacts().adsId, "") << "a desktop has no advertising id";
    NetworkEntityData::AdvertisingID = "ad-7";
    EXPECT_EQ(Util::supportMailFacts().adsId, "ad-7");
    // The id is static and outlives the test, so it is emptied again.
    NetworkEntityData::AdvertisingID.clear();
}

TEST_F(StartUpTest, TheFirstScenesSpeakWithTheGamesTexts) {
    // A single frame is enough to bring up the first scene, and the run must not go further: the
    // consent view is looked up while Start still stands.
    app->frame(wg::App::kStepSeconds);
    ASSERT_EQ(world().sceneName(), "Start");
    wg::Object* title = world().find("PopupZandrelGDPR/ObjView/Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getComponent<wg::Text>()->text(), "Your privacy") << "the hidden consent view stands ready";
}
