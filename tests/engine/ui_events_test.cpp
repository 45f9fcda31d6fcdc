// Pointer routing: what a tap hits (topmost, within masks and canvas groups), click against drag (also inside a
// scroll view), bindings from templates, listeners that die with their owners, and the back key.
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "ui_fixture.h"

namespace wg {
namespace {

using UiEventsTest = UiTest;

// Points are in canvas pixels counted from the lower left. Each row of the table aims at a place
// where one rule alone decides the answer, so a failure names the rule that broke.
TEST_F(UiEventsTest, TheTopmostElementWithinItsMasksAndGroupsTakesTheHit) {
    Object& under = box("Under", canvas, {0, 0, 400, 400});
    Object& over = box("Over", canvas, {100, 100, 200, 200}); // a later sibling: drawn on top
    Object& maskHolder = box("Mask", canvas, {600, 0, 100, 100});
    maskHolder.addComponent<RectMask>();
    Object& spill = box("Spill", maskHolder, {0, 0, 300, 100}); // reaches past the mask to x 900
    Object& ghost = box("Ghost", canvas, {0, 500, 100, 100});
    ghost.getComponent<Image>()->setRaycastTarget(false);
    Object& off = box("Off", canvas, {0, 500, 50, 50});
    off.setActive(false);
    Object& top = world.createObject("TopCanvas");
    top.addComponent<Canvas>().setSortingOrder(5);
    Object& popup = box("Popup", top, {1000, 0, 100, 100});
    canvas.setAsLastSibling(); // tree order loses to the sorting order
    // It has the same rectangle as the popup and comes later in the tree, so a hit test that went
    // by tree order alone would return it at (1050, 50).
    Object& beneath = box("Beneath", canvas, {1000, 0, 100, 100});

    struct Case {
        const char* label;
        Vec2 at;
        Object* want;
    };
    const Case cases[] = {
        {"the later sibling is on top", {150, 150}, &over},
        {"only the lower one is there", {50, 50}, &under},
        {"inside the mask", {650, 50}, &spill},
        {"a masked-out child is not hit", {800, 50}, nullptr},
        {"an element without raycastTarget lets the hit through", {70, 550}, nullptr},
        {"a higher sorting order is on top", {1050, 50}, &popup},
    };
    // For the masked-out case, x 800 lies within Spill (600 to 900) but past the mask's right edge
    // at 700, and nothing else is there, so the answer is null and not the mask's holder.
    for (const Case& c : cases) EXPECT_EQ(events.hitTest(c.at), c.want) << c.label;
    (void)beneath;
    // The point (150, 150) lies in both rectangles, so once Over's group stops blocking, the hit
    // falls to Under.
    over.addComponent<CanvasGroup>().setBlocksRaycasts(false);
    EXPECT_EQ(events.hitTest({150, 150}), &under) << "a group that does not block lets the hit through";
}

// Stands in for a screen's own logic: its action can be bound by name from a template, and in
// other tests it only serves as the owner of a listener.
struct Clicks : Component {
    int count = 0;
    void describe(Describe& d) override {
        // The action captures this component, so every instance counts its own calls.
        d.action("count", [this] { ++count; });
    }
};

TEST_F(UiEventsTest, AClickIsAPressAndReleaseOnTheSameControlWithoutADrag) {
    Object& a = box("A", canvas, {0, 0, 100, 100});
    Object& b = box("B", canvas, {200, 0, 100, 100});
    int clicksA = 0, clicksB = 0;
    a.addComponent<Button>().onClick.add(nullptr, [&] { ++clicksA; });
    b.addComponent<Button>().onClick.add(nullptr, [&] { ++clicksB; });
    tap({50, 50});
    EXPECT_EQ(clicksA, 1);
    events.pointerDown({50, 50});
    // The pointer moves 5 across and 2 up, about 5.4 px, so the release still makes a click.
    events.pointerMove({55, 52}); // under the drag threshold
    events.pointerUp({55, 52});
    EXPECT_EQ(clicksA, 2);
    events.pointerDown({50, 50});
    // The press belongs to A and the release falls on B, so neither counts a click.
    events.pointerUp({250, 50}); // released on another button
    EXPECT_EQ(clicksA, 2);
    EXPECT_EQ(clicksB, 0);
    b.getComponent<Button>()->setInteractable(false);
    tap({250, 50});
    EXPECT_EQ(clicksB, 0);
}

TEST_F(UiEventsTest, ADragInsideAScrollViewScrollsItAndTheButtonGetsNoClick) {
    Object& view = box("View", canvas, {100, 100, 300, 300});
    auto& scroll = view.addComponent<ScrollRect>();
    Object& content = world.createObject("Content", &view);
    auto& contentRect = content.addComponent<RectTransform>();
    // The content is as wide as the view and hangs from its top, at y 400. Being 900 high it
    // reaches down to -500, so the item at 800 inside it covers y 300 to 400 on the canvas, and
    // the pointer at y 350 meets it.
    contentRect.applyPreset(AnchorPreset::StretchTop);
    contentRect.setSizeDelta({0, 900});
    scroll.setContent(&contentRect);
    Object& item = box("Item", content, {0, 800, 300, 100}); // on the view's top row
    auto& button = item.addComponent<Button>();
    int clicks = 0;
    button.onClick.add(nullptr, [&] { ++clicks; });
    frames(1);

    tap({250, 350});
    EXPECT_EQ(clicks, 1);
    // The test adds no RectMask itself, so the scroll view has to bring its own.
    EXPECT_TRUE(view.getComponent<RectMask>()) << "the viewport clips its content";

    // The frame after the press gives the button time to sink before its position is read.
    events.pointerDown({250, 350});
    frames(1);
    EXPECT_TRUE(button.pressed());
    EXPECT_FLOAT_EQ(item.localPosition().y, -Selectable::kPressSink) << "a pressed button sinks";
    // The first move is already 10 px from the press, enough to turn it into a drag, which passes
    // from the button to the scroll view.
    for (int y = 360; y <= 400; y += 10) {
        events.pointerMove({250, static_cast<float>(y)});
        frames(1);
    }
    events.pointerUp({250, 400});
    EXPECT_EQ(clicks, 1) << "the drag took the press";
    EXPECT_FALSE(button.pressed());
    // The pointer travels 50 px in all, but the content follows only from y 360 to 400, which
    // gives 40. This is read before more frames run, as a released scroll view may glide on.
    EXPECT_NEAR(contentRect.anchoredPosition().y, 40, 1e-3) << "from where the drag began, 10 px up";
    frames(60);
    EXPECT_FLOAT_EQ(item.localPosition().y, 0) << "and it springs back";
}

TEST_F(UiEventsTest, AButtonBoundInATemplateCallsTheActionOnPressAndRelease) {
    // The template below refers to this component by the name given here, so the type is
    // registered first.
    ComponentTypes::add<Clicks>("Clicks");
    Templates::add("test/screen", R"({
        "name": "Screen", "rect": {"anchor": "stretch"},
        "components": [{"type": "Clicks"}],
        "children": [
            {"name": "Counter", "components": [{"type": "Clicks"}]},
            {"name": "Go", "rect": {"anchor": "bottom-left", "pos": [100, 100], "size": [120, 60]},
             "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Clicks.count", "Counter:Clicks.count"]}]}]
    })",
                   "screen.json");
    Object& screen = Templates::instantiate(world, "test/screen", &canvas);
    Clicks& clicks = *screen.getComponent<Clicks>();
    // Held weakly because the Counter object is destroyed further down, and the reference must
    // then read as empty instead of dangling.
    Weak<Clicks> counter(screen.find("Counter")->getComponent<Clicks>());
    // This is the exact lower left corner of the button, so the test also fixes that a rectangle's
    // edge counts as inside.
    events.pointerDown({100, 100});
    EXPECT_EQ(clicks.count, 0) << "a press alone does not click";
    events.pointerUp({100, 100});
    // One click runs both bindings: the plain name reaches the component on the screen itself, and
    // the one with the prefix reaches the child called Counter.
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(counter->count, 1);

    // A listener whose owner is gone is not called, nor is a binding whose target is gone.
    Object& owner = world.createObject("Owner");
    auto& listener = owner.addComponent<Clicks>();
    int heard = 0;
    // The first argument ties the listener to its owner's life; listeners added with nullptr
    // elsewhere have no such tie.
    screen.find("Go")->getComponent<Button>()->onClick.add(&listener, [&] { ++heard; });
    tap({100, 100});
    EXPECT_EQ(heard, 1);
    owner.destroy();
    screen.find("Counter")->destroy();
    frames(1);
    EXPECT_FALSE(counter);
    tap({100, 100});
    EXPECT_EQ(heard, 1);
    // Three clicks have reached the screen's own component. The last one shows that a binding
    // whose target is gone does not stop the others of the same button.
    EXPECT_EQ(clicks.count, 3);
}

