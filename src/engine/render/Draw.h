#pragma once
// What everything visible hands to the renderer: textured triangles in canvas pixels (1280 x 720, y up), gathered
// in a draw list and sent to the device in batches by texture. The world pass sorts its items by depth; the
// interface pass draws in the order of the object tree.
#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wg {

class Object;
struct Affine;

constexpr float kCanvasWidth = 1280;
constexpr float kCanvasHeight = 720;

struct Texture; // owned by the renderer
using TextureRef = const Texture*;

struct Vertex {
    Vec2 pos; // canvas pixels, y up
    Color color;
    Vec2 uv; // 0..1 of the texture, v down as in the image
};

// One sprite of an atlas.
struct SpriteFrame {
    std::string name;
    TextureRef texture = nullptr;
    TextureRef greyTexture = nullptr; // the same page without colour, for the grey material
    Rect uv;                          // x, y: the top left corner in texture space (0..1), w, h: its size
    Vec2 size;                        // canvas pixels at scale 1
    Vec2 pivot{0.5f, 0.5f};           // 0..1 of the size, from the left and from the bottom
    float border[4] = {0, 0, 0, 0};   // nine-slice insets in canvas pixels: left, top, right, bottom
    // The part of the sprite's rectangle that its texture holds, as shares of the rectangle from the left and from
    // the bottom: the rest is transparent and was left off the page. `uv` covers this part alone.
    Rect drawn{0, 0, 1, 1};
    bool sliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
    // Where the drawn part lies when the whole sprite is stretched over `rect`.
    Rect drawnPart(const Rect& rect) const {
        return {rect.x + drawn.x * rect.w, rect.y + drawn.y * rect.h, drawn.w * rect.w, drawn.h * rect.h};
    }
};

// The sprites of every baked atlas, by name ("ui/button-green"). Null when there is no such sprite.
const SpriteFrame* findSprite(const std::string& name);

class DrawList {
public:
    // Appends triangles (a multiple of three vertices) drawn with `texture` (null: plain colour).
    void triangles(TextureRef texture, std::span<const Vertex> vertices);
    // A textured quad from its four corners (bottom left, bottom right, top right, top left).
    void quad(TextureRef texture, const Vec2 corners[4], const Rect& uv, Color color);
    // An axis-aligned sprite, stretched to `rect`, nine-sliced when the sprite has borders and `sliced` is set.
    void sprite(const SpriteFrame& frame, const Rect& rect, Color color, bool grey = false, bool sliced = true,
                float sliceScale = 1);
    // The same, with `rect` in a space of its own that `toCanvas` maps to the canvas (a world sprite's local
    // space): rotated, scaled or mirrored. The borders are the sprite's canvas-pixel borders times `borderScale`,
    // in that space.
    void sprite(const SpriteFrame& frame, const Rect& rect, const Affine& toCanvas, Color color, bool grey, bool sliced,
                float borderScale);
    // Restricts what follows to a canvas rectangle, inside any enclosing one.
    void pushClip(const Rect& canvasRect);
    void popClip();

    struct Batch {
        TextureRef texture;
        size_t first, count; // a range of vertices
        Rect clip;
        bool clipped;
        // The part of the canvas it can draw on: its clip within the canvas.
        Rect reach() const {
            constexpr Rect kWholeCanvas{0, 0, kCanvasWidth, kCanvasHeight};
            return clipped ? clip.intersect(kWholeCanvas) : kWholeCanvas;
        }
    };
    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<Batch>& batches() const { return _batches; }
    void clear(); // keeps the memory, for the next frame

private:
    void quadMapped(TextureRef texture, const Affine& toCanvas, const Rect& local, const Rect& uv, Color color);

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips;
};

// Where the items of one pass are drawn.
struct DrawContext {
    DrawList& list;
    Affine const* worldToCanvas = nullptr; // the camera's map, for world items
    float alpha = 1;                       // the product of the enclosing canvas groups (interface)
};

// A component that draws in the world pass: sorted by depth (a larger z is farther and drawn first), then by its
// sorting order, then by tree order.
class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual void drawWorld(DrawContext& context) = 0;
    virtual int sortingOrder() const { return 0; }
};

} // namespace wg
