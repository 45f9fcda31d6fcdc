#pragma once
// What the interface's Text and the world's WorldText share: the layout of a label, kept until its text, style or
// box changes, and its glyph quads, kept until the layout, the look or the place changes, so that a label that
// stays as it is costs one copy into the draw list a frame. An outlined label is drawn the way the house style asks:
// an ink copy a little lower, the ink outline, then the face.
#include "engine/core/Math.h"
#include "engine/render/Draw.h"
#include "engine/text/TextLayout.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

class Describe;
struct LabelText;
class FontCache;

// How a label looks beyond its layout.
struct TextLook {
    static constexpr Color kInk = Color::rgb(0x2d1b36);
    Color color = Color::white();
    bool outline = false;
    Color outlineColor = kInk;
    float outlineWidth = 0; // the stroke, canvas px, centred on the glyphs' edges (half shows); 0: 0.15 x size + 2
    bool shadow = true;     // an outline-coloured copy 1 to 3 px lower, under outlined text only
    bool operator==(const TextLook&) const = default;

    // The house style's stroke for a size, and how far below the text its ink copy lies.
    static float autoOutlineWidth(int size);
    static float shadowDrop(int size);
};

// The names that templates give the alignments and overflow modes.
void describeTextAlign(Describe& d, TextAlign& align);
void describeTextOverflow(Describe& d, TextOverflow& overflow);
// The fields that a text in the interface and a text in the world share.
void describeTextFields(Describe& d, LabelText& label, TextStyle& style, TextLook& look);

class TextMesh {
public:
    // The layout of `text` in a box of `box` canvas px; laid out again only when something changed.
    const TextLayout& layout(FontCache& fonts, std::string_view text, const TextStyle& style, Vec2 box);
    // Draws the last layout with the top left corner of its box at `origin` (canvas px), scaled about it.
    // Nothing shows while the font cache has no renderer.
    void draw(DrawList& list, FontCache& fonts, const TextLook& look, Vec2 origin, Vec2 scale, float alpha);

    const TextLayout& lastLayout() const { return _layout; }
    int layoutCount() const { return _layoutCount; } // how often it laid out (for tests of the cache)
    int buildCount() const { return _buildCount; }   // how often it made its quads

private:
    struct Segment {
        int page;
        size_t first, count;
    };
    enum class Pass { Shadow, Outline, Face };
    void build(FontCache& fonts, const TextLook& look, Vec2 origin, Vec2 scale, float alpha);
    void addPass(FontCache& fonts, const TextLook& look, Pass pass, Vec2 origin, Vec2 scale, float alpha);
    void addQuad(int page, const Rect& canvas, const Rect& uv, Color color);

    TextLayout _layout;
    std::string _text;
    TextStyle _style;
    Vec2 _box;
    bool _laidOut = false;
    int _layoutCount = 0;

    // The quads, as they were made last.
    std::vector<Vertex> _vertices;
    std::vector<Segment> _segments;
    TextLook _look;
    Vec2 _origin, _scale;
    float _alpha = 0;
    int _builtFor = -1; // the layout count that the quads were made for
    int _buildCount = 0;
};

} // namespace wg
