#pragma once
// The pages that hold rasterised glyphs: square RGBA pictures filled shelf by shelf, kept in memory and sent to the
// renderer again only when they changed. A glyph goes on the lowest shelf that is tall enough for it without
// wasting much of its height, on any page, so that a title's large letters and a label's small ones keep shelves
// of their own instead of the small ones leaving most of a tall shelf empty. Glyphs are white with their coverage in
// alpha, so that the vertex colour tints them.
#include "engine/core/Math.h"
#include "engine/render/Draw.h"
#include "engine/render/Pixels.h"

#include <cstdint>
#include <vector>

namespace wg {

class Renderer;

class GlyphAtlas {
public:
    static constexpr int kDefaultPageSize = 1024;

    struct Placement {
        int page = -1;
        int x = 0, y = 0; // the top left pixel of the glyph in its page
    };

    explicit GlyphAtlas(int pageSize = kDefaultPageSize) : _size(pageSize) {}

    // Copies a `width` x `height` coverage bitmap (one byte a pixel, rows `pitch` bytes apart) into a page.
    Placement add(int width, int height, const uint8_t* coverage, int pitch);
    // The uv rectangle (0..1, top left corner and size) of a placed glyph.
    Rect uv(const Placement& at, int width, int height) const;

    // Sends the pages that changed to `renderer`; each gets its texture on its first upload.
    void upload(Renderer& renderer);
    // Forgets the textures (their renderer frees them); the pixels stay and go to the next renderer.
    void forgetTextures();
    TextureRef texture(int page) const { return _pages[page].texture; }
    int pageCount() const { return static_cast<int>(_pages.size()); }
    int pageSize() const { return _size; }
    const Pixels& pixels(int page) const { return _pages[page].image; }

private:
    struct Shelf {
        int y = 0, height = 0, cursorX = 0;
    };
    struct Page {
        Pixels image;
        TextureRef texture = nullptr;
        std::vector<Shelf> shelves;
        int bottom = 0; // the first row below every shelf
        bool changed = true;
    };
    Placement place(int width, int height);
    Page& newPage();

    int _size;
    std::vector<Page> _pages;
};

} // namespace wg
