#include "engine/text/TextLayout.h"

#include "engine/text/FontCache.h"

#include <algorithm>
#include <cmath>

namespace wg {

namespace {

constexpr float kSlack = 0.01f;        // canvas px that measuring may be off without a line breaking
constexpr float kUnbounded = 1.0e9f;   // a box edge that is never reached
constexpr char32_t kEllipsis = 0x2026; // …
constexpr char32_t kMissing = '?';     // shown for a character that the font lacks
constexpr char32_t kReplacementCodepoint = 0xFFFD;

bool isSpace(char32_t code) { return code == ' ' || code == 0x3000 || code == 0xA0; }
bool breaksLine(char32_t code) { return code == '\n'; }

float horizontalShare(TextAlign align) { return static_cast<int>(align) % 3 * 0.5f; }
float verticalShare(TextAlign align) {
    const int row = static_cast<int>(align) / 3; // the nine alignments are three rows of three
    return static_cast<float>(row) * 0.5f;
}

} // namespace

// Reads the tags and makes every character one that the font can show.
void TextLayout::prepare(FontCache& fonts, std::string_view text, bool rich) {
    parseRichText(text, rich, _chars);
    std::erase_if(_chars, [](const StyledChar& c) { return c.code == '\r'; });
    for (StyledChar& c : _chars) {
        if (c.code == '\t')
            c.code = ' ';
        else if (c.code < ' ' && c.code != '\n')
            c.code = kReplacementCodepoint;
        if (c.code != '\n' && (c.code == kReplacementCodepoint || !fonts.provides(c.code))) c.code = kMissing;
    }
}

void TextLayout::build(FontCache& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
    prepare(fonts, text, style.richText);
    int size = fitSize(fonts, style, box);
    int start = style.maxSize > 0 ? style.maxSize : style.size;
    float tagScale = style.bestFit ? float(size) / float(std::max(start, 1)) : 1.0f;
    place(fonts, style, size, tagScale, style.wrap ? box.x : kUnbounded);
    _fits = fitsBox(box);
    _truncated = false;
    if (style.overflow != TextOverflow::Overflow) truncate(fonts, style, box);
    align(style.align, box);
}

Vec2 TextLayout::measure(FontCache& fonts, std::string_view text, const TextStyle& style, float wrapWidth) {
    prepare(fonts, text, style.richText);
    place(fonts, style, style.size, 1, kUnbounded);
    Vec2 size = _extent;
    if (style.wrap && wrapWidth > 0) {
        place(fonts, style, style.size, 1, wrapWidth);
        size.y = _extent.y;
    }
    return size;
}

// The largest size from the top of the range down to the smallest at which the text fits; the smallest when it
// fits at none. Fitting gets no easier as the size grows, so a bisection finds it.
int TextLayout::fitSize(FontCache& fonts, const TextStyle& style, Vec2 box) {
    int top = std::max(1, style.maxSize > 0 ? style.maxSize : style.size);
    if (!style.bestFit) return std::max(1, style.size);
    int bottom = std::clamp(style.minSize, 1, top);
    float maxWidth = style.wrap ? box.x : kUnbounded;
    auto fitsAt = [&](int size) {
        place(fonts, style, size, float(size) / float(top), maxWidth);
        return fitsBox(box);
    };
    if (fitsAt(top)) return top;
    int low = bottom, high = top - 1; // the answer lies in [low, high], or is `bottom`
    while (low < high) {
        int middle = (low + high + 1) / 2;
        if (fitsAt(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

int TextLayout::charSize(const StyledChar& c) const {
    if (c.size == 0) return _size;
    return std::max(1, static_cast<int>(std::lround(c.size * _tagScale)));
}

void TextLayout::place(FontCache& fonts, const TextStyle& style, int size, float tagScale, float maxWidth) {
    _size = size;
    _tagScale = tagScale;
    _glyphs.clear();
    _lines.clear();
    _brokeWord = false;
    startLine();
    bool paragraphStart = true;
    for (size_t i = 0; i < _chars.size();) {
        if (breaksLine(_chars[i].code)) {
            endLine();
            startLine();
            paragraphStart = true;
            ++i;
            continue;
        }
        size_t spaces = i;
        while (i < _chars.size() && isSpace(_chars[i].code)) ++i;
        size_t word = i;
        while (i < _chars.size() && !isSpace(_chars[i].code) && !breaksLine(_chars[i].code)) ++i;
        if (word == i) continue; // spaces before a line break or the end show nothing
        placeSpacedWord(fonts, spaces, word, i, maxWidth, paragraphStart);
        paragraphStart = false;
    }
    endLine();
    stackLines(fonts, style.lineSpacing);
}

// The width of the characters [first, last) on one line.
float TextLayout::runWidth(FontCache& fonts, size_t first, size_t last) const {
    float width = 0;
    for (size_t k = first; k < last; ++k) {
        int size = charSize(_chars[k]);
        width += fonts.advance(size, _chars[k].code);
        bool kerned =
            k > first && charSize(_chars[k - 1]) == size && !isSpace(_chars[k - 1].code) && !isSpace(_chars[k].code);
        if (kerned) width += fonts.kerning(size, _chars[k - 1].code, _chars[k].code);
    }
    return width;
}

// Places the spaces [spaces, word) and the word [word, end) after them, on a new line when both do not fit on this
// one. The spaces at a wrap are dropped; those that start a paragraph stay, as an indent.
void TextLayout::placeSpacedWord(FontCache& fonts, size_t spaces, size_t word, size_t end, float maxWidth,
                                 bool paragraphStart) {
    bool lineEmpty = _glyphs.size() == _lines.back().first;
    if (!lineEmpty && _x + runWidth(fonts, spaces, end) > maxWidth + kSlack) {
        endLine();
        startLine();
        spaces = word;
    }
    if (paragraphStart || _glyphs.size() > _lines.back().first)
        for (size_t k = spaces; k < word; ++k) push(_chars[k], fonts.advance(charSize(_chars[k]), _chars[k].code));
    placeWord(fonts, word, end, maxWidth);
}

// Places the characters [first, last) of one word, breaking between characters where the word alone is wider than
// the line.
void TextLayout::placeWord(FontCache& fonts, size_t first, size_t last, float maxWidth) {
    for (size_t k = first; k < last; ++k) {
        const StyledChar& c = _chars[k];
        int size = charSize(c);
        float advance = fonts.advance(size, c.code);
        bool sameLine = k > first && _glyphs.size() > _lines.back().first;
        float kern = sameLine && _glyphs.back().size == size ? fonts.kerning(size, _glyphs.back().code, c.code) : 0;
        if (sameLine && _x + kern + advance > maxWidth + kSlack) {
            endLine();
            startLine();
            _brokeWord = true;
        } else if (kern != 0) {
            _glyphs.back().advance += kern;
            _x += kern;
        }
        push(c, advance);
    }
}

void TextLayout::push(const StyledChar& c, float advance) {
    _glyphs.push_back({c.code, charSize(c), {_x, 0}, advance, c.color, c.colored});
    _x += advance;
}

void TextLayout::startLine() {
    _lines.push_back({_glyphs.size()});
    _x = 0;
}

void TextLayout::endLine() {
    TextLine& line = _lines.back();
    line.count = _glyphs.size() - line.first;
    line.width = _x;
}

// Puts each line below the one before, as tall as its tallest character.
void TextLayout::stackLines(FontCache& fonts, float lineSpacing) {
    float top = 0, widest = 0;
    for (TextLine& line : _lines) {
        FontMetrics tallest = fonts.metrics(_size);
        if (line.count > 0) tallest = {};
        for (size_t g = line.first; g < line.first + line.count; ++g) {
            const FontMetrics& m = fonts.metrics(_glyphs[g].size);
            tallest = {std::max(tallest.ascent, m.ascent), std::max(tallest.descent, m.descent),
                       std::max(tallest.lineHeight, m.lineHeight)};
        }
        line.top = top;
        line.height = tallest.lineHeight;
        line.baseline = top + tallest.ascent;
        top += FontCache::snap(tallest.lineHeight * lineSpacing);
        widest = std::max(widest, line.width);
    }
    _extent = {widest, _lines.back().top + _lines.back().height};
}

bool TextLayout::fitsBox(Vec2 box) const {
    return !_brokeWord && _extent.x <= box.x + kSlack && _extent.y <= box.y + kSlack;
}

// Leaves out the lines below the box (the first line always stays) and, without wrapping, what runs past its right
// edge; with an ellipsis, the last line left ends in one.
void TextLayout::truncate(FontCache& fonts, const TextStyle& style, Vec2 box) {
    size_t keep = 1;
    while (keep < _lines.size() && _lines[keep].top + _lines[keep].height <= box.y + kSlack) ++keep;
    bool cut = keep < _lines.size();
    _lines.resize(keep);
    size_t write = 0;
    for (TextLine& line : _lines) {
        size_t count = line.count;
        while (!style.wrap && count > 0 &&
               _glyphs[line.first + count - 1].pen.x + _glyphs[line.first + count - 1].advance > box.x + kSlack)
            --count;
        cut = cut || count < line.count;
        std::move(_glyphs.begin() + line.first, _glyphs.begin() + line.first + count, _glyphs.begin() + write);
        line.first = write;
        line.count = count;
        line.width = count > 0 ? _glyphs[write + count - 1].pen.x + _glyphs[write + count - 1].advance : 0;
        write += count;
    }
    _glyphs.resize(write);
    if (cut && style.overflow == TextOverflow::Ellipsis) addEllipsis(fonts, box.x);
    _truncated = cut;
    float widest = 0;
    for (const TextLine& line : _lines) widest = std::max(widest, line.width);
    _extent = {widest, _lines.back().top + _lines.back().height};
}

void TextLayout::addEllipsis(FontCache& fonts, float maxWidth) {
    TextLine& line = _lines.back();
    // The mark has the label's size and the colour of the text it stands for.
    StyledChar mark{kEllipsis, 0};
    if (line.count > 0) mark = {kEllipsis, 0, _glyphs.back().color, _glyphs.back().colored};
    float width = fonts.advance(_size, kEllipsis);
    while (line.count > 0 && (isSpace(_glyphs.back().code) ||
                              _glyphs.back().pen.x + _glyphs.back().advance + width > maxWidth + kSlack)) {
        _glyphs.pop_back();
        --line.count;
    }
    _x = line.count > 0 ? _glyphs.back().pen.x + _glyphs.back().advance : 0;
    push(mark, width);
    line.count += 1;
    line.width = _x;
}

void TextLayout::align(TextAlign align, Vec2 box) {
    float down = FontCache::snap((box.y - _extent.y) * verticalShare(align));
    for (TextLine& line : _lines) {
        float across = FontCache::snap((box.x - line.width) * horizontalShare(align));
        line.top += down;
        line.baseline += down;
        for (size_t g = line.first; g < line.first + line.count; ++g) {
            _glyphs[g].pen.x += across;
            _glyphs[g].pen.y = line.baseline;
        }
    }
}

std::string TextLayout::lineText(size_t line) const {
    std::string text;
    const TextLine& l = _lines.at(line);
    for (size_t g = l.first; g < l.first + l.count; ++g) appendUtf8(text, _glyphs[g].code);
    return text;
}

} // namespace wg
