// The controls' own rules: toggle groups, sliders, the glide and spring of a scroll view, input fields, and what
// the interface pass draws.
#include "TempFolder.h"
#include "engine/render/Atlas.h"
#include "engine/render/Draw.h"
#include "engine/render/Pixels.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIRenderer.h"
#include "ui_fixture.h"

#include <cmath>
#include <fstream>

namespace wg {
namespace {

using UiControlsTest = UiTest;

TEST_F(UiControlsTest, AToggleGroupKeepsOneToggleOn) {
    Object& bar = world.createObject("Tabs", &canvas);
    auto& group = bar.addComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<bool> changes;
    for (int i = 0; i < 3; ++i) {
        Object& tab = box("Tab" + std::to_string(i), bar, {100.0f * static_cast<float>(i), 0, 90, 90});
        Toggle& toggle = tab.addComponent<Toggle>();
        toggle.setGroup(&group);
        toggle.onValueChanged.add(nullptr, [&changes](const ActionArg& on) { changes.push_back(std::get<bool>(on)); });
        tabs.push_back(&toggle);
    }
    frames(1); // the group lights its first toggle when none is lit
    EXPECT_TRUE(tabs[0]->isOn());
    auto states = [&] { return std::vector<bool>{tabs[0]->isOn(), tabs[1]->isOn(), tabs[2]->isOn()}; };
    tap({150, 50});
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    tap({150, 50}); // the lit tab stays lit
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    tabs[2]->setIsOn(true);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    group.setAllowSwitchOff(true);
    tap({250, 50});
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    // Each time the old one goes off before the new one says it is on.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(UiControlsTest, ASliderTakesItsValueFromWhereItIsPressedAndDragged) {
    Templates::add("test/slider",
                   R"({"name": "Slider", "rect": {"anchor": "bottom-left", "pos": [100, 100], "size": [200, 20]},
        "components": [{"type": "Image"},
                       {"type": "Slider", "min": 0, "max": 10, "wholeNumbers": true, "fillRect": "FillArea/Fill"}],
        "children": [{"name": "FillArea", "rect": {"anchor": "stretch"},
                      "children": [{"name": "Fill", "rect": {"anchor": "stretch"}, "components": [{"type": "Image"}]}]}]})",
                   "slider.json");
    Object& root = Templates::instantiate(world, "test/slider", &canvas);
    Object& fill = *root.find("FillArea/Fill");
    Slider& slider = *root.getComponent<Slider>();
    std::vector<float> values;
    slider.onValueChanged.add(nullptr, [&](const ActionArg& v) { values.push_back(std::get<float>(v)); });
    expectRect(fill.rect()->rect(), {100, 100, 0, 20}, "empty at 0");

    events.pointerDown({150, 110}); // a quarter: 2.5, rounded half to even
    EXPECT_EQ(slider.value(), 2);
    events.pointerMove({260, 110});
    events.pointerMove({300, 110});
    events.pointerMove({500, 110}); // past the end
    events.pointerUp({500, 110});
    EXPECT_EQ(values, (std::vector<float>{2, 8, 10}));
    EXPECT_FLOAT_EQ(fill.rect()->anchorMax().x, 1);
    slider.setValue(3.4f);
    frames(30); // the pressed slider has sprung back up
    expectRect(fill.rect()->rect(), {100, 100, 60, 20}, "the fill follows the value");
}

struct UiScrollTest : UiTest {
    Object& view = box("View", canvas, {100, 100, 300, 300});
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    RectTransform& content = makeContent();
    RectTransform& makeContent() {
        auto& rect = box("Content", view, {0, 0, 0, 0}, false).addComponent<RectTransform>();
        rect.applyPreset(AnchorPreset::StretchTop);
        rect.setSizeDelta({0, 1200});
        scroll.setContent(&rect);
        return rect;
    }
    // How far the content lies outside where it may rest (0 when inside): its top below the view's top, or its
    // bottom above the view's bottom.
    float outside() const {
        Rect c = content.rect(), v = view.rect()->rect();
        return std::max({0.0f, (v.y + v.h) - (c.y + c.h), c.y - v.y});
    }
};

