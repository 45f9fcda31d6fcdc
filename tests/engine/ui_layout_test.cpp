// Interface layout: anchored rectangles nested in their parents (anchors, pivots, margins, scale), and the layout
// groups and size fitters that place children.
#include "engine/scene/Template.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "ui_fixture.h"

namespace wg {
namespace {

using UiLayoutTest = UiTest;

// One row of the anchor table: the template text for a panel and an optional child, and where the
// measured rectangle must end up.
struct AnchorCase {
    const char* label;
    const char* panel; // the "rect" of a panel on the canvas
    const char* child; // the "rect" of X inside it; empty: X is the panel
    float panelScale;
    Rect want; // X on the canvas
};

TEST_F(UiLayoutTest, AnchoredRectanglesNestInTheirParents) {
    // The canvas measures 1280 by 720. Margins run left, bottom, right, top, so the stretched
    // panel is 1280 - 10 - 30 = 1240 wide and 720 - 20 - 40 = 660 high. Along a stretched axis the
    // size is added to the parent's: 400 - 20 = 380, centred from x 30. In the scaled case the
    // panel covers 440 to 840 across, and the margin of 10 counts double, so the child starts at
    // 460 and is 360 wide.
    const AnchorCase cases[] = {
        {"centred, moved", R"({"anchor": "center", "pos": [10, 0], "size": [100, 50]})", "", 1, {600, 335, 100, 50}},
        {"stretched with margins", R"({"anchor": "stretch", "margin": [10, 20, 30, 40]})", "", 1, {10, 20, 1240, 660}},
        {"a corner of a corner",
         R"({"anchor": "top-left", "pos": [20, -20], "size": [400, 200]})",
         R"({"anchor": "bottom-right", "size": [50, 50]})",
         1,
         {370, 500, 50, 50}},
        {"stretched along the top",
         R"({"anchor": "top-left", "pos": [20, -20], "size": [400, 200]})",
         R"({"anchor": "stretch-top", "size": [-20, 30], "pos": [0, -5]})",
         1,
         {30, 665, 380, 30}},
        {"explicit anchors beat the preset",
         R"({"anchor": "stretch", "anchorMax": [0.5, 1]})",
         "",
         1,
         {0, 0, 640, 720}},
        {"inside a scaled parent",
         R"({"anchor": "center", "size": [200, 200]})",
         R"({"anchor": "stretch", "margin": [10, 10, 10, 10]})",
         2,
         {460, 180, 360, 360}},
    };
    for (const AnchorCase& c : cases) {
        // An empty child text adds no children, and the panel itself is measured below.
        std::string child = *c.child ? std::string(R"(, "children": [{"name": "X", "rect": )") + c.child + "}]" : "";
        std::string json = std::string(R"({"name": "Panel", "rect": )") + c.panel + child + "}";
        // Each turn registers its template under the same name, so the newest text must be the one
        // that is instantiated.
        Templates::add("test/panel", json, "panel.json");
        Object& panel = Templates::instantiate(world, "test/panel", &canvas);
        // The scale is set after the template is built, and the rectangle read next must already
        // include it, with no frame in between.
        panel.setLocalScale({c.panelScale, c.panelScale});
        Object& x = *c.child ? *panel.find("X") : panel;
        expectRect(x.rect()->rect(), c.want, c.label);
        // The panel goes before the next case starts, so cases do not pile up on the canvas.
        panel.destroy();
        frames(1);
    }
}

TEST_F(UiLayoutTest, AColumnFitsItsContentAndStretchesItsChildren) {
    Object& column = box("Column", canvas, {100, 100, 300, 10}, false);
    auto& group = column.addComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, unlike the margins of a template.
    group.setPadding(10, 20, 5, 15);
    group.setSpacing(4);
    // The group sets both sizes of its children. Only the width expands to fill the column; the
    // height stays at what each child prefers.
    group.setControl(true, true);
    group.setExpand(true, false);
    column.addComponent<ContentSizeFitter>().setFit(ContentSizeFitter::Fit::Unconstrained,
                                                    ContentSizeFitter::Fit::Preferred);
    Object& a = box("A", column, {0, 0, 10, 10});
    a.addComponent<LayoutElement>().setPreferredSize({-1, 50});
    Object& skipped = box("Skipped", column, {0, 0, 10, 10});
    skipped.addComponent<LayoutElement>().setIgnoreLayout(true);
    Object& b = box("B", column, {0, 0, 10, 10});
    b.addComponent<LayoutElement>().setPreferredSize({-1, 30});
    // An inactive child takes neither room nor spacing, as the total of 104 shows.
    box("Hidden", column, {0, 0, 10, 10}).setActive(false);

    // The point lies in A only after the layout has run; before that, A is a 10 by 10 box at the
    // column's corner.
    Object* hit = events.hitTest({200, 180}); // runs the layout first
    EXPECT_EQ(hit, &a);
    // 5 + 50 + 4 + 30 + 15, grown downwards from where its top was
    expectRect(column.rect()->rect(), {100, 100, 300, 104}, "column");
    // The column's top is at 100 + 104 = 204, so A spans 199 down to 149 and B, after the gap of
    // 4, 145 down to 115. Both are 300 - 10 - 20 = 270 wide.
    expectRect(a.rect()->rect(), {110, 149, 270, 50}, "A");
    expectRect(b.rect()->rect(), {110, 115, 270, 30}, "B");
    // The ignored child keeps its own place and size at the column's lower left corner.
    expectRect(skipped.rect()->rect(), {100, 100, 10, 10}, "ignored");
}

TEST_F(UiLayoutTest, RowsAndGridsAlignTheirChildren) {
    Object& row = box("Row", canvas, {0, 0, 300, 100}, false);
    // Control is not switched on here, so the children keep their own sizes and only their places
    // change.
    row.addComponent<HorizontalLayoutGroup>().setSpacing(10);
    Object& r1 = box("R1", row, {0, 0, 50, 20});
    Object& r2 = box("R2", row, {0, 0, 70, 40});

    Templates::add("test/mid", R"({"rect": {"anchor": "bottom-left", "pos": [0, 200], "size": [300, 100]},
        "components": [{"type": "HorizontalLayoutGroup", "childAlignment": "middle-center", "spacing": 10}]})",
                   "mid.json");
    Object& mid = Templates::instantiate(world, "test/mid", &canvas);
    Object& m1 = box("M1", mid, {0, 0, 50, 20});
    Object& m2 = box("M2", mid, {0, 0, 70, 40});