TEST_F(UiEventsTest, TheBackKeyRaisesBackPressed) {
    int backs = 0;
    Object& screen = world.createObject("Screen");
    auto& owner = screen.addComponent<Clicks>();
    events.backPressed.add(&owner, [&] { ++backs; });
    // No field is being edited, so Escape is free to raise the event. Escape and Back each count
    // once and Enter does not, which makes 2.
    events.key(Key::Escape);
    events.key(Key::Back);
    events.key(Key::Enter);
    EXPECT_EQ(backs, 2);
    // Destroying the object takes the listener's owner with it, so the next Escape must leave the
    // count at 2.
    screen.destroy();
    frames(1);
    events.key(Key::Escape);
    EXPECT_EQ(backs, 2);
}

TEST_F(UiEventsTest, ControlsListsWhatAPlayerCouldTapAndWhetherATapReachesIt) {
    Object& free = box("Free", canvas, {0, 0, 100, 100});
    free.addComponent<Button>();
    Object& covered = box("Covered", canvas, {200, 0, 100, 100});
    covered.addComponent<Button>();
    // A plain image with no control on it still takes the hit. It is a later sibling and overlaps
    // Covered on the left, right and top, so Covered is listed but not reachable.
    box("Cover", canvas, {190, 0, 120, 120});
    Object& inert = box("Inert", canvas, {400, 0, 100, 100});
    inert.addComponent<Button>().setInteractable(false);
    Object& faded = box("Faded", canvas, {600, 0, 100, 100});
    faded.addComponent<Button>();
    // An alpha of 0 keeps the button out of the list altogether, as being non-interactable does
    // for Inert.
    faded.addComponent<CanvasGroup>().setAlpha(0);

    auto controls = events.controls();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].object, &free);
    EXPECT_EQ(controls[0].type, "Button");
    EXPECT_TRUE(controls[0].reachable);
    EXPECT_EQ(controls[1].object, &covered);
    EXPECT_FALSE(controls[1].reachable);

    // The untested list holds the same controls; a test of one alone gives the same answer.
    auto candidates = events.candidateControls();
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[1].object, &covered);
    // The candidates come without a verdict on reach, so each is tested here by itself and must
    // agree with the full list above.
    EXPECT_TRUE(events.reaches(candidates[0]));
    EXPECT_FALSE(events.reaches(candidates[1]));
}

} // namespace
} // namespace wg
