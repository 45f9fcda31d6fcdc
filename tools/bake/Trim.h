#pragma once
// The part of a rendered sprite that an atlas needs to hold: the box of its visible pixels with a ring of
// transparent ones around it, so that filtering at the box's edge reads what it read on the whole rectangle.

#include "Png.h"

namespace wg::bake {

// A box within an image, in its pixels from the top left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PixelBox&) const = default;
};

// The box of the pixels with any alpha, grown by `margin` and kept within the image; a 1x1 box at the top left
// when nothing shows.
PixelBox visibleBox(const Image& image, int margin);

Image crop(const Image& image, const PixelBox& box);

} // namespace wg::bake
