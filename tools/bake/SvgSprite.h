#pragma once
// Reads one drawing's size, viewBox, pivot and nine-slice borders, and renders it with librsvg.

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "Png.h"

namespace wg::bake {

// What is wrong with a drawing, in words for its author.
struct SvgError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SpriteInfo {
    float width = 0; // canvas pixels
    float height = 0;
    float boxX = 0, boxY = 0, boxW = 0, boxH = 0; // the viewBox, in drawing units
    std::optional<std::array<float, 4>> slice;    // l t r b, canvas pixels

    // The pivot is the drawing's origin, as a share of the size from the left and from the bottom.
    float pivotX() const { return -boxX / boxW; }
    float pivotY() const { return (boxY + boxH) / boxH; }
};

struct RenderedSprite {
    SpriteInfo info;
    Image image;
};

// Throws SvgError when the drawing cannot be parsed or lacks what an atlas needs.
RenderedSprite renderSprite(const std::string& svgText, float scale);

} // namespace wg::bake
