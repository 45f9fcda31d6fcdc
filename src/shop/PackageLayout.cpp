#include "shop/PackageLayout.h"

#include <algorithm>
#include <array>

namespace shop {
namespace {

constexpr float kTallestLine = 32;
constexpr float kLineGap = 2;        // taken from each line's share of the area
constexpr float kCloseSpacing = -50; // few lines stand together in the middle of the area
constexpr std::size_t kFewRows = 3;  // up to this many lines count as few
constexpr std::size_t kManyRows = 6; // from this many on the cell's icons shrink
constexpr float kCellFewIcons = 1.2f, kCellManyIcons = 0.8f, kPopupFewIcons = 1.1f;

constexpr std::array<wg::Color, 4> kOutlines = {
    wg::Color{0.24313726f, 1, 0.24705882f, 1},
    wg::Color{0, 0.7921569f, 1, 1},
    wg::Color{0.8627451f, 0, 1, 1},
    wg::Color{1, 1, 0.24705882f, 1},
};

// A package lists at least one row; an empty list is laid out as one line rather than divided by nothing.
float share(std::size_t rows, float contentHeight) {
    return contentHeight / static_cast<float>(std::max<std::size_t>(rows, 1)) - kLineGap;
}

} // namespace

PackageLayout packageCellLayout(std::size_t rows, float contentHeight) {
    PackageLayout layout;
    layout.lineHeight = share(rows, contentHeight);
    if (layout.lineHeight > kTallestLine) {
        layout.lineHeight = kTallestLine;
        layout.spacing = kCloseSpacing;
    }
    layout.iconScale = rows <= kFewRows ? kCellFewIcons : rows < kManyRows ? 1.0f : kCellManyIcons;
    return layout;
}

PackageLayout packagePopupLayout(std::size_t rows, float contentHeight) {
    PackageLayout layout;
    layout.lineHeight = std::min(share(rows, contentHeight), kTallestLine);
    const bool few = rows <= kFewRows;
    layout.spacing = few ? kCloseSpacing : 0.0f;
    layout.iconScale = few ? kPopupFewIcons : 1.0f;
    return layout;
}

std::optional<wg::Color> packageOutline(int picture) {
    if (picture < 0 || static_cast<std::size_t>(picture) >= kOutlines.size()) return std::nullopt;
    return kOutlines[static_cast<std::size_t>(picture)];
}

} // namespace shop
