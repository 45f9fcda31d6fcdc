/*
 * Turns one font file into measurements and glyph images, making each on first request and keeping
 * it from then on. The file's bytes are read once, and a face is opened from them per canvas size
 * at 1.5 times that size; results are divided by the same factor on the way out. A glyph request
 * goes through the face to a rendered surface, which is trimmed and packed into the atlas. New
 * glyphs reach the screen only after upload() has sent their pages to the current renderer, so
 * that call comes between glyph() and drawing with texture().
 */
#include "engine/text/FontCache.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

namespace wg {

namespace fs = std::filesystem;

namespace {

constexpr int kLargestSize = 512; // canvas px; a label never needs more, and a page must hold one glyph
constexpr int kAlphaShift = 24;   // TTF_RenderGlyph32_Blended gives ARGB8888

// Where Debian and other systems keep the font, after the folders that a user may add fonts to.
fs::path systemFontFile() {
    std::vector<fs::path> folders;
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.push_back(fs::path(home) / ".local/share/fonts");
        folders.push_back(fs::path(home) / ".fonts");
    }
    for (const char* folder : {"/usr/share/fonts/truetype/nanum", "/usr/share/fonts/nanum", "/usr/local/share/fonts",
                               "/usr/share/fonts/truetype", "/usr/share/fonts"})
        folders.emplace_back(folder);
    // With an error code, a missing or unreadable folder counts as holding no font and the search
    // goes on instead of throwing.
    std::error_code error;
    for (const fs::path& folder : folders)
        if (fs::is_regular_file(folder / FontCache::kFontFileName, error)) return folder / FontCache::kFontFileName;
    return {};
}

// The content's fonts folder, when there is content to be found.
fs::path contentFontFolder() {
    try {
        return paths::contentFolder() / "fonts";
    } catch (const PathError&) {
        return {};
    }
}

std::vector<uint8_t> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    WG_CHECK(in, "cannot read the font " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

// The code point fills bits 0 to 31, the outline bits 32 to 39 and the size the bits from 40 up,
// so keys stay distinct only while the outline is within 0 to 255.
uint64_t glyphKey(int size, char32_t code, int outline) {
    return (static_cast<uint64_t>(size) << 40) | (static_cast<uint64_t>(outline) << 32) | code;
}

// The smallest rectangle of a glyph surface with any coverage; empty when there is none.
SDL_Rect coveredArea(const SDL_Surface& surface) {
    // The bounds start inside out, so the first covered pixel sets all four; `right` still at -1
    // means that none was found. Covered columns 3 to 7 give a width of 7 - 3 + 1 = 5.
    int left = surface.w, top = surface.h, right = -1, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] >> kAlphaShift) == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

} // namespace

struct FontCache::Impl {
    struct Face {
        FontPtr fill;
        std::unordered_map<int, FontPtr> outlines; // by ring width in raster px
        FontMetrics metrics;
        std::unordered_map<char32_t, float> advances;
    };

    // Declared before `faces` so that it is destroyed after them; it must not change while a font
    // is open, since the fonts read these bytes in place.
    std::vector<uint8_t> data;                            // the font file, which every open size reads from
    std::unordered_map<int, std::unique_ptr<Face>> faces; // by canvas size
    // Entries are never erased, and a rehash does not move them, so the references that glyph()
    // hands out last as long as the cache.
    std::unordered_map<uint64_t, GlyphImage> glyphs;
    std::vector<uint8_t> coverage; // scratch for one glyph on its way into the atlas
    GlyphAtlas atlas;
    Renderer* renderer = nullptr;

    FontPtr open(int size) {
        // Halves round away from zero: canvas size 20 opens at 30 px, and 13, which comes to 19.5,
        // at 20.
        int pixels = static_cast<int>(std::lround(size * kRasterScale));
        // The 1 hands the stream over to SDL_ttf, which closes it with the font, or at once when
        // opening fails.
        TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, pixels);
        WG_CHECK(font, std::string("cannot open the font at ") + std::to_string(pixels) + " px: " + TTF_GetError());
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        return FontPtr(font);
    }

    // Sizes outside 1 to 512 share the face of the nearest limit. Faces live on the heap, so a
    // returned reference survives later additions to the map.
    Face& face(int size) {
        size = std::clamp(size, 1, kLargestSize);
        auto& slot = faces[size];
        if (!slot) {
            slot = std::make_unique<Face>();
            slot->fill = open(size);
            TTF_Font* font = slot->fill.get();
            // SDL_ttf gives the descent as a negative number below the baseline; the sign is
            // turned to make it a distance.
            slot->metrics = {TTF_FontAscent(font) / kRasterScale, -TTF_FontDescent(font) / kRasterScale,
                             TTF_FontLineSkip(font) / kRasterScale};
        }
        return *slot;
    }

    // The outline is a setting of the whole font handle, so each ring width gets a handle of its
    // own and the fill font keeps measuring and drawing plain glyphs.
    TTF_Font* outlineFont(Face& face, int size, int outline) {
        auto& slot = face.outlines[outline];
        if (!slot) {
            slot = open(size);
            TTF_SetFontOutline(slot.get(), outline);
        }
        return slot.get();
    }

    GlyphImage rasterise(int size, char32_t code, int outline);
};

