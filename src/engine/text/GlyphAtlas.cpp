#include "engine/text/GlyphAtlas.h"

#include "engine/core/Check.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <string>

namespace wg {

namespace {
// Empty pixels around every glyph, so that linear filtering never reads a neighbour.
constexpr int kGlyphGap = 2;
constexpr int kAlpha = 3; // the byte of a pixel that holds its alpha
constexpr int kBytesPerPixel = 4;
constexpr uint8_t kWhite = 255;
} // namespace

// The newest shelf is always the lowest, so it may grow taller while there is room below it.
bool GlyphAtlas::fitsShelf(const Page& page, int width, int height) const {
    return page.cursorX + width + kGlyphGap <= _size &&
           page.shelfY + std::max(page.shelfHeight, height) + kGlyphGap <= _size;
}

bool GlyphAtlas::openShelf(Page& page, int height) const {
    int next = page.shelfY + page.shelfHeight + kGlyphGap;
    if (next + height + kGlyphGap > _size) return false;
    page.shelfY = next;
    page.shelfHeight = 0;
    page.cursorX = kGlyphGap;
    return true;
}

GlyphAtlas::Page& GlyphAtlas::newPage() {
    Page& page = _pages.emplace_back();
    page.image = Pixels(_size, _size);
    // White everywhere, so that filtering at a glyph's edge blends towards white and not towards black.
    for (size_t i = 0; i < page.image.rgba.size(); i += kBytesPerPixel) std::fill_n(&page.image.rgba[i], 3, kWhite);
    page.shelfY = kGlyphGap;
    page.cursorX = kGlyphGap;
    return page;
}

GlyphAtlas::Placement GlyphAtlas::add(int width, int height, const uint8_t* coverage, int pitch) {
    WG_CHECK(width + 2 * kGlyphGap <= _size && height + 2 * kGlyphGap <= _size,
             "a glyph of " + std::to_string(width) + "x" + std::to_string(height) + " px is larger than a page");
    if (_pages.empty()) newPage();
    if (!fitsShelf(_pages.back(), width, height) && !openShelf(_pages.back(), height)) newPage();
    Page& page = _pages.back();
    Placement at{static_cast<int>(_pages.size()) - 1, page.cursorX, page.shelfY};
    for (int row = 0; row < height; ++row) {
        uint8_t* dst = page.image.pixel(at.x, at.y + row);
        for (int col = 0; col < width; ++col) dst[col * kBytesPerPixel + kAlpha] = coverage[row * pitch + col];
    }
    page.cursorX += width + kGlyphGap;
    page.shelfHeight = std::max(page.shelfHeight, height);
    page.changed = true;
    return at;
}

Rect GlyphAtlas::uv(const Placement& at, int width, int height) const {
    float size = static_cast<float>(_size);
    return {at.x / size, at.y / size, width / size, height / size};
}

void GlyphAtlas::upload(Renderer& renderer) {
    for (Page& page : _pages) {
        if (!page.changed) continue;
        if (page.texture)
            renderer.updateTexture(page.texture, page.image);
        else
            page.texture = renderer.createTexture(page.image);
        page.changed = false;
    }
}

void GlyphAtlas::forgetTextures() {
    for (Page& page : _pages) {
        page.texture = nullptr;
        page.changed = true;
    }
}

} // namespace wg
