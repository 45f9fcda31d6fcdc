#pragma once
// Sends draw lists to SDL: into a resizable window, with the 1280 x 720 canvas scaled to fit between bars, at the
// display's rate; or, with no window at all, into an offscreen picture of the window's size, where the canvas
// sits as it would in that window, and which can be saved as a screenshot.
// It owns every texture made for it.
#include "engine/core/Math.h"
#include "engine/render/CallMerge.h"
#include "engine/render/Draw.h"
#include "engine/render/Pixels.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace wg {

// Where the canvas lies on a window: its top left corner in window pixels (y down) and the window pixels per
// canvas pixel. What is left around it are the bars.
struct CanvasPlacement {
    float x = 0, y = 0, scale = 1;
    float width() const { return kCanvasWidth * scale; }
    float height() const { return kCanvasHeight * scale; }
    // A window point (y down) as canvas pixels (y up); points on the bars fall outside 0..1280 x 0..720.
    Vec2 toCanvas(Vec2 windowPoint) const;
    Vec2 toWindow(Vec2 canvasPoint) const;

    // The largest canvas that fits a window of that size, centred.
    static CanvasPlacement fit(float windowWidth, float windowHeight);
};

class Renderer {
public:
    enum class Mode { Window, Headless };
    struct Options {
        Mode mode = Mode::Window;
        int width = 1280, height = 720; // of the window at start, or of the offscreen picture
        std::string title = "Wardgate";
        bool vsync = true;
    };

    // Throws EngineError with the reason when no window can be opened (no display, most often).
    explicit Renderer(const Options& options);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool headless() const { return _window == nullptr; }
    SDL_Window* window() const { return _window; }
    SDL_Renderer* device() const { return _device; }

    // A straight-alpha RGBA texture, linear filtered; it lives as long as the renderer.
    TextureRef createTexture(const Pixels& image);
    // For pictures that change (text): replaces the pixels of a texture of the same size, or frees it.
    void updateTexture(TextureRef texture, const Pixels& image);

    // One frame: clear (the bars black, the canvas `background`), submit lists, then present.
    void beginFrame(Color background);
    void submit(const DrawList& list);
    void present();
    int drawCalls() const { return _drawCalls; } // device draw calls since beginFrame

    // What the canvas shows now (before present): the canvas's part of the window, or of the offscreen picture,
    // at its resolution, opaque; empty when it cannot be read.
    Pixels capture();
    bool saveScreenshot(const std::filesystem::path& path);

    // For input: the canvas on the window now, and a window point as canvas pixels.
    CanvasPlacement placement() const;
    Vec2 windowToCanvas(Vec2 windowPoint) const { return placement().toCanvas(windowPoint); }

private:
    void openWindow(const Options& options);
    void openHeadless(const Options& options);
    void close();
    CanvasPlacement outputPlacement() const; // in device pixels, which may differ from window pixels
    bool setClip(const DrawList::Batch& batch, const CanvasPlacement& at); // false: nothing shows

    SDL_Window* _window = nullptr;
    SDL_Renderer* _device = nullptr;
    SDL_Surface* _target = nullptr; // headless only
    bool _videoStarted = false;
    std::vector<std::unique_ptr<Texture>> _textures;
    CallMerge _merge;
    std::vector<SDL_Vertex> _deviceVertices; // one call's, reused from frame to frame
    std::vector<SDL_Vertex> _splitVertices;  // headless: large triangles cut smaller
    int _drawCalls = 0;
    struct ClipBox {
        int x, y, w, h;
        bool operator==(const ClipBox&) const = default;
    };
    ClipBox _clip{};
    bool _clipSet = false;
};

} // namespace wg
