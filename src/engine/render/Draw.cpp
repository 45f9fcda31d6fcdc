/*
 * Turns quads, sprites and nine-slices into triangles in one vertex array, cut into batches by
 * texture and clip. Every shape ends in triangles(), which either extends the last batch or starts
 * a new one, so batches follow the order of the calls. The clip stack takes effect when vertices
 * are appended: a pushed rectangle applies to what is added before its popClip and is copied into
 * the batch.
 */
#include "engine/render/Draw.h"

#include "engine/core/Check.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Object.h"

namespace wg {

namespace {

constexpr size_t kQuadVertices = 6;
constexpr int kSliceCuts = 4; // the edges of three columns (or rows)

// Unclipped batches match whatever their clip holds, since that rectangle means nothing without
// the flag.
bool sameState(const DrawList::Batch& batch, TextureRef texture, const Rect& clip, bool clipped) {
    return batch.texture == texture && batch.clipped == clipped && (!clipped || batch.clip == clip);
}

// The four cuts of a nine-slice along one axis, in the sprite's space and in texture space. The borders shrink
// together when the rectangle is too small for both, so that they never overlap.
void sliceAxis(float start, float extent, float low, float high, float texStart, float texExtent, float lowPart,
               float highPart, float pos[kSliceCuts], float tex[kSliceCuts]) {
    // With an extent of 30 and borders of 20 and 40, fit is 0.5: they become 10 and 20, and both
    // inner cuts meet at start + 10. The texture cuts don't shrink, so the border art is squeezed,
    // not cropped.
    if (low + high > extent && low + high > 0) {
        float fit = std::max(extent, 0.0f) / (low + high);
        low *= fit;
        high *= fit;
    }
    pos[0] = start;
    pos[1] = start + low;
    pos[2] = start + extent - high;
    pos[3] = start + extent;
    tex[0] = texStart;
    tex[1] = texStart + texExtent * lowPart;
    tex[2] = texStart + texExtent * (1 - highPart);
    tex[3] = texStart + texExtent;
}

float part(float border, float size) { return size > 0 ? border / size : 0; }

} // namespace

void DrawList::triangles(TextureRef texture, std::span<const Vertex> vertices) {
    WG_CHECK(vertices.size() % 3 == 0, "triangles need a multiple of three vertices");
    if (vertices.empty()) return;
    bool clipped = !_clips.empty();
    Rect clip = clipped ? _clips.back() : Rect{};
    // The device reads an empty clip as no clip at all, so what it hides is dropped here.
    if (clipped && (clip.w <= 0 || clip.h <= 0)) return;
    // The new batch takes the vertex count as its first index, so it must be added before the
    // vertices are.
    if (_batches.empty() || !sameState(_batches.back(), texture, clip, clipped))
        _batches.push_back({texture, _vertices.size(), 0, clip, clipped});
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _batches.back().count += vertices.size();
}

void DrawList::quad(TextureRef texture, const Vec2 corners[4], const Rect& uv, Color color) {
    // v runs down the image, so the bottom corners take the larger v, uv.y + uv.h.
    Vec2 bl{uv.x, uv.y + uv.h}, br{uv.x + uv.w, uv.y + uv.h}, tr{uv.x + uv.w, uv.y}, tl{uv.x, uv.y};
    const Vertex v[kQuadVertices] = {{corners[0], color, bl}, {corners[1], color, br}, {corners[2], color, tr},
                                     {corners[0], color, bl}, {corners[2], color, tr}, {corners[3], color, tl}};
    triangles(texture, v);
}

void DrawList::quadMapped(TextureRef texture, const Affine& toCanvas, const Rect& local, const Rect& uv, Color color) {
    const Vec2 corners[4] = {toCanvas.apply({local.x, local.y}), toCanvas.apply({local.x + local.w, local.y}),
                             toCanvas.apply({local.x + local.w, local.y + local.h}),
                             toCanvas.apply({local.x, local.y + local.h})};
    quad(texture, corners, uv, color);
}

void DrawList::sprite(const SpriteFrame& frame, const Rect& rect, Color color, bool grey, bool sliced,
                      float sliceScale) {
    sprite(frame, rect, Affine{}, color, grey, sliced, sliceScale);
}

void DrawList::sprite(const SpriteFrame& frame, const Rect& rect, const Affine& toCanvas, Color color, bool grey,
                      bool sliced, float borderScale) {
    TextureRef texture = grey ? Atlases::grey(frame) : frame.texture;
    if (!sliced || !frame.sliced()) {
        quadMapped(texture, toCanvas, frame.drawnPart(rect), frame.uv, color);
        return;
    }
    const float* border = frame.border; // left, top, right, bottom
    float xs[kSliceCuts], us[kSliceCuts], ys[kSliceCuts], vs[kSliceCuts];
    sliceAxis(rect.x, rect.w, border[0] * borderScale, border[2] * borderScale, frame.uv.x, frame.uv.w,
              part(border[0], frame.size.x), part(border[2], frame.size.x), xs, us);
    // Rows run upwards from the bottom border, while texture rows run down.
    sliceAxis(rect.y, rect.h, border[3] * borderScale, border[1] * borderScale, frame.uv.y + frame.uv.h, -frame.uv.h,
              part(border[3], frame.size.y), part(border[1], frame.size.y), ys, vs);
    for (int row = 0; row < kSliceCuts - 1; ++row)
        for (int col = 0; col < kSliceCuts - 1; ++col) {
            Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // vs[row + 1] is the smaller v, the cell's top edge, which keeps the height positive
            // as quad() expects.
            Rect uv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            quadMapped(texture, toCanvas, cell, uv, color);
        }
}

void DrawList::pushClip(const Rect& canvasRect) {
    // Each entry is already cut to the ones below it, so the top of the stack alone gives the
    // whole restriction.
    _clips.push_back(_clips.empty() ? canvasRect : _clips.back().intersect(canvasRect));
}

void DrawList::popClip() {
    WG_CHECK(!_clips.empty(), "popClip without a pushClip");
    _clips.pop_back();
}

void DrawList::clear() {
    _vertices.clear();
    _batches.clear();
    // Dropping the clips too keeps a push left open in one frame from hiding parts of the next.
    _clips.clear();
}

} // namespace wg