TEST_F(UiScrollTest, AFlickGlidesAndComesToRestInsideTheBounds) {
    frames(1);
    drag({250, 150}, {250, 350}, 4); // 50 px a frame: a fast flick upwards
    EXPECT_GT(scroll.velocity().y, 1000);
    float released = content.anchoredPosition().y;
    frames(30);
    EXPECT_GT(content.anchoredPosition().y, released + 100) << "it glides on";
    frames(600);
    EXPECT_EQ(scroll.velocity().y, 0);
    EXPECT_LE(outside(), 0.01f);
    EXPECT_GE(content.anchoredPosition().y, 0);
    EXPECT_LE(content.anchoredPosition().y, 900.01f);
}

TEST_F(UiScrollTest, APullPastTheEndStretchesAndSpringsBack) {
    frames(1);
    drag({250, 350}, {250, 150}, 10); // down by 200 px at the top: past the end
    float pulled = -content.anchoredPosition().y;
    EXPECT_GT(pulled, 0);
    EXPECT_LT(pulled, 150) << "the elastic gives less than the pull";
    frames(120);
    EXPECT_NEAR(content.anchoredPosition().y, 0, 0.01f);
    EXPECT_NEAR(scroll.normalizedPosition().y, 1, 1e-4) << "back at the top";
    events.pointerMove({250, 250});
    events.wheel({0, -3}); // towards the user: further down the list
    EXPECT_NEAR(content.anchoredPosition().y, 120, 1e-3);
    scroll.setNormalizedPosition({0, 0});
    EXPECT_NEAR(content.anchoredPosition().y, 900, 1e-3);
}

TEST_F(UiControlsTest, AnInputFieldFiltersWhatIsTypedAndEndsOnEnter) {
    Templates::add("test/field", R"({"name": "Amount", "rect": {"anchor": "bottom-left", "size": [200, 50]},
        "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Label", "placeholder": "Hint",
                        "contentType": "integer", "characterLimit": 4}],
        "children": [{"name": "Label", "rect": {"anchor": "stretch"}, "components": [{"type": "Text"}]},
                     {"name": "Hint", "rect": {"anchor": "stretch"}}]})",
                   "field.json");
    Object& amount = Templates::instantiate(world, "test/field", &canvas);
    InputField& field = *amount.getComponent<InputField>();
    Text& label = *amount.find("Label")->getComponent<Text>();
    Object& hint = *amount.find("Hint");
    EXPECT_TRUE(hint.activeSelf()) << "the placeholder shows while the field is empty";
    std::vector<std::string> ended;
    field.onEndEdit.add(nullptr, [&](const ActionArg& text) { ended.push_back(std::get<std::string>(text)); });
    events.textInput("5");
    EXPECT_EQ(field.text(), "") << "not selected: nothing goes in";
    tap({100, 25});
    EXPECT_TRUE(field.editing());
    EXPECT_TRUE(events.wantsTextInput());
    events.textInput("-1a2");
    events.textInput("3-45");
    EXPECT_EQ(field.text(), "-123");
    EXPECT_EQ(label.text(), "-123");
    EXPECT_FALSE(hint.activeSelf());
    events.key(Key::Backspace);
    int backs = 0;
    events.backPressed.add(nullptr, [&] { ++backs; });
    events.key(Key::Escape); // closes the edit, not the screen
    EXPECT_EQ(backs, 0);
    EXPECT_FALSE(field.editing());
    EXPECT_EQ(events.selected(), nullptr);
    EXPECT_EQ(ended, (std::vector<std::string>{"-12"}));
    field.setContentType(InputField::ContentType::Standard);
    field.setCharacterLimit(3);
    field.setText("가나다라");
    EXPECT_EQ(field.text(), "가나다") << "the limit counts characters, not bytes";
    tap({100, 25});
    events.key(Key::Backspace);
    events.key(Key::Enter);
    EXPECT_EQ(ended, (std::vector<std::string>{"-12", "가나"}));
}

