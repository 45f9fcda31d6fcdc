#pragma once
// Straight (not premultiplied) RGBA images and their PNG encoding.

#include <cstdint>
#include <string>
#include <vector>

namespace wg::bake {

struct Image {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> rgba; // row by row, 4 bytes a pixel

    Image() = default;
    Image(int width, int height) : w(width), h(height), rgba(static_cast<size_t>(width) * height * 4, 0) {}
    uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

// Copies src into dst at (x, y) and repeats its outermost rows and columns `extrude` pixels outward,
// so that filtering at a sprite's edge never reads a neighbour.
void blitExtruded(Image& dst, const Image& src, int x, int y, int extrude);

// Gives fully transparent pixels next to visible ones the colour of those neighbours, so that
// filtering blends toward the sprite's own colour rather than black.
void bleedColour(Image& image);

bool writePng(const std::string& path, const Image& image);

} // namespace wg::bake
