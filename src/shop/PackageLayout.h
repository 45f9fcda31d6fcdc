#pragma once
// How a package lays out its content lines: a cell and the detail popup share the content area among the lines
// of the rows the package lists, pull few lines together and scale their icons by how many there are; the number
// of a package's picture also picks the colour of its outline.
#include "engine/core/Math.h"

#include <cstddef>
#include <optional>

namespace shop {

struct PackageLayout {
    float lineHeight = 0;
    std::optional<float> spacing; // none: the template's spacing stays
    float iconScale = 1;
};

// The layout of a package cell with `rows` listed rows in a content area `contentHeight` high.
PackageLayout packageCellLayout(std::size_t rows, float contentHeight);
// The same for the detail popup, which keeps its lines apart once there are more than a few.
PackageLayout packagePopupLayout(std::size_t rows, float contentHeight);
// The outline colour of package picture `picture`; none for a number without one (the template's stays).
std::optional<wg::Color> packageOutline(int picture);

} // namespace shop
