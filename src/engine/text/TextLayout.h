#pragma once
// Places the characters of a label in a box: lines broken at spaces (a word longer than the line breaks between
// its characters), explicit line breaks, alignment, line spacing, what happens to text that does not fit, and
// best fit, which shrinks the size until the text fits. It needs the font's metrics only, never a window.
#include "engine/core/Math.h"
#include "engine/text/RichText.h"

#include <string>
#include <string_view>
#include <vector>

namespace wg {

class FontCache;

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
// What becomes of lines below the box (and, without wrapping, of text beyond its right edge).
enum class TextOverflow { Overflow, Truncate, Ellipsis };

// Everything about a label that its layout depends on, apart from the text and the box.
struct TextStyle {
    int size = 24; // canvas px
    TextAlign align = TextAlign::UpperLeft;
    float lineSpacing = 1; // times the font's own distance between baselines
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool bestFit = false; // shrink from maxSize (or size, when maxSize is 0) down to minSize until it fits
    int minSize = 10;
    int maxSize = 0;
    bool richText = true; // off: tags show as written (for text that came from outside the game)
    bool operator==(const TextStyle&) const = default;
};

// One placed character. Positions are in the box's own space: x from its left edge, y down from its top edge.
struct LaidGlyph {
    char32_t code = 0;
    int size = 0; // canvas px, after best fit
    Vec2 pen;     // the start of the glyph on its baseline
    float advance = 0;
    Color color; // from a colour tag, when `colored`
    bool colored = false;
};

struct TextLine {
    size_t first = 0, count = 0; // a range of glyphs
    float width = 0;
    float top = 0, height = 0, baseline = 0;
};

class TextLayout {
public:
    // Lays `text` out in a box of `box` canvas px (width, height). The buffers are kept for the next build.
    void build(FontCache& fonts, std::string_view text, const TextStyle& style, Vec2 box);
    // The size that the text asks for: its widest line unwrapped, and its height when wrapped at `wrapWidth`
    // (when the style wraps and the width is above 0). Best fit and overflow play no part.
    Vec2 measure(FontCache& fonts, std::string_view text, const TextStyle& style, float wrapWidth);

    const std::vector<LaidGlyph>& glyphs() const { return _glyphs; }
    const std::vector<TextLine>& lines() const { return _lines; }
    std::string lineText(size_t line) const;
    int size() const { return _size; }            // the label's size after best fit
    Vec2 extent() const { return _extent; }       // the widest line and the height of all lines
    bool fits() const { return _fits; }           // in the box, with no word broken
    bool truncated() const { return _truncated; } // something was left out

private:
    void prepare(FontCache& fonts, std::string_view text, bool rich);
    int fitSize(FontCache& fonts, const TextStyle& style, Vec2 box);
    void place(FontCache& fonts, const TextStyle& style, int size, float tagScale, float maxWidth);
    float runWidth(FontCache& fonts, size_t first, size_t last) const;
    void placeSpacedWord(FontCache& fonts, size_t spaces, size_t word, size_t end, float maxWidth, bool paragraphStart);
    void placeWord(FontCache& fonts, size_t first, size_t last, float maxWidth);
    void push(const StyledChar& c, float advance);
    void startLine();
    void endLine();
    void stackLines(FontCache& fonts, float lineSpacing);
    bool fitsBox(Vec2 box) const;
    void truncate(FontCache& fonts, const TextStyle& style, Vec2 box);
    void addEllipsis(FontCache& fonts, float maxWidth);
    void align(TextAlign align, Vec2 box);
    int charSize(const StyledChar& c) const;

    std::vector<StyledChar> _chars;
    std::vector<LaidGlyph> _glyphs;
    std::vector<TextLine> _lines;
    int _size = 0;
    float _tagScale = 1;
    float _x = 0;
    bool _brokeWord = false;
    bool _fits = true;
    bool _truncated = false;
    Vec2 _extent;
};

} // namespace wg