GlyphImage FontCache::Impl::rasterise(int size, char32_t code, int outline) {
    Face& f = face(size);
    TTF_Font* font = outline > 0 ? outlineFont(f, size, outline) : f.fill.get();
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255});
    if (!surface) return {};
    SDL_Rect area = coveredArea(*surface);
    GlyphImage image;
    // A glyph without coverage, such as a space, takes no atlas room and keeps page -1.
    if (area.w > 0) {
        coverage.resize(static_cast<size_t>(area.w) * area.h);
        for (int y = 0; y < area.h; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                          (area.y + y) * surface->pitch);
            for (int x = 0; x < area.w; ++x) coverage[y * area.w + x] = row[area.x + x] >> kAlphaShift;
        }
        GlyphAtlas::Placement at = atlas.add(area.w, area.h, coverage.data(), area.w);
        // A one-glyph surface starts at the pen (or further left, for a glyph that reaches behind it) and at the
        // line's top (or higher, for a glyph taller than the ascent); an outline ring widens it on every side.
        int minX, maxX, minY, maxY, advance;
        // Measured on the fill font even for a ring, so that both images are placed from the same
        // pen position.
        TTF_GlyphMetrics32(f.fill.get(), code, &minX, &maxX, &minY, &maxY, &advance);
        // With minX -2, outline 3 and area.x 1, the left edge is (-5 + 1) / 1.5, about -2.67
        // canvas px. With ascent 30, maxY 24 and area.y 9, the top is (-33 + 9) / 1.5 = -16, above
        // the baseline.
        int left = std::min(0, minX) - outline;
        int top = -std::max(TTF_FontAscent(f.fill.get()), maxY) - outline;
        image.page = at.page;
        image.uv = atlas.uv(at, area.w, area.h);
        image.offset = Vec2{float(left + area.x), float(top + area.y)} / kRasterScale;
        image.size = Vec2{float(area.w), float(area.h)} / kRasterScale;
    }
    SDL_FreeSurface(surface);
    return image;
}

FontCache::FontCache(const fs::path& fontFile) : _impl(std::make_unique<Impl>()) {
    WG_CHECK(TTF_Init() == 0, std::string("cannot start the font library: ") + TTF_GetError());
    _impl->data = readFile(fontFile);
    _impl->face(1); // fails here, with the file's name, when it is not a font
}

FontCache::~FontCache() {
    _impl.reset(); // every font closes before the library stops
    TTF_Quit();
}

FontCache& FontCache::shared() {
    // Built once, on the first call; if the font cannot be found or opened, the exception leaves
    // it unbuilt and the next call tries again.
    static FontCache cache(findFontFile(contentFontFolder()));
    return cache;
}

fs::path FontCache::findFontFile(const fs::path& folder) {
    std::error_code error;
    // An empty folder has to be ruled out first, as joining it with the file name would search the
    // working directory.
    if (!folder.empty() && fs::is_regular_file(folder / kFontFileName, error)) return folder / kFontFileName;
    fs::path found = systemFontFile();
    if (found.empty())
        fail(std::string("cannot find the font ") + kFontFileName + " in " +
             (folder.empty() ? "" : folder.string() + " or ") +
             "the system's font folders (install fonts-nanum-extra)");
    log().debug("text: font {}", found.string());
    return found;
}

const FontMetrics& FontCache::metrics(int size) { return _impl->face(size).metrics; }

float FontCache::advance(int size, char32_t code) {
    Impl::Face& face = _impl->face(size);
    // The 0 stored here stays when the font cannot measure the glyph, so a failure is not tried
    // again.
    auto [it, added] = face.advances.try_emplace(code, 0.0f);
    if (added) {
        int minX, maxX, minY, maxY, advance = 0;
        if (TTF_GlyphMetrics32(face.fill.get(), code, &minX, &maxX, &minY, &maxY, &advance) == 0)
            it->second = advance / kRasterScale;
    }
    return it->second;
}

float FontCache::kerning(int size, char32_t left, char32_t right) {
    return TTF_GetFontKerningSizeGlyphs32(_impl->face(size).fill.get(), left, right) / kRasterScale;
}

// Which characters a font has does not depend on its size, so the face that the constructor opened
// answers.
bool FontCache::provides(char32_t code) { return TTF_GlyphIsProvided32(_impl->face(1).fill.get(), code) != 0; }

const GlyphImage& FontCache::glyph(int size, char32_t code, int outline) {
    // Clamped before the key is made, so that sizes 600 and 512 share one entry rather than
    // packing the same glyph twice.
    size = std::clamp(size, 1, kLargestSize);
    auto [it, added] = _impl->glyphs.try_emplace(glyphKey(size, code, outline));
    if (added) it->second = _impl->rasterise(size, code, outline);
    return it->second;
}

// Half of the stroke lies outside the edge: a width of 4 gives 2 * 1.5 = 3 raster px. The minimum
// of 1 matters because an outline of 0 would select the fill glyph.
int FontCache::outlinePixels(float strokeWidth) {
    return std::max(1, static_cast<int>(std::lround(strokeWidth / 2 * kRasterScale)));
}

// For example, 10.5 becomes 15.75 raster px, rounds to 16 and returns as about 10.67.
float FontCache::snap(float canvas) { return std::round(canvas * kRasterScale) / kRasterScale; }

void FontCache::setRenderer(Renderer* renderer) {
    // Textures belong to the renderer that made them. Forgetting them also marks every page as
    // changed, so the next upload() creates them anew; setting the same renderer again keeps them.
    if (renderer != _impl->renderer) _impl->atlas.forgetTextures();
    _impl->renderer = renderer;
}

Renderer* FontCache::renderer() const { return _impl->renderer; }

// Without a renderer the pages stay marked as changed and wait for a later call.
void FontCache::upload() {
    if (_impl->renderer) _impl->atlas.upload(*_impl->renderer);
}

// The page must exist, so a glyph with page -1 has to be skipped beforehand; the result is null
// until the page has been uploaded.
TextureRef FontCache::texture(int page) const { return _impl->atlas.texture(page); }

const GlyphAtlas& FontCache::atlas() const { return _impl->atlas; }

} // namespace wg
