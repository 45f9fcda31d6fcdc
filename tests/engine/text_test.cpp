// Text: line breaking in Latin and Hangul, tags, fitting, the label component and its drawing, with the game's
// real font.
#include "engine/render/Renderer.h"
#include "engine/text/FontCache.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Text.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

namespace wg {

namespace {

// Follows text from line breaking to the quads that are drawn. Box sizes mostly come from
// measuring the expected lines with the real font, so the tests need no pixel widths written by
// hand. The layout tests use the helpers here, and later ones go through the Text component, the
// caching mesh and the glyph atlas. The font cache is shared by the tests: one that gives it a
// local renderer must set it back to null before that renderer goes out of scope.
constexpr int kSize = 24;

FontCache& fonts() { return FontCache::shared(); }

// The unwrapped width of a line of text at a size, plus a hair.
float widthOf(const std::string& text, int size = kSize) {
    TextLayout layout;
    TextStyle style;
    style.size = size;
    // A wrap width of 0 means no limit. The added half pixel keeps rounding from breaking a line
    // that is laid out at exactly its own width.
    return layout.measure(fonts(), text, style, 0).x + 0.5f;
}

std::vector<std::string> lines(const TextLayout& layout) {
    std::vector<std::string> out;
    for (size_t i = 0; i < layout.lines().size(); ++i) out.push_back(layout.lineText(i));
    return out;
}

// Without a style the size is TextStyle's default, while widthOf and the expected line heights use
// kSize; the tests count on the two being equal.
TextLayout laidOut(const std::string& text, Vec2 box, TextStyle style = {}) {
    TextLayout layout;
    layout.build(fonts(), text, style, box);
    return layout;
}

} // namespace

TEST(TextLayoutTest, WrapsAtSpacesInLatinAndHangul) {
    struct Case {
        std::string text;
        std::vector<std::string> expected; // laid out at the width of the widest of these lines
    };
    const std::string hangul = "안녕하세요 여러분 반갑습니다";
    for (const Case& c : {
             Case{"the quick brown fox jumps", {"the quick brown", "fox jumps"}},
             Case{"the quick brown fox jumps", {"the", "quick", "brown", "fox", "jumps"}},
             Case{hangul, {"안녕하세요 여러분", "반갑습니다"}},
             Case{hangul, {"안녕하세요", "여러분", "반갑습니다"}},
             Case{hangul, {hangul}},
         }) {
        // The widest expected line sets the box. In the first case that is "the quick brown":
        // "fox" no longer fits behind it and moves down, while "fox jumps" has room to spare. With
        // single words expected, the longest word sets the width and no two words may share a
        // line.
        float width = 0;
        for (const std::string& line : c.expected) width = std::max(width, widthOf(line));
        TextLayout layout = laidOut(c.text, {width, 500});
        EXPECT_EQ(lines(layout), c.expected) << c.text;
        EXPECT_TRUE(layout.fits());
        // The space at a break must not count towards the width: the box is only half a pixel
        // wider than its widest line, so a trailing space would push that line over.
        for (const TextLine& line : layout.lines()) EXPECT_LE(line.width, width);
    }
}

TEST(TextLayoutTest, BreaksAWordLongerThanTheLineBetweenCharacters) {
    for (const std::string word : {"Supercalifragilistic", "가나다라마바사아자차카"}) {
        // At a third of its own width the word needs at least three lines, and "ab" before it
        // makes four.
        float width = widthOf(word) / 3;
        TextLayout layout = laidOut("ab " + word + " cd", {width, 500});
        std::string joined;
        for (const std::string& line : lines(layout)) joined += line;
        // The long word starts on a new line instead of filling the rest of the one that holds
        // "ab".
        EXPECT_EQ(layout.lineText(0), "ab");
        EXPECT_GE(layout.lines().size(), 4u) << "the word takes three lines or more";
        // "cd" may follow the tail of the word on the last line with its space kept, so spaces are
        // dropped before comparing; the characters themselves must survive in order.
        std::erase(joined, ' ');
        EXPECT_EQ(joined, "ab" + word + "cd") << "nothing lost, only the spaces at the breaks";
        for (const TextLine& line : layout.lines()) EXPECT_LE(line.width, width);
        EXPECT_FALSE(layout.fits()) << "a broken word does not count as fitting";
    }
}

TEST(TextLayoutTest, ExplicitLineBreaksAndSpacing) {
    // Two breaks in a row leave an empty line, which keeps its place in the list and, as the loop
    // below checks, its full height.
    TextLayout layout = laidOut("one\ntwo\n\nfour", {1000, 1000});
    EXPECT_EQ(lines(layout), (std::vector<std::string>{"one", "two", "", "four"}));
    float step = fonts().metrics(kSize).lineHeight;
    // The tolerance of one pixel leaves room for baselines rounded to whole pixels.
    for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(layout.lines()[i].baseline - layout.lines()[i - 1].baseline, step, 1);
    TextStyle spaced;
    spaced.lineSpacing = 1.5f;
    TextLayout wide = laidOut("one\ntwo", {1000, 1000}, spaced);
    EXPECT_NEAR(wide.lines()[1].baseline - wide.lines()[0].baseline, step * 1.5f, 1);
    // Without wrapping only the explicit breaks count.
    TextStyle noWrap;
    noWrap.wrap = false;
    // The box is only 10 wide, far less than the first line, which still stays whole.
    EXPECT_EQ(lines(laidOut("a long line\nnext", {10, 1000}, noWrap)),
              (std::vector<std::string>{"a long line", "next"}));
}

TEST(TextLayoutTest, AlignsLinesInTheBox) {
    struct Case {
        TextAlign align;
        float across, down; // shares of the free space
    };
    Vec2 box{400, 300};
    for (const Case& c : {Case{TextAlign::UpperLeft, 0, 0}, Case{TextAlign::MiddleCenter, 0.5f, 0.5f},
                          Case{TextAlign::LowerRight, 1, 1}, Case{TextAlign::UpperRight, 1, 0}}) {
        TextStyle style;
        style.align = c.align;
        TextLayout layout = laidOut("Wave 2", box, style);
        const TextLine& line = layout.lines()[0];
        EXPECT_NEAR(layout.glyphs()[0].pen.x, (box.x - line.width) * c.across, 1);
        EXPECT_NEAR(line.top, (box.y - layout.extent().y) * c.down, 1);
    }
}

TEST(RichTextTest, TagsStyleWhatTheyEncloseAndOthersStayLiteral) {
    // Reused for each parse below, so parseRichText has to replace the old contents; text() turns
    // the characters left after parsing back into a string to compare.
    std::vector<StyledChar> chars;
    auto text = [&] {
        std::string s;
        for (const StyledChar& c : chars) appendUtf8(s, c.code);
        return s;
    };
    // Traced by character: a is plain, b red, c red at size 40, d half transparent green still at
    // size 40, e red again and f plain. Colour and size nest independently, so closing the inner
    // colour leaves the size alone.
    parseRichText("a<color=#ff0000>b<size=40>c<color=#00ff0080>d</color>e</size></color>f", true, chars);
    EXPECT_EQ(text(), "abcdef");
    ASSERT_EQ(chars.size(), 6u);
    EXPECT_FALSE(chars[0].colored);
    EXPECT_EQ(chars[1].color, Color::rgb(0xff0000));
    EXPECT_EQ(chars[2].size, 40);
    // The last two hex digits are the alpha: 80 is 128 of 255, about one half.
    EXPECT_EQ(chars[3].color, Color::rgb(0x00ff00, 128 / 255.0f));
    EXPECT_EQ(chars[3].size, 40);
    EXPECT_EQ(chars[4].color, Color::rgb(0xff0000)) << "closing the inner colour returns to the outer one";
    // A size of 0 marks a character that no size tag encloses.
    EXPECT_EQ(chars[5].size, 0);
    EXPECT_FALSE(chars[5].colored);

    // In order: a tag that is not supported, a closing tag without an opening one, an opening tag
    // never closed, a size that is no number, a colour with four digits, and plain angle brackets.
    // Each has to come through with not a character lost.
    for (const char* literal :
         {"<i>x</i>", "a</color>b", "<color=red>x", "<size=big>x", "<color=#ff00>x", "1 < 2 > 0"}) {
        parseRichText(literal, true, chars);
        EXPECT_EQ(text(), literal);
    }
    // Unlike the italic tag above, this one is recognised and taken out of the text.
    parseRichText("<b>bold</b>", true, chars);
    EXPECT_EQ(text(), "bold");
    // With the flag false even a well-formed tag stays visible text and changes no style, so words
    // from elsewhere can be shown as they came.
    parseRichText("<color=#ff0000>from a server</color>", false, chars);
    EXPECT_EQ(text(), "<color=#ff0000>from a server</color>");
    EXPECT_FALSE(chars[0].colored);
}

TEST(TextLayoutTest, ASizeTagMakesItsLineTaller) {
    TextLayout layout = laidOut("small\n<size=48>big</size> and small", {1000, 1000});
    ASSERT_EQ(layout.lines().size(), 2u);
    EXPECT_EQ(layout.lineText(1), "big and small");
    // A line's first is an index into the glyphs of the whole layout, not a position in the
    // string.
    EXPECT_EQ(layout.glyphs()[layout.lines()[1].first].size, 48);
    // The tallest text on a line sets its height, though most of this one is small.
    EXPECT_GT(layout.lines()[1].height, layout.lines()[0].height * 1.5f);
}

TEST(TextLayoutTest, BestFitShrinksToTheLargestSizeThatFitsAndStopsAtTheMinimum) {
    const std::string text = "Defeat every monster of the wave to win the chest";
    TextStyle style;
    style.bestFit = true;
    style.maxSize = 40;
    style.minSize = 12;
    Vec2 box{220, 90};
    TextLayout fitted = laidOut(text, box, style);
    EXPECT_TRUE(fitted.fits());
    // Strictly between both limits, so the size was settled by the box and not by maxSize or
    // minSize.
    EXPECT_LT(fitted.size(), 40);
    EXPECT_GT(fitted.size(), 12);
    EXPECT_LE(fitted.extent().y, box.y);
    TextStyle larger;
    // This style has no best fit, so the size stays fixed and fits() answers for exactly one step
    // above the chosen one.
    larger.size = fitted.size() + 1;
    EXPECT_FALSE(laidOut(text, box, larger).fits()) << "one size up would not have fitted";

    // Even at 12 the text is too big for this box; the size stops there and fits() reports the
    // overflow.
    TextLayout tiny = laidOut(text, {60, 20}, style);
    EXPECT_EQ(tiny.size(), 12);
    EXPECT_FALSE(tiny.fits());

    // Two letters would fit at far more than 40, so here maxSize decides.
    TextLayout roomy = laidOut("Hi", {500, 500}, style);
    EXPECT_EQ(roomy.size(), 40);
}

TEST(TextLayoutTest, TruncateDropsLinesBelowTheBoxAndEllipsisMarksTheCut) {
    TextStyle style;
    style.overflow = TextOverflow::Truncate;
    // Room for two lines and one pixel more, so a third line cannot fit.
    float twoLines = fonts().metrics(kSize).lineHeight * 2 + 1;
    float width = std::max(widthOf("alpha beta"), widthOf("gamma delta"));
    TextLayout cut = laidOut("alpha beta gamma delta epsilon zeta", {width, twoLines}, style);
    EXPECT_EQ(lines(cut), (std::vector<std::string>{"alpha beta", "gamma delta"}));
    EXPECT_TRUE(cut.truncated());

    style.overflow = TextOverflow::Ellipsis;
    // The mark needs room of its own: the second line has to give up characters for it rather than
    // grow past the box.
    TextLayout marked = laidOut("alpha beta gamma delta epsilon zeta", {width, twoLines}, style);
    ASSERT_EQ(marked.lines().size(), 2u);
    EXPECT_TRUE(marked.lineText(1).ends_with("…")) << marked.lineText(1);
    EXPECT_LE(marked.lines()[1].width, width);

    // Without wrapping the cut is made across the line instead of below the last one that fits,
    // and the kept text plus the mark must stay within the width.
    style.wrap = false;
    TextLayout oneLine = laidOut("Legendary sword of the north", {widthOf("Legendary sw"), 100}, style);
    ASSERT_EQ(oneLine.lines().size(), 1u);
    EXPECT_TRUE(oneLine.lineText(0).starts_with("Legendary")) << oneLine.lineText(0);
    EXPECT_TRUE(oneLine.lineText(0).ends_with("…"));
    EXPECT_LE(oneLine.lines()[0].width, widthOf("Legendary sw"));

    TextLayout untouched = laidOut("short", {500, 100}, style);
    EXPECT_EQ(untouched.lineText(0), "short");
    EXPECT_FALSE(untouched.truncated());
}

TEST(FontCacheTest, HasTheSymbolsTheGameShowsAndReplacesMissingOnes) {
    for (char32_t code : {U'A', U'가', U'∞', U'▼', U'…'}) EXPECT_TRUE(fonts().provides(code)) << int(code);
    // One code point outside the basic plane, four bytes in UTF-8, becomes a single question mark
    // rather than one for each byte.
    TextLayout layout = laidOut("a\U0001F600b", {500, 100}); // an emoji the font lacks
    EXPECT_EQ(layout.lineText(0), "a?b");
    // Twice the size should give about twice the advance; 1.8 leaves room for rounding to pixels.
    EXPECT_GT(fonts().advance(48, U'가'), fonts().advance(24, U'가') * 1.8f);
}

struct TextComponentTest : UiTest {
    Text& label(Rect at, const std::string& words) {
        Object& o = box("Label", canvas, at, false);
        Text& text = o.addComponent<Text>();
        text.setText(words);
        return text;
    }
    // The lookup is static and a test's lambda refers to its local variables, so it has to be
    // dropped before another test asks for a text.
    ~TextComponentTest() override { Text::setLookup({}); }
};

TEST_F(TextComponentTest, PreferredSizeGrowsWithTheText) {
    Text& text = label({0, 0, 200, 50}, "Gold");
    Vec2 small = text.preferredSize();
    text.setText("Gold and gems");
    Vec2 wider = text.preferredSize();
    EXPECT_GT(wider.x, small.x);
    // Both texts fit on one line of the 200 wide rectangle, so only the width may grow.
    EXPECT_NEAR(wider.y, small.y, 0.01f);
    text.setText("Gold and gems and stones and more gold, all for the castle");
    Vec2 wrapped = text.preferredSize();
    EXPECT_GT(wrapped.x, 200) << "the width asked for is the unwrapped one";
    EXPECT_GT(wrapped.y, small.y * 2) << "the height is that of the lines wrapped at the rectangle's width";
    EXPECT_EQ(text.layoutSizes().preferred, wrapped);
}

TEST_F(TextComponentTest, TextIdsFollowTheLanguage) {
    std::string language = "en";
    // Captures the language by reference, so changing the variable alters what the next lookup
    // would return without telling Text about it.
    Text::setLookup([&](const std::string& id) { return language + ":" + id; });
    Text& text = label({0, 0, 200, 50}, "");
    text.setTextId("battle");
    EXPECT_EQ(text.text(), "en:battle");
    language = "ko";
    EXPECT_EQ(text.text(), "en:battle") << "looked up again only when the language changes";
    Text::languageChanged();
    EXPECT_EQ(text.text(), "ko:battle");
    // A literal text also clears the id, so a later change of language has nothing to look up in
    // its place.
    text.setText("literal");
    EXPECT_EQ(text.text(), "literal");
    EXPECT_TRUE(text.textId().empty());
}

TEST_F(TextComponentTest, DrawsOutlinedTextFromOnePageAndKeepsItsQuads) {
    Text& text = label({100, 100, 300, 60}, "Wave 7 웨이브");
    text.look().outline = true;
    DrawList list;
    DrawContext context{list};
    text.drawUI(context);
    EXPECT_TRUE(list.batches().empty()) << "no renderer, no drawing";

    Renderer renderer({.mode = Renderer::Mode::Headless});
    // From here on the shared cache points at a local object, which is why the last line of the
    // test takes it away again.
    fonts().setRenderer(&renderer);
    text.drawUI(context);
    size_t visible = 0;
    // Spaces are laid out but draw nothing. The label has eight visible characters, which makes 8
    // * 4 quads of 6 vertices, 192 in all.
    for (const LaidGlyph& g : text.layout().glyphs()) visible += g.code != ' ';
    // A shadow (ring and face), the ring, the face: four quads a visible glyph.
    EXPECT_EQ(list.vertices().size(), visible * 4 * 6);
    // Latin and Hangul glyphs, shadow and outline come from the same page, so a single texture and
    // a single batch are enough.
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_NE(list.batches()[0].texture, nullptr);
    for (const Vertex& v : list.vertices()) {
        // The rectangle runs from 100 to 160 in height; outline and shadow may reach up to 4
        // beyond it.
        EXPECT_GE(v.pos.x, 100 - 4);
        EXPECT_LE(v.pos.y, 160 + 4);
    }

    list.clear();
    text.drawUI(context);
    // Drawing again must append the same quads once more, neither skipping them nor adding the
    // earlier ones twice.
    text.drawUI(context);
    EXPECT_EQ(list.vertices().size(), visible * 4 * 6 * 2);
    fonts().setRenderer(nullptr);
}

TEST(TextMeshTest, LaysOutAndBuildsOnlyWhenSomethingChanged) {
    Renderer renderer({.mode = Renderer::Mode::Headless});
    fonts().setRenderer(&renderer);
    TextMesh mesh;
    DrawList list;
    TextStyle style;
    TextLook look;
    // Does what an owner does each frame: lay out first, then draw. The counters tell which of the
    // two calls had real work.
    auto frame = [&](const std::string& text, Vec2 origin) {
        mesh.layout(fonts(), text, style, {300, 50});
        mesh.draw(list, fonts(), look, origin, {1, 1}, 1);
    };
    frame("123", {10, 10});
    frame("123", {10, 10});
    EXPECT_EQ(mesh.layoutCount(), 1);
    EXPECT_EQ(mesh.buildCount(), 1);
    frame("123", {20, 10});
    EXPECT_EQ(mesh.layoutCount(), 1) << "moving needs no new layout";
    EXPECT_EQ(mesh.buildCount(), 2);
    frame("124", {20, 10});
    EXPECT_EQ(mesh.layoutCount(), 2);
    look.color = Color::rgb(0x2d1b36);
    frame("124", {20, 10});
    // The third build came with the new text, the fourth with the new colour; the quads hold both
    // position and colour, so either change makes them stale.
    EXPECT_EQ(mesh.buildCount(), 4);
    fonts().setRenderer(nullptr);
}

// Large title letters between runs of small ones: the small glyphs keep shelves of their own, so everything stays
// on one page, each glyph in its own cell, its coverage where the placement says.
TEST(GlyphAtlasTest, MixedSizesShareOnePageWithoutOverlapping) {
    // The gap is the empty border expected between two glyphs and also along the edges of the
    // page.
    constexpr int kPage = 256, kGap = 2;
    struct Placed {
        GlyphAtlas::Placement at;
        int w, h;
    };
    GlyphAtlas atlas(kPage);
    std::vector<Placed> placed;
    // Each glyph is filled with its own value. The first 105 get 1 to 105, and the step below
    // never yields 0, so a pixel of the empty page cannot pass for coverage.
    uint8_t shade = 1;
    auto add = [&](int w, int h) {
        std::vector<uint8_t> coverage(static_cast<size_t>(w) * h, shade);
        placed.push_back({atlas.add(w, h, coverage.data(), w), w, h});
        const Placed& p = placed.back();
        ASSERT_GE(p.at.x, kGap);
        ASSERT_GE(p.at.y, kGap);
        ASSERT_LE(p.at.x + w + kGap, kPage);
        ASSERT_LE(p.at.y + h + kGap, kPage);
        // Looks at the glyph's last pixel, in the alpha channel, where a wrong offset would show
        // another shade or none.
        EXPECT_EQ(atlas.pixels(p.at.page).pixel(p.at.x + w - 1, p.at.y + h - 1)[3], shade);
        shade = static_cast<uint8_t>(shade % 250 + 1);
    };
    for (int round = 0; round < 5; ++round) {
        add(60, 60);
        // Heights alternate between 9 and 10, close enough to share a shelf, while the 60 high
        // letters would waste most of one on them.
        for (int i = 0; i < 20; ++i) add(10, 9 + i % 2);
    }
    EXPECT_EQ(atlas.pageCount(), 1);
    for (size_t a = 0; a < placed.size(); ++a)
        for (size_t b = a + 1; b < placed.size(); ++b) {
            const Placed &p = placed[a], &q = placed[b];
            // Two cells are apart if a gap lies between them on at least one axis: 60 wide glyphs
            // at x 2 and 64 just pass, since 2 + 60 + 2 is 64.
            bool apart = p.at.page != q.at.page || p.at.x + p.w + kGap <= q.at.x || q.at.x + q.w + kGap <= p.at.x ||
                         p.at.y + p.h + kGap <= q.at.y || q.at.y + q.h + kGap <= p.at.y;
            EXPECT_TRUE(apart) << "glyphs " << a << " and " << b << " overlap";
        }
    // A page that is full still opens the next one.
    while (atlas.pageCount() == 1) add(60, 60);
    EXPECT_EQ(placed.back().at.page, 1);
}

} // namespace wg
