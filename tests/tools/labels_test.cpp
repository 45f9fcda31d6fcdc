/*
 * Builds labels on a test canvas and checks which of them labelFaults reports. Each fault is a
 * line that starts with the label's path under the canvas, so the tests compare texts. A label
 * counts only where it shows, so empty ones that are inactive or off the canvas must stay silent.
 */
#include "engine/ui/Text.h"
#include "engine/ui_fixture.h"
#include "playtest/Labels.h"

#include <gtest/gtest.h>

namespace wg {
namespace {

struct LabelCheck : UiTest {
    Text& label(const std::string& name, Rect at, std::string words) {
        Text& text = box(name, canvas, at, false).addComponent<Text>();
        text.setSize(24);
        text.setText(std::move(words));
        return text;
    }
};

TEST_F(LabelCheck, FindsEmptyAndOverflowingLabelsOnlyWhereTheyShow) {
    label("Fits", {0, 0, 400, 40}, "Fits well");
    label("Empty", {0, 50, 400, 40}, "");
    label("Long", {0, 100, 60, 40}, "Far too many words for so narrow a box");
    // Empty as well, so only its inactive object keeps it out of the list.
    label("Hidden", {0, 150, 60, 40}, "").object().setActive(false);
    label("BelowTheEdge", {0, -100, 60, 40}, ""); // waits off screen to slide in
    Text& wrapped = label("Wrapped", {0, 200, 120, 200}, "Words that wrap onto lines");
    wrapped.style().wrap = true;
    std::vector<std::string> faults = playtest::labelFaults(world);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "Canvas/Empty is empty: \"\"");
    EXPECT_TRUE(faults[1].starts_with("Canvas/Long overflows")) << faults[1];
}

TEST_F(LabelCheck, ReportsATextIdWithNoText) {
    Text& text = label("Raw", {0, 0, 400, 40}, "");
    text.setTextId("UI_No_Such_Text");
    std::vector<std::string> faults = playtest::labelFaults(world);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].starts_with("Canvas/Raw ")) << faults[0];
}

} // namespace
} // namespace wg
