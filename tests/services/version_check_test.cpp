/*
 * Tests the update check at two levels: the version rules alone, and the popup that acts on them
 * inside a test world. The popup tests build their object tree through make(), step time by hand
 * and then read the panels, the popup's fields and the list of scenes asked for. Frame lengths
 * matter: 0.01 s is too short for a fixed step, so a decision shows only after the 0.02 s frame
 * that follows.
 */
#include "services/StoreVersion.h"
#include "services/UIPopupCheckUpdate.h"

#include "engine/scene/Object.h"

#include "services_fixture.h"

namespace services_test {
namespace {

TEST(StoreVersionRules, InstalledAgainstStore) {
    struct Case {
        const char* installed;
        const char* store;
        std::optional<int> order;
    };
    for (const Case& c :
         {Case{"1.1.0", "1.2", -1}, Case{"1.1.0", "1.1.0", 0}, Case{"1.1.0", "1.0.9", 1}, Case{"1.1", "1.1.1", -1},
          Case{"2", "1.9.9", 1}, Case{"1.1.0", "1.1.0.7", 0}, Case{"1.1.0", "Varies with device", std::nullopt},
          Case{"1.1.0", "1..2", std::nullopt}, Case{"1.1.0", "", std::nullopt}}) {
        SCOPED_TRACE(std::string(c.installed) + " vs " + c.store);
        std::optional<int> got = StoreVersion::compare(c.installed, c.store);
        // Ends the test on a mismatch, so that *c.order below is not read while empty.
        ASSERT_EQ(got.has_value(), c.order.has_value());
        if (got) {
            // Only the sign counts; compare may return any negative or positive number.
            EXPECT_EQ(*got < 0 ? -1 : *got > 0 ? 1 : 0, *c.order);
        }
    }
}

TEST(StoreVersionRules, TheVersionIsFoundInAStorePage) {
    using SV = StoreVersion;
    EXPECT_EQ(SV::find(R"(<div itemprop="softwareVersion"> 1.2.3  </div>)", SV::kPageBefore, SV::kPageAfter), "1.2.3");
    EXPECT_EQ(SV::find("softwareVersion\">1.0\n</div> softwareVersion\">1.4</div>", SV::kPageBefore, SV::kPageAfter),
              "1.4")
        << "the pattern does not run across lines";
    EXPECT_EQ(SV::find("no version here", SV::kPageBefore, SV::kPageAfter), std::nullopt);
    EXPECT_EQ(SV::find(R"({"results":[{"version":"1.3.0","bundleId":"x"}]})", SV::kLookupBefore, SV::kLookupAfter),
              "1.3.0");
}

struct CheckUpdateTest : ServicesTest {
    wg::Object *checking = nullptr, *update = nullptr, *into = nullptr;
    UIPopupCheckUpdate& make() {
        // Created inactive, so that the panels are set on the component before setActive(true)
        // wakes it.
        wg::Object& root = world.createObject("UIPopupCheckUpdate", nullptr, false);
        root.setPersistent(true); // kept through the scene load it asks for, so that its panels can be looked at
        checking = &world.createObject("Checking", &root);
        update = &world.createObject("NewUpdate", &root, false);
        into = &world.createObject("IntoTheGame", &root, false);
        auto& screen = root.addComponent<UIPopupCheckUpdate>();
        screen.checkUpdatePanelObj.set(checking);
        screen.newUpdatePanelObj.set(update);
        screen.intotheGamePanelObj.set(into);
        root.setActive(true);
        return screen;
    }
};

TEST_F(CheckUpdateTest, WithoutALookupTheMainSceneIsAskedForAtTheFirstFixedStep) {
    UIPopupCheckUpdate& screen = make();
    frames(1, 0.01f); // shorter than a fixed step
    EXPECT_TRUE(scenesAsked.empty());
    frames(1, 0.02f);
    EXPECT_EQ(scenesAsked, std::vector<std::string>{"MainScene"});
    EXPECT_EQ(http.inFlight(), 0u);
    (void)screen;
}

TEST_F(CheckUpdateTest, ANewerStoreVersionShowsTheUpdatePanel) {
    UIPopupCheckUpdate& screen = make();
    frames(1, 0.01f);
    EXPECT_EQ(UIPopupCheckUpdate::currentVersion, "1.1.0");
    // Hands the answer in directly, without a request; 1.2 orders above the installed 1.1.0.
    screen.versionReady("1.2");
    world.frame(0.02f);
    EXPECT_TRUE(update->activeSelf());
    EXPECT_FALSE(checking->activeSelf());
    EXPECT_FALSE(screen.bStoreavailable);
}

TEST_F(CheckUpdateTest, AStoreLookupWithoutAHostFailsAtOnceAndTheGameGoesOn) {
    UIPopupCheckUpdate& screen = make();
    screen.getStoreVersion();
    frames(1, 0.01f);
    EXPECT_TRUE(screen.bStoreavailable);
    EXPECT_TRUE(screen.someProblemGoAhead);
    // A failed lookup leaves 1.0.0 here, which is older than the installed 1.1.0 and so cannot
    // call for an update.
    EXPECT_EQ(screen.storeVersion, "1.0.0");
    world.frame(0.02f);
    EXPECT_FALSE(update->activeSelf());
    EXPECT_EQ(scenesAsked, std::vector<std::string>{"MainScene"});
}

} // namespace
} // namespace services_test
