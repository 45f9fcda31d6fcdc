#pragma once
// The frame's drawing, run in the world's Draw phase: the sky, then the world pass (every live world drawable,
// farthest first), then the interface pass that the interface module hands in, sent to the renderer. With no
// window, a frame is drawn only when a screenshot is asked for, since drawing in memory is slow.
#include "engine/render/Draw.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace wg {

class Object;
class Renderer;
class World;

class RenderSystem {
public:
    static constexpr Color kSky = Color::rgb(0x4fb0f0);
    using InterfacePass = std::function<void(DrawList&)>;
    using ScreenshotDone = std::function<void(bool saved)>;

    RenderSystem(World& world, Renderer& renderer);

    // The app calls this in the Draw phase: world.addSystem(Phase::Draw, [&] { renderSystem.draw(); }).
    void draw();
    // Draws the frame even with no window and no screenshot asked for, as the drawing benchmarks measure it.
    void drawFrame();
    void setInterfacePass(InterfacePass pass) { _interfacePass = std::move(pass); }
    // Saves the next drawn frame as a PNG; `done` learns whether that worked.
    void requestScreenshot(std::filesystem::path path, ScreenshotDone done = {});
    bool screenshotPending() const { return !_screenshotPath.empty(); }

    // The world pass alone, through the main camera (nothing without one).
    void drawWorld(DrawList& list);
    const DrawList& lastList() const { return _list; }
    int drawCalls() const; // of the last drawn frame

private:
    struct Item {
        WorldDrawable* drawable;
        float z;
        int order;
        size_t treeIndex;
    };
    void collect(const Object& object, float parentZ);

    World& _world;
    Renderer& _renderer;
    InterfacePass _interfacePass;
    std::filesystem::path _screenshotPath;
    ScreenshotDone _screenshotDone;
    DrawList _list;           // reused from frame to frame
    std::vector<Item> _items; // likewise
};

} // namespace wg
