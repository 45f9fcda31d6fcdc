/*
 * Scans the alpha bytes for the smallest box of showing pixels, and copies such a box out row by
 * row.
 */
#include "Trim.h"

#include <algorithm>
#include <cstring>

namespace wg::bake {

PixelBox visibleBox(const Image& image, int margin) {
    int left = image.w, top = image.h, right = -1, bottom = -1;
    for (int y = 0; y < image.h; ++y)
        for (int x = 0; x < image.w; ++x) {
            if (image.at(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return {0, 0, std::min(image.w, 1), std::min(image.h, 1)};
    left = std::max(0, left - margin);
    top = std::max(0, top - margin);
    // In an image 10 wide, pixels in columns 3 to 8 with a margin of 2 give columns 1 to 9, a box
    // 9 wide.
    right = std::min(image.w - 1, right + margin);
    bottom = std::min(image.h - 1, bottom + margin);
    return {left, top, right - left + 1, bottom - top + 1};
}

// The box must lie within the image, as the row copies clamp nothing.
Image crop(const Image& image, const PixelBox& box) {
    Image out(box.w, box.h);
    for (int y = 0; y < box.h; ++y)
        std::memcpy(out.at(0, y), image.at(box.x, box.y + y), static_cast<size_t>(box.w) * 4);
    return out;
}

} // namespace wg::bake
