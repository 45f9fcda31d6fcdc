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

// A shelf takes glyphs as tall as it or a little shorter; a glyph that would leave more of it empty opens a shelf
// of its own height.
bool suits(int shelfHeight, int height) { return height <= shelfHeight && shelfHeight - height <= shelfHeight / 4 + 2; }

} // namespace

GlyphAtlas::Placement GlyphAtlas::place(int width, int height) {
    int bestPage = -1;
    Shelf* best = nullptr;
    for (size_t p = 0; p < _pages.size(); ++p)
        for (Shelf& shelf : _pages[p].shelves)
            if (suits(shelf.height, height) && shelf.cursorX + width + kGlyphGap <= _size &&
                (!best || shelf.height < best->height)) {
                best = &shelf;
                bestPage = static_cast<int>(p);
            }
    if (!best) {
        auto room = std::find_if(_pages.begin(), _pages.end(),
                                 [&](const Page& page) { return page.bottom + height + kGlyphGap <= _size; });
        Page& page = room != _pages.end() ? *room : newPage();
        bestPage = static_cast<int>(&page - _pages.data());
        best = &page.shelves.emplace_back(Shelf{page.bottom, height, kGlyphGap});
        page.bottom += height + kGlyphGap;
    }
    Placement at{bestPage, best->cursorX, best->y};
    best->cursorX += width + kGlyphGap;
    return at;
}

GlyphAtlas::Page& GlyphAtlas::newPage() {
    Page& page = _pages.emplace_back();
    page.image = Pixels(_size, _size);
    // White everywhere, so that filtering at a glyph's edge blends towards white and not towards black.
    for (size_t i = 0; i < page.image.rgba.size(); i += kBytesPerPixel) std::fill_n(&page.image.rgba[i], 3, kWhite);
    page.bottom = kGlyphGap;
    return page;
}

GlyphAtlas::Placement GlyphAtlas::add(int width, int height, const uint8_t* coverage, int pitch) {
    WG_CHECK(width + 2 * kGlyphGap <= _size && height + 2 * kGlyphGap <= _size,
             "a glyph of " + std::to_string(width) + "x" + std::to_string(height) + " px is larger than a page");
    Placement at = place(width, height);
    Page& page = _pages[at.page];
    for (int row = 0; row < height; ++row) {
        uint8_t* dst = page.image.pixel(at.x, at.y + row);
        for (int col = 0; col < width; ++col) dst[col * kBytesPerPixel + kAlpha] = coverage[row * pitch + col];
    }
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