float area(const std::vector<Vertex>& v, size_t first, size_t count) {
    float sum = 0;
    for (size_t i = first; i + 2 < first + count; i += 3) {
        Vec2 a = v[i].pos, b = v[i + 1].pos, c = v[i + 2].pos;
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

TEST_F(UiControlsTest, TheInterfacePassDrawsInTreeOrderWithAlphaMasksAndFills) {
    Object& faded = box("Faded", canvas, {0, 0, 100, 100});
    faded.addComponent<CanvasGroup>().setAlpha(0.5f);
    faded.getComponent<Image>()->setColor(Color::white().withAlpha(0.5f));
    Object& masked = box("Masked", faded, {0, 0, 50, 50}, false);
    masked.addComponent<RectMask>();
    box("Inside", masked, {10, 10, 200, 200});
    box("Hidden", canvas, {0, 0, 10, 10}).setActive(false);
    Object& clock = box("Clock", canvas, {500, 500, 80, 40});
    clock.getComponent<Image>()->setFill(Image::FillMethod::Radial360, 2); // from the top, clockwise

    struct FillCase {
        float amount;
    };
    for (FillCase c : {FillCase{0.125f}, FillCase{0.25f}, FillCase{0.5f}, FillCase{0.875f}, FillCase{1}}) {
        clock.getComponent<Image>()->setFillAmount(c.amount);
        DrawList list;
        UIRenderer::draw(world, list);
        ASSERT_EQ(list.batches().size(), 3u) << "faded, the clipped child, the clock";
        EXPECT_FLOAT_EQ(list.vertices()[0].color.a, 0.25f) << "the group's alpha multiplies the colour's";
        EXPECT_TRUE(list.batches()[1].clipped);
        expectRect(list.batches()[1].clip, {0, 0, 50, 50}, "the mask's rectangle");
        const auto& b = list.batches()[2];
        // Multiples of an eighth end on a corner or an edge's middle, where the fill's area is exactly its share.
        EXPECT_NEAR(area(list.vertices(), b.first, b.count), c.amount * 80 * 40, 0.05f) << c.amount;
    }
}

// A clock face over a trimmed sprite, whose page holds only the middle half of its width: the fill is cut to that
// half, and each point takes the texel of its place in the whole sprite.
TEST_F(UiControlsTest, AFillOverATrimmedSpriteCoversOnlyItsDrawnPart) {
    test::TempFolder folder;
    std::filesystem::create_directories(folder / "atlases");
    ASSERT_TRUE(writePng(folder / "atlases" / "t-0.png", Pixels(16, 16)));
    std::ofstream(folder / "atlases" / "index.json") << R"({"atlases": ["t"]})";
    std::ofstream(folder / "atlases" / "t.json") << R"({"pages": ["t-0.png"], "sprites": {
        "t/shade": {"page": 0, "x": 4, "y": 0, "w": 4, "h": 8, "size": [80, 40], "pivot": [0, 0],
                    "trim": [2, 0, 8, 8]}}})";
    Atlases::loadIndex(folder.path());
    Object& clock = box("Clock", canvas, {500, 500, 80, 40});
    Image& image = *clock.getComponent<Image>();
    image.setSprite("t/shade");
    image.setFill(Image::FillMethod::Radial360, 2); // from the top, clockwise
    struct Case {
        float amount, share; // the share of the whole rectangle that shows
    };
    // From the top clockwise, an eighth is the triangle to the top right corner, a quarter the upper right
    // quadrant, a half the right half; within the columns from 1/4 to 3/4 of the width.
    for (Case c : {Case{0.125f, 0.09375f}, Case{0.25f, 0.125f}, Case{0.5f, 0.25f}, Case{1, 0.5f}}) {
        image.setFillAmount(c.amount);
        DrawList list;
        UIRenderer::draw(world, list);
        const auto& v = list.vertices();
        EXPECT_NEAR(area(v, 0, v.size()), c.share * 80 * 40, 0.05f) << c.amount;
        for (const Vertex& p : v) {
            float u = (p.pos.x - 500) / 80, w = (p.pos.y - 500) / 40; // shares of the whole rectangle
            EXPECT_TRUE(u >= 0.25f - 1e-5f && u <= 0.75f + 1e-5f) << c.amount << ": " << u;
            EXPECT_NEAR(p.uv.x, (4 + (u - 0.25f) * 8) / 16, 1e-5f) << "the texel of its place";
            EXPECT_NEAR(p.uv.y, (1 - w) * 8 / 16, 1e-5f);
        }
    }
    Atlases::clear();
}

} // namespace
} // namespace wg
