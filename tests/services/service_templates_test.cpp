/*
 * Loads the shipped view templates and checks that they resolve, then plays through one ad card.
 * Both tests register the engine's and the game's components before loading templates and building
 * views. They repeat that set-up so that either can run alone.
 */
#include "app/Game.h"
#include "services/UIAdCard.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The services' views and the kit parts they use, as the game loads them.
void loadTemplates() {
    fs::path root = fs::path(WG_TEST_CONTENT_DIR) / "templates";
    for (const char* folder : {"kit", "services"})
        for (auto& entry : fs::directory_iterator(root / folder)) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The name is the path below the root without its extension and with forward slashes,
            // such as services/AdCard, the form in which the tests ask for it.
            std::string name = fs::relative(entry.path(), root).replace_extension().generic_string();
            wg::Templates::add(name, text.str(), entry.path().string());
        }
}

TEST(ServiceTemplates, TheViewsStandWithEveryReferenceAndBinding) {
    wg::registerEngineComponents();
    game::registerGameComponents();
    loadTemplates();
    wg::World world;
    for (const char* name : {"services/PopupZandrelGDPR", "services/UIPopupCheckUpdate", "services/AdCard"}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(wg::Templates::check(world, name));
    }
}

TEST(ServiceTemplates, TheAdCardTakesTurnsWithItsTipsAndMarksRewards) {
    wg::registerEngineComponents();
    game::registerGameComponents();
    loadTemplates();
    wg::World world;
    wg::Object& card = wg::Templates::instantiate(world, "services/AdCard");
    auto* view = card.getComponent<UIAdCard>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->tipFor(0), "Ad_Tip_1");
    // Turns count from 0 and tip names from 1, and a high turn wraps round: turn 7 lands on the
    // second tip again.
    EXPECT_EQ(view->tipFor(7), "Ad_Tip_2");
    float left = 4.2f;
    bool closed = false;
    view->open({AdFormat::Interstitial, 1, [&] { return left; }, [&] { closed = true; }});
    EXPECT_FALSE(card.find("Card/Body/Reward")->activeSelf());
    // The card reads the remaining time through the callback, and a frame has to pass before the
    // text is checked. The 4.2 seconds left are rounded up to 5, and turn 1 shows the second tip.
    world.frame(1.0f / 60);
    EXPECT_EQ(card.find("Card/Body/Seconds/Count")->getComponent<wg::Text>()->text(), "5");
    EXPECT_EQ(card.find("Card/Body/Tip")->getComponent<wg::Text>()->textId(), "Ad_Tip_2");
    view->close();
    EXPECT_TRUE(closed);
}

} // namespace
