// The popup stack and the back key: popups stand on the stack while open, the back key closes only the top one
// (and only when it lets the key close it), a touch outside a panel closes it and a side area does not, and the
// back key's rule picks the right step for each state of the screens.
#include "foundation/Global.h"
#include "foundation/MGLayer.h"
#include "foundation/UIPopup.h"
#include "foundation/UIRoot.h"

#include "engine/animation/AnimationSystems.h"
#include "engine/ui_fixture.h"

namespace {

// Popups register with the one MGLayer that all tests share. The destructor empties its list while
// the base fixture's world still stands, so no popup of this test remains on the stack for the
// next one.
struct PopupTest : wg::UiTest {
    PopupTest() {
        wg::registerAnimationSystems(world);
        // The back key's rule reads the game's status, and a status left at Lodding by an earlier
        // test would make it ignore the key.
        Global::_gameStat = eGameStatus::Playing;
        Global::_nowGameMode = eNowGameMode::None;
    }
    ~PopupTest() override { MGLayer::instance().ClearLayerList(); }

    // A full-screen popup with a panel in the middle of the canvas, and a side area at its lower left.
    UIPopup& popup(const std::string& name, bool backKey = true) {
        // The object is created inactive, so that the popup has its panel, side area and key
        // setting before open() activates it.
        wg::Object& o = world.createObject(name, &canvas, false);
        auto& rect = o.addComponent<wg::RectTransform>();
        rect.applyPreset(wg::AnchorPreset::Stretch);
        o.addComponent<wg::Image>();
        // The panel spans x 440 to 840 and y 210 to 510, so its middle is (640, 360). The touch
        // test relies on these numbers and on the side area's 100 by 100 corner.
        wg::Object& panel = box("Panel", o, {440, 210, 400, 300});
        wg::Object& side = box("Side", o, {0, 0, 100, 100});
        auto& p = o.addComponent<UIPopup>();
        p._scaleTs.set(panel.rect());
        p._sideTouchRT.append().resolve(&side);
        p._backKey = backKey;
        return p;
    }
    void open(UIPopup& p) { p.object().setActive(true); }
    MGLayer& layer() { return MGLayer::instance(); }
};

TEST_F(PopupTest, TheBackKeyClosesOnlyTheTopPopupAndOnlyWhenItLetsIt) {
    UIPopup& first = popup("First");
    UIPopup& second = popup("Second");
    open(first);
    open(second);
    ASSERT_EQ(layer().layerCount(), 2u);
    EXPECT_EQ(layer().topLayer(), &second);

    // Closing runs over several frames: the popup stays active while it scales out, so the state
    // is read after 30 frames, half a second.
    layer().TopLayerClose();
    frames(30); // past the scale-out
    EXPECT_FALSE(second.object().activeSelf());
    EXPECT_TRUE(first.object().activeSelf());
    EXPECT_EQ(layer().topLayer(), &first);

    // Stubborn now lies over First. The key must stop at it rather than pass through to First,
    // which would accept it.
    UIPopup& stubborn = popup("Stubborn", false);
    open(stubborn);
    layer().TopLayerClose();
    frames(30);
    EXPECT_TRUE(stubborn.object().activeSelf()) << "a top popup that refuses the key blocks it";
    EXPECT_TRUE(first.object().activeSelf());
    EXPECT_EQ(layer().layerCount(), 2u);
}

TEST_F(PopupTest, ATouchOutsideClosesButTheSideAreaAndThePanelDoNot) {
    UIPopup& p = popup("Popup");
    open(p);
    // Lets the panel reach its full size first, so that the taps meet the final rectangles.
    frames(30);
    tap({50, 50});   // the side area
    tap({640, 360}); // the panel
    frames(30);
    EXPECT_TRUE(p.object().activeSelf());
    // This point is right of the panel's edge at x 840 and far from the side area, so it counts as
    // outside.
    tap({1200, 700});
    frames(30);
    EXPECT_FALSE(p.object().activeSelf());
    EXPECT_EQ(layer().layerCount(), 0u);
}

TEST_F(PopupTest, ScalesInOverItsRestScaleAndShowsAtOnceWithoutAnAnimation) {
    UIPopup& p = popup("Popup");
    open(p);
    wg::Object& panel = p._scaleTs->object();
    // Opening sets the scale to zero at once, before any frame has run, so the panel does not
    // flash at full size.
    EXPECT_EQ(panel.localScale(), (wg::Vec2{0, 0}));
    frames(9); // 0.15 s: the overshoot
    EXPECT_NEAR(panel.localScale().x, 1.1f, 0.02f);
    frames(30);
    EXPECT_EQ(panel.localScale(), (wg::Vec2{1, 1}));

    UIPopup& plain = popup("Plain");
    // None turns off the opening animation alone; closing still scales out.
    plain._enableActType = UIPopup::eUIAct::None;
    open(plain);
    EXPECT_EQ(plain._scaleTs->object().localScale(), (wg::Vec2{1, 1}));
    plain.OnClose();
    EXPECT_TRUE(plain.object().activeSelf()) << "it scales out before it hides";
    // Twelve frames are 0.2 s, enough for the whole scale-out.
    frames(12);
    EXPECT_FALSE(plain.object().activeSelf());
    EXPECT_EQ(plain._scaleTs->object().localScale(), (wg::Vec2{1, 1})) << "back at its rest scale for next time";
}

TEST_F(PopupTest, TheEscapeKeyReachesTheStackThroughTheRootCanvas) {
    // The root stays inactive until its quit popup is set, in the same way as the popups above.
    wg::Object& rootObject = world.createObject("UIRoot", nullptr, false);
    wg::Object& quit = world.createObject("Quit", &rootObject);
    quit.setActive(false);
    auto& root = rootObject.addComponent<UIRoot>();
    root.quitPopupObj.set(&quit);
    rootObject.setActive(true);

    UIPopup& p = popup("Popup");
    open(p);
    // With a popup open the key goes to the popup, and the quit popup must stay hidden.
    events.key(wg::Key::Escape);
    frames(30);
    EXPECT_FALSE(p.object().activeSelf());
    EXPECT_FALSE(quit.activeSelf());
    events.key(wg::Key::Escape); // nothing open, no lobby: the quit popup
    EXPECT_TRUE(quit.activeSelf());
    // The same key toggles: a second press with nothing else open hides the quit popup again.
    events.key(wg::Key::Escape);
    EXPECT_FALSE(quit.activeSelf());

    Global::_gameStat = eGameStatus::Lodding;
    events.key(wg::Key::Escape);
    EXPECT_FALSE(quit.activeSelf()) << "the loading screen takes no back key";
}

// chooseBackKey works from a plain description of the screens and returns the step to take, so the
// order of the rules can be tested without building any screen.
TEST(BackKey, TheFirstRuleThatAppliesActs) {
    using A = eBackKeyAct;
    struct Case {
        const char* what;
        BackKeyScene scene;
        BackKeyChoice want;
    };
    // The base scene is a lobby in play with its top bar. The variants switch on a few flags each,
    // often of two rules at once, to show which one wins.
    auto lobby = [] {
        BackKeyScene s;
        s.status = eGameStatus::Playing;
        s.mode = eNowGameMode::GateLobby;
        s.lobby = true;
        s.topBar = true;
        return s;
    };
    BackKeyScene loading = lobby(), tutorial = lobby(), popupOpen = lobby(), stubborn = lobby(), notify = lobby(),
                 notifyNoClose = lobby(), sub = lobby(), battle = lobby(), hidden = lobby(), buildList = lobby(), title,
                 ship = lobby();
    // A popup is open as well, so the row proves that loading comes before the popup rule.
    loading.status = eGameStatus::Lodding;
    loading.popupOpen = true;
    tutorial.status = eGameStatus::Tutorial;
    // The popup would take the key, yet the quit popup is wanted: the tutorial rule comes first.
    tutorial.popupOpen = tutorial.topPopupTakesBackKey = true;
    popupOpen.popupOpen = popupOpen.topPopupTakesBackKey = true;
    stubborn.popupOpen = true;
    // Both notices lie over a shown sub-popup. With its close button the notice is closed; without
    // one the rule falls through to the sub-popup.
    notify.notifyShown = notify.notifyCloseShown = notify.subPopupShown = true;
    notifyNoClose.notifyShown = notifyNoClose.subPopupShown = true;
    sub.subPopupShown = sub.towerShadeShown = true;
    battle.mode = eNowGameMode::BattleGround;
    hidden.mainFrameHidden = true;
    buildList.mainFrameHidden = buildList.townBuildListOpen = true;
    title.status = eGameStatus::None;
    // The ship's supply must win over the notice and the first reward, which are shown too.
    ship.shipRewardShown = ship.notifyShown = ship.notifyCloseShown = ship.firstRewardShown = true;
    const Case cases[] = {
        {"loading", loading, {A::Nothing}},
        {"tutorial", tutorial, {A::ToggleQuit}},
        {"a popup", popupOpen, {A::CloseTopPopup}},
        {"a popup that keeps the key", stubborn, {A::Nothing}},
        {"the notice", notify, {A::CloseNotify, true}},
        {"the notice without its close button", notifyNoClose, {A::HideSubPopup, true}},
        {"the tower shade before the sub-popup", sub, {A::BackToMainTab, true}},
        {"a match", battle, {A::PauseToggle, true}},
        {"the lobby", lobby(), {A::HideMainFrame, true}},
        {"the lobby slid out", hidden, {A::ToggleQuit, true}},
        {"the town's build list", buildList, {A::CloseBuildList, true}},
        {"no lobby screen", title, {A::ToggleQuit, false}},
        {"the ship's supply over the lobby's other popups", ship, {A::TakeShipSupply, true}},
    };
    // A choice's second value is true in the rows that get past loading, tutorial and open popups
    // with the top bar shown; the title row, built from a default scene, wants false.
    for (const Case& c : cases) EXPECT_EQ(MGLayer::chooseBackKey(c.scene), c.want) << c.what;
}

// Screens above the foundation answer through the steps they register: the stack reads them and hands them their own
// steps, while the popups and the quit popup stay the stack's.
struct RecordedSteps final : BackKeySteps {
    // Stands in for the lobby's screens: read() reports a lobby whose main frame is shown or
    // hidden as the test sets it, and run() records the step without acting on it.
    bool mainFrameHidden = false;
    std::vector<eBackKeyAct> ran;
    void read(BackKeyScene& s) override {
        s.lobby = true;
        s.mainFrameHidden = mainFrameHidden;
    }
    void closeTopBarMenu() override {}
    void run(eBackKeyAct act) override { ran.push_back(act); }
};

// The registered steps are shared by the whole process. The earlier ones are saved before the
// constructor installs the recorder, and put back before the recorder is destroyed, so the stack
// is not left pointing at a dead object.
struct ScreenStepsTest : PopupTest {
    RecordedSteps steps;
    BackKeySteps* before = MGLayer::screenSteps();
    ScreenStepsTest() { MGLayer::setScreenSteps(&steps); }
    ~ScreenStepsTest() override { MGLayer::setScreenSteps(before); }
};

TEST_F(ScreenStepsTest, TheKeyReachesTheScreensThroughTheirRegisteredSteps) {
    wg::Object& rootObject = world.createObject("UIRoot", nullptr, false);
    wg::Object& quit = world.createObject("Quit", &rootObject);
    quit.setActive(false);
    rootObject.addComponent<UIRoot>().quitPopupObj.set(&quit);
    rootObject.setActive(true);

    UIPopup& p = popup("Popup");
    open(p);
    layer().TopLayerClose();
    EXPECT_TRUE(steps.ran.empty()) << "an open popup is the stack's to close";
    // Lets the popup finish closing, so that the next key finds nothing open.
    frames(30);

    layer().TopLayerClose();
    EXPECT_EQ(steps.ran, std::vector{eBackKeyAct::HideMainFrame}) << "the screens' own step, run by them";
    EXPECT_FALSE(quit.activeSelf());

    // With the main frame hidden the rule picks the quit popup. The stack handles that step
    // itself, so the record stays at one entry.
    steps.mainFrameHidden = true;
    layer().TopLayerClose();
    EXPECT_TRUE(quit.activeSelf()) << "the quit popup stays the foundation's";
    EXPECT_EQ(steps.ran.size(), 1u);

    // The quit popup is showing at this point, so the key's toggle hides it.
    MGLayer::setScreenSteps(nullptr);
    layer().TopLayerClose();
    EXPECT_FALSE(quit.activeSelf()) << "with no screens registered the key knows the quit popup alone";
}

} // namespace
