/*
 * Turns a label into textured triangles in two cached stages. layout() rebuilds the TextLayout
 * when its inputs differ and raises a count; draw() compares that count, the look and the
 * placement with those of the last build, and remakes the quads on a difference. draw() shows
 * nothing until layout() has run once. The quads lie in one vertex array, which segments divide
 * into runs that share a glyph page.
 */
#include "engine/text/TextMesh.h"

#include "engine/text/TextLookup.h"

#include "engine/scene/Describe.h"
#include "engine/text/FontCache.h"

#include <algorithm>

namespace wg {

namespace {

constexpr size_t kQuadVertices = 6;
constexpr float kStrokePerSize = 0.15f, kStrokeBase = 2; // the house style's stroke: 0.15 x size + 2
constexpr float kDropPerSize = 0.06f, kDropMin = 1, kDropMax = 3;

} // namespace

float TextLook::autoOutlineWidth(int size) { return kStrokePerSize * size + kStrokeBase; }

// Size 10 gives 0.6, raised to 1; size 60 gives 3.6, cut to 3.
float TextLook::shadowDrop(int size) { return FontCache::snap(std::clamp(kDropPerSize * size, kDropMin, kDropMax)); }

void describeTextAlign(Describe& d, TextAlign& align) {
    d.choice("align", align,
             {"upper-left", "upper-center", "upper-right", "middle-left", "middle-center", "middle-right", "lower-left",
              "lower-center", "lower-right"});
}

void describeTextFields(Describe& d, LabelText& label, TextStyle& style, TextLook& look) {
    d.field("text", label.text);
    d.field("textId", label.textId, FieldKind::TextId);
    d.field("size", style.size);
    d.field("color", look.color);
    describeTextAlign(d, style.align);
    d.field("richText", style.richText);
    d.field("lineSpacing", style.lineSpacing);
    d.field("outline", look.outline);
    d.field("outlineColor", look.outlineColor);
    d.field("outlineWidth", look.outlineWidth);
    d.field("shadow", look.shadow);
}

void describeTextOverflow(Describe& d, TextOverflow& overflow) {
    d.choice("overflow", overflow, {"overflow", "truncate", "ellipsis"});
}

const TextLayout& TextMesh::layout(FontCache& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
    // Without _laidOut, a first call with empty text and a default style could match the initial
    // members and skip the build.
    if (_laidOut && text == _text && style == _style && box == _box) return _layout;
    _text.assign(text);
    _style = style;
    _box = box;
    _layout.build(fonts, _text, _style, _box);
    _laidOut = true;
    ++_layoutCount;
    return _layout;
}

void TextMesh::draw(DrawList& list, FontCache& fonts, const TextLook& look, Vec2 origin, Vec2 scale, float alpha) {
    if (!_laidOut || !fonts.renderer() || alpha <= 0) return;
    // Snapping comes before the comparison below, so a move that snaps to the same place keeps the
    // quads.
    if (scale == Vec2{1, 1}) origin = {FontCache::snap(origin.x), FontCache::snap(origin.y)};
    if (_builtFor != _layoutCount || !(look == _look) || origin != _origin || scale != _scale || alpha != _alpha)
        build(fonts, look, origin, scale, alpha);
    // Pages with new glyphs (from this label or another) go up before the frame does; it costs nothing otherwise.
    fonts.upload();
    for (const Segment& s : _segments)
        list.triangles(fonts.texture(s.page), std::span<const Vertex>(_vertices).subspan(s.first, s.count));
}

void TextMesh::build(FontCache& fonts, const TextLook& look, Vec2 origin, Vec2 scale, float alpha) {
    _vertices.clear();
    _segments.clear();
    // Each pass covers the whole label before the next begins, so one glyph's outline comes before
    // its neighbour's face, not over it.
    if (look.outline) {
        if (look.shadow) addPass(fonts, look, Pass::Shadow, origin, scale, alpha);
        addPass(fonts, look, Pass::Outline, origin, scale, alpha);
    }
    addPass(fonts, look, Pass::Face, origin, scale, alpha);
    _look = look;
    _origin = origin;
    _scale = scale;
    _alpha = alpha;
    _builtFor = _layoutCount;
    ++_buildCount;
}

// One copy of every glyph: the shadow is the outline and the face in the outline's colour, lower down. (A glyph's
// outline is a ring around its edge, so a shadow needs the face as well.)
void TextMesh::addPass(FontCache& fonts, const TextLook& look, Pass pass, Vec2 origin, Vec2 scale, float alpha) {
    // The ink also takes the face colour's alpha, so both fade together: outline 1, face 0.5 and
    // label 0.5 give 0.25.
    Color ink = look.outlineColor.withAlpha(look.outlineColor.a * look.color.a * alpha);
    for (const LaidGlyph& g : _layout.glyphs()) {
        int ring =
            FontCache::outlinePixels(look.outlineWidth > 0 ? look.outlineWidth : TextLook::autoOutlineWidth(g.size));
        // A colour tag replaces the label's hue but is still multiplied by the label's alpha; the
        // ink ignores tags.
        Color face = g.colored ? g.color.withAlpha(g.color.a * look.color.a) : look.color;
        face.a *= alpha;
        float drop = pass == Pass::Shadow ? TextLook::shadowDrop(g.size) : 0;
        auto add = [&](int outline, Color color) {
            const GlyphImage& image = fonts.glyph(g.size, g.code, outline);
            if (image.page < 0) return;
            Vec2 topLeft = g.pen + image.offset + Vec2{0, drop};
            Vec2 bottomRight = topLeft + image.size;
            // Layout y runs down and canvas y runs up, so the rectangle starts at the glyph's
            // bottom edge. With origin.y 100, scale 1 and a glyph from 10 to 30, it spans 70 to
            // 90.
            Rect canvas{origin.x + topLeft.x * scale.x, origin.y - bottomRight.y * scale.y, image.size.x * scale.x,
                        image.size.y * scale.y};
            addQuad(image.page, canvas, image.uv, color);
        };
        if (pass != Pass::Face) add(ring, ink);
        if (pass == Pass::Shadow) add(0, ink);
        if (pass == Pass::Face) add(0, face);
    }
}

void TextMesh::addQuad(int page, const Rect& r, const Rect& uv, Color color) {
    // Only neighbouring quads on one page are merged, which keeps the drawing order: pages 0, 0,
    // 1, 0 make three segments, starting at vertices 0, 12 and 18.
    if (_segments.empty() || _segments.back().page != page) _segments.push_back({page, _vertices.size(), 0});
    Vec2 bl{r.x, r.y}, br{r.x + r.w, r.y}, tr{r.x + r.w, r.y + r.h}, tl{r.x, r.y + r.h};
    // The bottom corners take the larger v, since v grows downwards in the image.
    Vec2 uvBl{uv.x, uv.y + uv.h}, uvBr{uv.x + uv.w, uv.y + uv.h}, uvTr{uv.x + uv.w, uv.y}, uvTl{uv.x, uv.y};
    const Vertex quad[kQuadVertices] = {{bl, color, uvBl}, {br, color, uvBr}, {tr, color, uvTr},
                                        {bl, color, uvBl}, {tr, color, uvTr}, {tl, color, uvTl}};
    _vertices.insert(_vertices.end(), std::begin(quad), std::end(quad));
    _segments.back().count += kQuadVertices;
}

} // namespace wg