    Object& grid = box("Grid", canvas, {400, 0, 320, 300}, false);
    auto& g = grid.addComponent<GridLayoutGroup>();
    g.setCellSize({100, 50});
    g.setSpacing({10, 5});
    g.setConstraint(GridLayoutGroup::Constraint::FixedColumns, 2);
    g.setPadding(10, 10, 10, 10);
    std::vector<Object*> cells;
    // The cells start at 1 by 1, so the 100 by 50 checked below can only come from the grid.
    for (int i = 0; i < 5; ++i) cells.push_back(&box("C" + std::to_string(i), grid, {0, 0, 1, 1}));

    // No frame or hit test has run yet, so the layout is asked for directly before the rectangles
    // are read.
    Layout::runNow(world);
    // Upper left by default: from the left, their tops at the row's top.
    expectRect(r1.rect()->rect(), {0, 80, 50, 20}, "R1");
    expectRect(r2.rect()->rect(), {60, 60, 70, 40}, "R2");
    // Centred: 130 wide in 300, each centred on the row's middle.
    expectRect(m1.rect()->rect(), {85, 240, 50, 20}, "M1");
    // The free width is 300 - 130 = 170, half of it on each side, so M1 starts at 85 and M2 at 85
    // + 50 + 10 = 145.
    expectRect(m2.rect()->rect(), {145, 230, 70, 40}, "M2");
    // Two columns, row by row from the top.
    expectRect(cells[0]->rect()->rect(), {410, 240, 100, 50}, "C0");
    expectRect(cells[1]->rect()->rect(), {520, 240, 100, 50}, "C1");
    // The fifth cell opens the third row, two steps of 50 + 5 below the first: 240 - 110 = 130.
    expectRect(cells[4]->rect()->rect(), {410, 130, 100, 50}, "C4");
}

} // namespace
} // namespace wg
