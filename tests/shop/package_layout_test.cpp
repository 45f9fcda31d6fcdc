// The layout of a package's content lines in its cell and in its detail popup, and the outline colour of its
// picture.
#include "shop/PackageLayout.h"

#include <cmath>
#include <gtest/gtest.h>

namespace shop {
namespace {

TEST(PackageLayout, LinesShareTheAreaAndFewStandTogether) {
    struct Case {
        std::size_t rows;
        float area;
        PackageLayout cell, popup;
    };
    const Case cases[] = {
        // Two lines would take 48 each: both stop at 32 and move together.
        {2, 100, {32, -50, 1.2f}, {32, -50, 1.1f}},
        {3, 300, {32, -50, 1.2f}, {32, -50, 1.1f}},
        // Four in a tall area: the cell pulls them together, the popup keeps them apart.
        {4, 400, {32, -50, 1.0f}, {32, 0, 1.0f}},
        // Five in 100: each gets 18 and the cell keeps the template's spacing.
        {5, 100, {18, std::nullopt, 1.0f}, {18, 0, 1.0f}},
        {6, 100, {100.0f / 6 - 2, std::nullopt, 0.8f}, {100.0f / 6 - 2, 0, 1.0f}},
        // A package that lists nothing is laid out as one line, not divided by zero.
        {0, 100, {32, -50, 1.2f}, {32, -50, 1.1f}},
    };
    for (const Case& c : cases) {
        const PackageLayout cell = packageCellLayout(c.rows, c.area), popup = packagePopupLayout(c.rows, c.area);
        EXPECT_FLOAT_EQ(cell.lineHeight, c.cell.lineHeight) << c.rows;
        EXPECT_EQ(cell.spacing, c.cell.spacing) << c.rows;
        EXPECT_FLOAT_EQ(cell.iconScale, c.cell.iconScale) << c.rows;
        EXPECT_FLOAT_EQ(popup.lineHeight, c.popup.lineHeight) << c.rows;
        EXPECT_EQ(popup.spacing, c.popup.spacing) << c.rows;
        EXPECT_FLOAT_EQ(popup.iconScale, c.popup.iconScale) << c.rows;
    }
}

TEST(PackageLayout, EachPictureHasItsOutlineAndOthersKeepTheTemplates) {
    const std::optional<wg::Color> purple = packageOutline(2);
    ASSERT_TRUE(purple);
    EXPECT_EQ(std::lround(purple->r * 255), 220);
    EXPECT_EQ(std::lround(purple->g * 255), 0);
    EXPECT_EQ(std::lround(purple->b * 255), 255);
    EXPECT_TRUE(packageOutline(0) && packageOutline(3));
    EXPECT_FALSE(packageOutline(7));
    EXPECT_FALSE(packageOutline(-1));
}

} // namespace
} // namespace shop
