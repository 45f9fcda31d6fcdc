#pragma once
// The game's one typeface, at whole pixel sizes: metrics for layout (which need no window) and glyph images in
// atlas pages for drawing. Glyphs are rasterised at 1.5 times their canvas size, the scale of a 1920 x 1080
// window over the 1280 x 720 canvas, so that text is sharp at that size; outlines are a second set of glyphs.
#include "engine/core/Math.h"
#include "engine/text/GlyphAtlas.h"

#include <filesystem>
#include <memory>

namespace wg {

class Renderer;

// The vertical measures of one size, in canvas px.
struct FontMetrics {
    float ascent = 0;     // from the baseline up to the top of the line
    float descent = 0;    // from the baseline down to the bottom of the line
    float lineHeight = 0; // from one baseline to the next
};

// Where a glyph lies in the atlas and where it goes relative to the pen on the baseline.
struct GlyphImage {
    int page = -1; // -1: the glyph shows nothing (a space)
    Rect uv;       // 0..1 of the page: top left corner and size
    Vec2 offset;   // the image's top left corner from the pen, canvas px, x right and y down
    Vec2 size;     // canvas px
};

class FontCache {
public:
    static constexpr float kRasterScale = 1.5f;
    static constexpr const char* kFontFileName = "NanumSquareRoundEB.ttf";

    explicit FontCache(const std::filesystem::path& fontFile);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The cache that the engine's text draws with; it opens the font on first use.
    static FontCache& shared();
    // The font file: in `folder` when it holds one, else where the system keeps it. Fails when there is none.
    static std::filesystem::path findFontFile(const std::filesystem::path& folder = {});

    // Sizes are whole canvas px (at least 1); everything returned is in canvas px.
    const FontMetrics& metrics(int size);
    float advance(int size, char32_t code);
    float kerning(int size, char32_t left, char32_t right);
    bool provides(char32_t code);

    // The glyph's image, rasterised and packed on first use; `outline` > 0 gives its outline ring of that many
    // raster px instead.
    const GlyphImage& glyph(int size, char32_t code, int outline = 0);
    // The outline ring, in raster px, for a stroke of `strokeWidth` canvas px centred on the glyph's edge.
    static int outlinePixels(float strokeWidth);
    // Puts a canvas coordinate on the pixel grid of the window the glyphs were made for.
    static float snap(float canvas);

    // Drawing needs the renderer that makes the page textures; without one, drawing shows nothing. The app sets it
    // when the renderer opens and clears it before the renderer goes (which frees the textures).
    void setRenderer(Renderer* renderer);
    Renderer* renderer() const;
    // Sends the pages with new glyphs to the renderer; drawing calls it when it added glyphs.
    void upload();
    TextureRef texture(int page) const;
    const GlyphAtlas& atlas() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace wg
