/*
 * Draws lists of coloured or textured triangles through SDL, into a window or into a surface in
 * memory. The constructor leaves a working device behind or throws; after that a frame runs from
 * clearing, through the submitted lists, to presenting. Submitting turns canvas points, y up, into
 * device pixels, y down, lets batches share draw calls and sets one clip for each call. The clip
 * last sent is remembered to save repeated SDL calls, so code that changes the device's clip
 * directly must also mark it as unset.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace wg {

// Its address is the TextureRef handed out, and its size is kept to check later updates against.
struct Texture {
    SDL_Texture* sdl = nullptr;
    int width = 0, height = 0;
};

namespace {

constexpr int kTargetBitsPerPixel = 32;
constexpr int kTargetBytesPerPixel = 4;
constexpr uint8_t kBarShade = 0; // the bars around the canvas are black

// Clamping comes first because a value past 1 would not fit the 8-bit cast; 0.5 becomes 127.5 and
// rounds to 128.
uint8_t channel(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

} // namespace

// The bars' offset comes off before the scaling, and y is turned over: at scale 1.5 with no
// offset, window point (960, 270) is canvas point (640, 720 - 180 = 540).
Vec2 CanvasPlacement::toCanvas(Vec2 p) const { return {(p.x - x) / scale, kCanvasHeight - (p.y - y) / scale}; }

// Undoes toCanvas, so the two must change together.
Vec2 CanvasPlacement::toWindow(Vec2 p) const { return {x + p.x * scale, y + (kCanvasHeight - p.y) * scale}; }

// The smaller ratio wins, so that both sides fit. A 1000 x 720 window gives min(0.78125, 1), a
// canvas 562.5 pixels high, and y = floor(78.75) = 78.
CanvasPlacement CanvasPlacement::fit(float windowWidth, float windowHeight) {
    float scale = std::min(windowWidth / kCanvasWidth, windowHeight / kCanvasHeight);
    // Written as a negation so that NaN is caught too; scale 1 keeps toCanvas from dividing by
    // zero.
    if (!(scale > 0)) return {0, 0, 1}; // a window with no area yet (minimised)
    // Whole-pixel offsets keep the bars' edges sharp.
    return {std::floor((windowWidth - kCanvasWidth * scale) / 2),
            std::floor((windowHeight - kCanvasHeight * scale) / 2), scale};
}

Renderer::Renderer(const Options& options) {
    if (options.mode == Mode::Window)
        openWindow(options);
    else
        openHeadless(options);
    // This covers plain fills and untextured geometry; textures carry a blend mode of their own,
    // set in createTexture.
    SDL_SetRenderDrawBlendMode(_device, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_device, &info);
    log().info("renderer: {}{}", info.name, headless() ? " (headless)" : "");
}

void Renderer::openWindow(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail(fmt::format("cannot open a window, no display was found ({}); set DISPLAY, start Xvfb, or run headless",
                         SDL_GetError()));
    // Set as soon as SDL has started, so that close() in the failures below shuts the video
    // subsystem down again.
    _videoStarted = true;
    // Drivers that draw nowhere count as no display: a window there would run unseen.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        close();
        fail("cannot open a window, no display was found (video driver '" + driver +
             "'); set DISPLAY, start Xvfb, or run headless");
    }
    log().info("video: {}", driver);
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE);
    if (_window) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        _device = SDL_CreateRenderer(_window, -1, flags);
        // Without an accelerated driver the window is still drawn, by the software renderer and
        // without the vsync request.
        if (!_device) _device = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_device) {
        // Copied before close(), whose SDL calls may replace the error text.
        std::string reason = SDL_GetError();
        close(); // a constructor that throws runs no destructor
        fail(fmt::format("cannot open a window for drawing: {}", reason));
    }
}

void Renderer::openHeadless(const Options& options) {
    // The software renderer draws into memory and needs no video driver.
    _target =
        SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, kTargetBitsPerPixel, SDL_PIXELFORMAT_RGBA32);
    // The renderer draws straight into `_target`, so the surface must outlive it.
    if (_target) _device = SDL_CreateSoftwareRenderer(_target);
    if (!_device) {
        std::string reason = SDL_GetError();
        close();
        fail(fmt::format("cannot make an offscreen canvas: {}", reason));
    }
}

Renderer::~Renderer() { close(); }

// Runs from the destructor and from a failed opening, so a handle may still be null here. The
// order matters: textures go before the renderer, which would free them itself and leave their
// pointers dangling, and the renderer goes before the window or surface it draws on.
void Renderer::close() {
    Atlases::releaseTextures(*this);
    for (auto& texture : _textures) SDL_DestroyTexture(texture->sdl);
    _textures.clear();
    if (_device) SDL_DestroyRenderer(_device);
    if (_window) SDL_DestroyWindow(_window);
    if (_target) SDL_FreeSurface(_target);
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Cleared so that a second call finds nothing left to free.
    _device = nullptr;
    _window = nullptr;
    _target = nullptr;
    _videoStarted = false;
}

TextureRef Renderer::createTexture(const Pixels& image) {
    SDL_Texture* sdl =
        SDL_CreateTexture(_device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    WG_CHECK(sdl, fmt::format("cannot make a {}x{} texture: {}", image.width, image.height, SDL_GetError()));
    // The last argument is the bytes in a row: rows are tightly packed, so a picture 100 wide has
    // rows of 400 bytes.
    SDL_UpdateTexture(sdl, nullptr, image.rgba.data(), image.width * kTargetBytesPerPixel);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
    // Held by pointer so that the returned address stays good when the vector grows.
    _textures.push_back(std::make_unique<Texture>(Texture{sdl, image.width, image.height}));
    return _textures.back().get();
}

void Renderer::updateTexture(TextureRef texture, const Pixels& image) {
    WG_CHECK(texture && texture->width == image.width && texture->height == image.height,
             "a texture's pixels are replaced by a picture of another size");
    // The null rectangle means the whole texture, so a smaller picture would be read past its end;
    // hence the equal sizes asked for above.
    SDL_UpdateTexture(texture->sdl, nullptr, image.rgba.data(), image.width * kTargetBytesPerPixel);
}

CanvasPlacement Renderer::placement() const {
    if (headless()) return CanvasPlacement::fit(float(_target->w), float(_target->h));
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return CanvasPlacement::fit(float(w), float(h));
}

// Drawing and capture measure with this one and input with placement(); swapping them would shift
// and scale the result wherever the output and the window differ in pixels.
CanvasPlacement Renderer::outputPlacement() const {
    if (headless()) return CanvasPlacement::fit(float(_target->w), float(_target->h));
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_device, &w, &h);
    return CanvasPlacement::fit(float(w), float(h));
}

void Renderer::beginFrame(Color background) {
    _drawCalls = 0;
    _clipSet = false;
    // The last clip of the frame before would otherwise cut the canvas fill below.
    SDL_RenderSetClipRect(_device, nullptr);
    SDL_SetRenderDrawColor(_device, kBarShade, kBarShade, kBarShade, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_device);
    CanvasPlacement at = outputPlacement();
    SDL_FRect canvas{at.x, at.y, at.width(), at.height()};
    SDL_SetRenderDrawColor(_device, channel(background.r), channel(background.g), channel(background.b),
                           channel(background.a));
    // The fill blends, so a background with alpha below 1 is darkened by the black just cleared.
    SDL_RenderFillRectF(_device, &canvas);
}

bool Renderer::setClip(const DrawList::Batch& batch, const CanvasPlacement& at) {
    // Even unclipped items stay off the bars.
    Rect clip = batch.reach();
    // Canvas y points up, so the top edge in the window comes from the clip's y plus its height.
    Vec2 topLeft = at.toWindow({clip.x, clip.y + clip.h}), bottomRight = at.toWindow({clip.x + clip.w, clip.y});
    int left = int(std::lround(topLeft.x)), top = int(std::lround(topLeft.y));
    // Edges are rounded, not sizes, so that neighbouring clips meet without a gap or overlap. At
    // scale 0.75, canvas spans 0..2 and 2..4 map to 0..1.5 and 1.5..3, and become pixels 0..2 and
    // 2..3.
    SDL_Rect rect{left, top, int(std::lround(bottomRight.x)) - left, int(std::lround(bottomRight.y)) - top};
    // Nothing is sent for an empty clip, so the remembered one still matches the device.
    if (rect.w <= 0 || rect.h <= 0) return false;
    ClipBox box{rect.x, rect.y, rect.w, rect.h};
    if (!_clipSet || !(box == _clip)) SDL_RenderSetClipRect(_device, &rect);
    _clip = box;
    _clipSet = true;
    return true;
}

namespace {

constexpr float kSoftwareTriangleEdge = 96; // device pixels
constexpr int kMaxSplits = 6;
// Canvas pixels (at least as many device pixels) kept between draws that trade places.
constexpr float kMergeMargin = 2;

// Swapping the ends gives the same result, so triangles that share an edge split it at the same
// point. The colour sums are made in int, so 255 + 255 + 1 does not overflow.
SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mix = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {
        {(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
        {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
        {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

// Measures an edge by the larger of its x and y spans, not its true length; each split halves that
// measure.
float longestEdge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    auto edge = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        return std::max(std::fabs(p.position.x - q.position.x), std::fabs(p.position.y - q.position.y));
    };
    return std::max({edge(a, b), edge(b, c), edge(c, a)});
}

// SDL's software rasteriser loses its place in the texture across large, magnified triangles (screenshots showed
// neighbouring sprites inside a stretched panel); split into pieces small enough to draw true.
void splitLarge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, std::vector<SDL_Vertex>& out,
                int depth) {
    // A triangle with legs of 400 pixels goes through 400, 200, 100 and 50: three levels and 64
    // pieces. The depth limit caps one triangle at 4^6 = 4096 pieces, so edges over 96 * 64 = 6144
    // pixels end in pieces above the edge limit.
    if (depth >= kMaxSplits || longestEdge(a, b, c) <= kSoftwareTriangleEdge) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    splitLarge(a, ab, ca, out, depth + 1);
    splitLarge(ab, b, bc, out, depth + 1);
    splitLarge(ca, bc, c, out, depth + 1);
    splitLarge(ab, bc, ca, out, depth + 1);
}

SDL_Vertex toDevice(const Vertex& v, const CanvasPlacement& at) {
    Vec2 p = at.toWindow(v.pos);
    return {
        {p.x, p.y}, {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)}, {v.uv.x, v.uv.y}};
}

} // namespace

void Renderer::submit(const DrawList& list) {
    CanvasPlacement at = outputPlacement();
    // The margin is in canvas pixels: at scale 0.5 it grows to 4, which is 2 device pixels; at
    // scale 2 it stays 2, which is 4 device pixels.
    _merge.build(list, kMergeMargin * std::max(1.0f, 1 / at.scale));
    const auto& vertices = list.vertices();
    const auto& batches = list.batches();
    for (const CallMerge::Call& call : _merge.calls()) {
        // The first batch speaks for the whole chain: its clip and texture serve every batch
        // linked after it.
        const DrawList::Batch& state = batches[call.firstBatch];
        if (!setClip(state, at)) continue;
        _deviceVertices.clear();
        for (uint32_t b = call.firstBatch; b != CallMerge::kEnd; b = _merge.next(b))
            for (size_t i = batches[b].first; i < batches[b].first + batches[b].count; ++i)
                _deviceVertices.push_back(toDevice(vertices[i], at));
        // Taken only once the vector is filled, since growing it may move the data.
        const SDL_Vertex* first = _deviceVertices.data();
        int count = static_cast<int>(_deviceVertices.size());
        // Headless drawing goes through SDL's software renderer; untextured triangles have no
        // place in a texture to lose and go whole.
        if (headless() && state.texture) {
            _splitVertices.clear();
            for (int i = 0; i + 2 < count; i += 3) splitLarge(first[i], first[i + 1], first[i + 2], _splitVertices, 0);
            first = _splitVertices.data();
            count = static_cast<int>(_splitVertices.size());
        }
        SDL_RenderGeometry(_device, state.texture ? state.texture->sdl : nullptr, first, count, nullptr, 0);
        ++_drawCalls;
    }
}

// Headless there is no window to show the frame in; flushing runs the commands SDL has queued, so
// that the surface holds the drawing.
void Renderer::present() {
    if (headless())
        SDL_RenderFlush(_device);
    else
        SDL_RenderPresent(_device);
}

Pixels Renderer::capture() {
    CanvasPlacement at = outputPlacement();
    // The offsets are whole already; the size is rounded, so a height of 562.5 reads 563 rows.
    SDL_Rect rect{int(at.x), int(at.y), int(std::lround(at.width())), int(std::lround(at.height()))};
    Pixels image(rect.w, rect.h);
    SDL_RenderSetClipRect(_device, nullptr);
    // The device has no clip now, so the next setClip must send its own even when it equals the
    // remembered one.
    _clipSet = false;
    if (SDL_RenderReadPixels(_device, &rect, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             rect.w * kTargetBytesPerPixel) != 0)
        return {};
    // The blending leaves the target's alpha a little below full under anything drawn half seen (a popup's
    // shade); a screen shows only the colours, so the picture is made opaque as the screen is.
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += std::size_t{kTargetBytesPerPixel})
        image.rgba[alpha] = 255;
    return image;
}

bool Renderer::saveScreenshot(const std::filesystem::path& path) {
    Pixels image = capture();
    bool saved = writePng(path, image);
    if (saved)
        log().info("screenshot: {}", path.string());
    else
        log().error("cannot write the screenshot {}", path.string());
    return saved;
}

} // namespace wg
