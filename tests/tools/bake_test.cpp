// Rules of the content baker: packing, synthesis, reading drawings, and baking only what changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

#include "bake/Bakers.h"
#include "bake/Packer.h"
#include "bake/SoundJson.h"
#include "bake/SvgSprite.h"
#include "bake/Synth.h"
#include "engine/TempFolder.h"
#include "engine/render/Pixels.h"

namespace wg::bake {
namespace {

// A placement joined with its own size; page is an index into PackResult::pageSizes.
struct Box {
    int page, x, y, w, h;
};

// Placements carry no size, so this relies on placements[i] belonging to sizes[i]; a packer that
// sorts its input must put its answers back in the caller's order.
std::vector<Box> boxes(const std::vector<PackSize>& sizes, const PackResult& r) {
    std::vector<Box> out;
    for (size_t i = 0; i < sizes.size(); ++i)
        out.push_back({r.placements[i].page, r.placements[i].x, r.placements[i].y, sizes[i].w, sizes[i].h});
    return out;
}

// Grown by the padding on one side, two boxes must still not overlap.
bool tooClose(const Box& a, const Box& b, int padding) {
    // The comparisons are strict, so a gap of exactly the padding passes. With padding 3, a box
    // covering 3 to 13 allows a neighbour at 16 (16 < 16 is false) but not at 15.
    return a.page == b.page && a.x < b.x + b.w + padding && b.x < a.x + a.w + padding && a.y < b.y + b.h + padding &&
           b.y < a.y + a.h + padding;
}

TEST(BakePacker, KeepsPaddingBetweenBoxesAndToThePageEdges) {
    // A fixed seed gives the same 300 sizes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::vector<PackSize> sizes;
    for (int i = 0; i < 300; ++i)
        sizes.push_back({static_cast<int>(rng() % 120) + 1, static_cast<int>(rng() % 90) + 1});
    const int page = 512, padding = 3;
    PackResult r = pack(sizes, page, padding);
    ASSERT_TRUE(r.oversized.empty());
    // The boxes average roughly 60 by 45, about 826,000 pixels in all, while one page of 512 by
    // 512 holds 262,144.
    EXPECT_GT(r.pageSizes.size(), 1u) << "this much should need several pages";
    auto placed = boxes(sizes, r);
    for (size_t i = 0; i < placed.size(); ++i) {
        const Box& a = placed[i];
        EXPECT_GE(a.x, padding);
        EXPECT_GE(a.y, padding);
        EXPECT_LE(a.x + a.w + padding, r.pageSizes[static_cast<size_t>(a.page)].w);
        EXPECT_LE(a.y + a.h + padding, r.pageSizes[static_cast<size_t>(a.page)].h);
        // A page may come out smaller than the limit, so the edge checks above measure against its
        // own size and this one holds that size to the limit.
        EXPECT_LE(r.pageSizes[static_cast<size_t>(a.page)].w, page);
        for (size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(tooClose(a, placed[j], padding)) << i << " " << j;
    }
}

TEST(BakePacker, FillsAPageBeforeOpeningAnother) {
    // 64 squares of 60 with padding 4 fit exactly on a 516 page: 8 x (60 + 4) + 4.
    std::vector<PackSize> sizes(64, PackSize{60, 60});
    PackResult r = pack(sizes, 516, 4);
    EXPECT_EQ(r.pageSizes.size(), 1u);
    // The 64 squares leave no room between their padding, so the 65th can only go on a second
    // page.
    sizes.push_back({60, 60});
    EXPECT_EQ(pack(sizes, 516, 4).pageSizes.size(), 2u);
}

TEST(BakePacker, ReportsBoxesLargerThanAPage) {
    // Padding counts on both sides: 98 + 1 + 1 fills the 100 page exactly and fits, while 100 + 1
    // + 1 does not. The oversized list holds indices into the input, here 1, and the other two
    // boxes are still packed.
    PackResult r = pack({{10, 10}, {100, 10}, {98, 50}}, 100, 1);
    EXPECT_EQ(r.oversized, (std::vector<int>{1}));
    EXPECT_EQ(r.pageSizes.size(), 1u);
}

// The noise layer lasts 0.001 + 0.05 + 0.02 = 0.071 seconds, well short of the sine layer, so the
// sine alone sets the length. The noise is there for the seed to act on.
const char* kHit = R"({
  "seed": 3,
  "layers": [
    {"wave": "noise", "adsr": [0.001, 0.05, 0, 0.02], "hold": 0, "volume": 0.8, "lowpass": [6000, 900]},
    {"wave": "sine", "freq": [180, 60], "adsr": [0.002, 0.1, 0.2, 0.1], "hold": 0.05, "volume": 0.9, "delay": 0.01}
  ]
})";

// The largest absolute sample over all channels together, or 0 when there are no samples.
float peak(const Audio& a) {
    float p = 0;
    for (float s : a.samples) p = std::max(p, std::fabs(s));
    return p;
}

TEST(BakeSynth, AnEffectIsTheSameEveryTimeAndLastsAsLongAsItsLongestLayer) {
    Audio a = renderEffect(parseEffect(kHit));
    Audio b = renderEffect(parseEffect(kHit));
    // The samples are compared exactly, without a tolerance, so rendering may not depend on
    // anything but the recipe.
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_EQ(a.channels, 1);
    // The sine layer: 0.01 delay + 0.002 + 0.1 + 0.05 hold + 0.1 release, and a short tail for the filters.
    float seconds = static_cast<float>(a.frames()) / kSampleRate;
    EXPECT_NEAR(seconds, 0.262f + 0.01f, 0.002f);
    EXPECT_GT(peak(a), 0.1f);

    std::string reseeded = kHit;
    // The 9 is the length of the text being replaced. If the seed in kHit is edited without this
    // line, find returns npos and replace throws std::out_of_range.
    reseeded.replace(reseeded.find("\"seed\": 3"), 9, "\"seed\": 4");
    EXPECT_NE(renderEffect(parseEffect(reseeded)).samples, a.samples);
}

TEST(BakeSynth, LoudRecipesAreBroughtUnderTheCeiling) {
    // Two layers at full sustain, each asking for volume 4 within an effect that asks for 4 again,
    // push the mix far over the ceiling.
    Effect loud = parseEffect(R"({"volume": 4, "layers": [
        {"wave": "square", "freq": 110, "volume": 4, "adsr": [0, 0, 1, 0.01], "hold": 0.2},
        {"wave": "saw", "freq": 220, "volume": 4, "adsr": [0, 0, 1, 0.01], "hold": 0.2}]})");
    Audio a = renderEffect(loud);
    EXPECT_LE(peak(a), kPeakCeiling + 1e-6f);
    // The lower bound matters as much as the upper: a loud effect must end up just under the
    // ceiling, not be turned down further than needed.
    EXPECT_GT(peak(a), kPeakCeiling * 0.99f);
    EXPECT_EQ(a.samples.back(), 0.0f) << "an effect ends in silence";
}

// At tempo 120 a beat is half a second, so the 4 beats last 2 seconds. The note starts at beat
// 3.5, or 1.75 seconds, and is held to the very end, which leaves its whole 0.4 second release to
// be folded back onto the start.
TEST(BakeSynth, AMusicLoopLastsItsBeatsAndCarriesItsTailIntoItsStart) {
    // One long note at the very end of the loop: its release must be heard at the loop's start.
    Score s = parseScore(R"({"tempo": 120, "loop": 4, "instruments": {
        "pad": {"gate": 1, "layers": [{"wave": "triangle", "adsr": [0.01, 0.01, 0.8, 0.4], "volume": 0.5}]}},
        "tracks": [{"instrument": "pad", "at": 3.5, "notes": "A4:0.5"}]})");
    Audio a = renderMusic(s);
    ASSERT_EQ(a.channels, 2);
    EXPECT_EQ(a.frames(), static_cast<size_t>(2 * kSampleRate));
    float startPeak = 0;
    // Samples are interleaved, so these 2000 are the first 1000 frames of both channels. No note
    // starts there, so what is heard can only be the tail.
    for (size_t i = 0; i < 2000; ++i) startPeak = std::max(startPeak, std::fabs(a.samples[i]));
    EXPECT_GT(startPeak, 0.05f);
    EXPECT_LE(peak(a), kPeakCeiling + 1e-6f);
    // The wrap is seamless: the last frame leads smoothly into the first.
    EXPECT_LT(std::fabs(a.samples[a.samples.size() - 2] - a.samples[0]), 0.05f);
}

TEST(BakeSynth, NoteNames) {
    // A4 is the tuning reference. Octaves count from C, so C4 lies nine semitones below it: 440 x
    // 2^(-9/12) = 261.63.
    EXPECT_NEAR(noteHz("A4"), 440.0f, 0.01f);
    EXPECT_NEAR(noteHz("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(noteHz("F#3"), 185.0f, 0.01f);
    EXPECT_NEAR(noteHz("Bb2"), 116.54f, 0.01f);
    // In turn: a letter that is no note, a missing octave, a sharp without an octave, a small
    // letter, and text left over after the octave.
    for (const char* bad : {"H4", "C", "C#", "c4", "C4x"}) EXPECT_THROW(noteHz(bad), std::invalid_argument) << bad;
}

TEST(BakeSynth, BadRecipesAndScoresNameWhatIsWrong) {
    struct Case {
        bool score;
        const char* json;
        const char* expected;
    };
    // Each expected text is only a fragment of the message, so the wording around it may change.
    // Layers are counted from 1 in messages.
    const Case cases[] = {
        {false, R"({"layers": [{"wave": "sine", "frq": 440}]})", "layer 1: unknown field 'frq'"},
        {false, R"({"layers": [{"wave": "buzz"}]})", "wave must be"},
        {false, R"({"layers": []})", "non-empty list of layers"},
        {false, R"({"layers": [{"adsr": [0.1, 0.1, 2, 0.1]}]})", "sustain"},
        {false, R"({"layers": [{"ratio": 2}]})", "ratio is for instruments"},
        {false, R"({"layers": [{}], )", "not valid JSON"},
        {true, R"({"loop": 4, "instruments": {"a": {"layers": [{}]}}, "tracks": [{"instrument": "b", "notes": "C4"}]})",
         "no instrument 'b'"},
        {true,
         R"({"loop": 2, "instruments": {"a": {"layers": [{}]}}, "tracks": [{"instrument": "a", "notes": "C4*3"}]})",
         "runs past the loop"},
        {true,
         R"({"loop": 4, "instruments": {"a": {"layers": [{}]}}, "tracks": [{"instrument": "a", "notes": "C4 Q4"}]})",
         "bad note 'Q4'"},
    };
    for (const Case& c : cases) {
        try {
            if (c.score)
                parseScore(c.json);
            else
                parseEffect(c.json);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            // noteHz throws std::invalid_argument, a logic_error that this handler does not catch,
            // so the parsers must turn a bad note into a runtime_error of their own or the 'Q4'
            // case fails.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(BakeSvg, StoresStraightColourPivotAndBordersInCanvasPixels) {
    // Drawn at twice its canvas size; the origin sits a quarter in from the left and a quarter up from the bottom.
    RenderedSprite s = renderSprite(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"
        viewBox="-10 -30 40 40" data-slice="4 8 4 8">
        <rect x="-10" y="-30" width="40" height="40" fill="#ff0000" opacity="0.5"/></svg>)",
                                    1.5f);
    // The size is the canvas size times the scale, 20 x 1.5 = 30, whatever the viewBox measures.
    EXPECT_EQ(s.image.w, 30);
    EXPECT_EQ(s.image.h, 30);
    // The origin is 10 of 40 units from the left edge, and 10 of 40 up from the bottom edge at y =
    // 10, so both shares are 0.25.
    EXPECT_FLOAT_EQ(s.info.pivotX(), 0.25f);
    EXPECT_FLOAT_EQ(s.info.pivotY(), 0.25f);
    ASSERT_TRUE(s.info.slice.has_value());
    // Borders are written in viewBox units, and 40 units span 20 canvas pixels, so 4 and 8 become
    // 2 and 4. The render scale of 1.5 does not enter into it.
    EXPECT_EQ(*s.info.slice, (std::array<float, 4>{2, 4, 2, 4}));
    const uint8_t* p = s.image.at(15, 15);
    // Premultiplied, red at half opacity would read about 128 here. The alpha check allows 1
    // either way because 0.5 x 255 falls between two whole values.
    EXPECT_EQ(p[0], 255) << "colour must not be premultiplied";
    EXPECT_EQ(p[1], 0);
    EXPECT_NEAR(p[3], 128, 1);
}

TEST(BakeSvg, RejectsDrawingsAnAtlasCannotPlace) {
    // The less obvious ones: a canvas of 10 by 20 cannot show a square viewBox without distortion,
    // and slice borders of 6 and 6 need 12 units where the drawing has 10.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)", "needs a width"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)", "needs a viewBox"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="10mm" viewBox="0 0 10 10"/>)", "pixels"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" viewBox="0 0 10 10"/>)", "another shape"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10" data-slice="6 0 6 0"/>)",
         "overlap"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"><rect)", "readable"},
    };
    for (const auto& [svg, expected] : cases) {
        try {
            renderSprite(svg, 1.0f);
            ADD_FAILURE() << "accepted " << svg;
        } catch (const SvgError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

// Every test gets a new fixture and so its own empty folder. Within a test, put and bake are
// called in turns on the same two folders, which lets a later bake see what an earlier one left.
class BakeRun : public ::testing::Test {
protected:
    void put(const std::string& relative, const std::string& text) {
        std::filesystem::path path = content / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and the next bake reads it whole. Writing to an existing path replaces its
        // text.
        std::ofstream(path) << text;
    }
    BakeSummary bake() { return runBake(content.string(), out.string(), "test", false); }
    nlohmann::json readJson(const std::string& relative) {
        return nlohmann::json::parse(std::ifstream(out / relative));
    }

    // Must stay declared before content and out: members are initialised in this order, and both
    // paths are built from it.
    test::TempFolder folder;
    std::filesystem::path content = folder / "content";
    std::filesystem::path out = folder / "baked";
};

const char* kDot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">
    <circle cx="4" cy="4" r="3"/></svg>)";

TEST_F(BakeRun, BakesOnlyWhatChanged) {
    put("art/bake.json", R"({"scale": 2, "pageSize": 256, "padding": 2})");
    put("art/ui/dot.svg", kDot);
    put("art/ui/deep/ring.svg", kDot);
    put("art/units/blob.svg", kDot);
    put("sound/sfx/blip.json", R"({"layers": [{"freq": 880, "hold": 0.02}]})");
    // Two atlases and one sound. The folder directly under art names the atlas, so ui/deep/ring
    // joins ui/dot in one atlas and keeps its full path as its name.
    EXPECT_EQ(bake().baked, 3);
    nlohmann::json ui = readJson("atlases/ui.json");
    ASSERT_TRUE(ui["sprites"].contains("ui/deep/ring"));
    EXPECT_EQ(ui["sprites"]["ui/dot"]["trim"][2], 16) << "the whole rectangle, at the scale";
    EXPECT_EQ(ui["pages"], nlohmann::json::array({"ui-0.png"}));
    EXPECT_EQ(readJson("atlases/index.json")["atlases"], nlohmann::json::array({"ui", "units"}));
    EXPECT_TRUE(std::filesystem::exists(out / "sound/blip.wav"));

    EXPECT_EQ(bake().baked, 0) << "nothing changed";
    // The added newline leaves the picture as it was, but the file differs, and that is enough to
    // bake its atlas again.
    put("art/units/blob.svg", std::string(kDot) + "\n");
    EXPECT_EQ(bake().baked, 1) << "only the atlas whose drawing changed";
    std::filesystem::remove(content / "sound/sfx/blip.json");
    bake();
    EXPECT_FALSE(std::filesystem::exists(out / "sound/blip.wav")) << "a removed clip's file goes too";
}

TEST_F(BakeRun, SpritesBakedTogetherShareAPageAndKeepTheirNames) {
    // The entries are folder prefixes under art: all of units moves to the field atlas, but only
    // the fx part of world does.
    put("art/bake.json", R"({"scale": 1, "together": {"field": ["units", "world/fx"]}})");
    put("art/units/blob.svg", kDot);
    put("art/world/fx/spark.svg", kDot);
    put("art/world/fxtra/dust.svg", kDot); // a longer folder name is not under the prefix
    put("art/world/bg/hill.svg", kDot);
    bake();
    nlohmann::json field = readJson("atlases/field.json");
    EXPECT_EQ(field["pages"], nlohmann::json::array({"field-0.png"}));
    EXPECT_TRUE(field["sprites"].contains("units/blob"));
    EXPECT_TRUE(field["sprites"].contains("world/fx/spark"));
    nlohmann::json world = readJson("atlases/world.json");
    // The hill and the dust; the spark has gone to field.
    EXPECT_EQ(world["sprites"].size(), 2u);
    EXPECT_TRUE(world["sprites"].contains("world/fxtra/dust"));
    EXPECT_EQ(readJson("atlases/index.json")["atlases"], nlohmann::json::array({"field", "world"}))
        << "an atlas left without sprites is not listed";

    put("art/bake.json", R"({"scale": 1, "together": {"world": ["units"]}})");
    EXPECT_GE(bake().problems, 1) << "a shared atlas may not take a folder's name";
}

// A page holds what shows of a sprite and a transparent ring around it; the json places that box in the whole
// rectangle. A nine-slice sprite is stretched by shares of its whole rectangle, so it stays whole.
TEST_F(BakeRun, ASpriteIsPackedAsItsVisibleBoxAndANineSliceWhole) {
    // The tag is left open so that each sprite can add its slice attribute, close it, or end the
    // drawing empty.
    const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10")";
    const std::string bar = R"(<rect x="12" y="2" width="8" height="4" fill="#0000ff"/></svg>)";
    put("art/bake.json", R"({"scale": 1})");
    put("art/ui/bar.svg", head + ">" + bar);
    put("art/ui/frame.svg", head + R"( data-slice="2 2 2 2">)" + bar);
    put("art/ui/empty.svg", head + "/>");
    ASSERT_EQ(bake().problems, 0);
    nlohmann::json sprites = readJson("atlases/ui.json")["sprites"];
    // The bar covers x 12 to 20 and y 2 to 6. One pixel of ring makes that 11 to 20 and 1 to 7,
    // hence 9 by 6 at offset 11, 1 within the 20 by 10 rectangle.
    struct Case {
        const char* name;
        int w, h;
        nlohmann::json trim;
    };
    // The bar's box reaches the right edge, so its ring is cut there.
    for (const Case& c : {Case{"ui/bar", 9, 6, {11, 1, 20, 10}}, Case{"ui/frame", 20, 10, nullptr},
                          Case{"ui/empty", 1, 1, {0, 0, 20, 10}}}) {
        const nlohmann::json& j = sprites[c.name];
        EXPECT_EQ(j["w"], c.w) << c.name;
        EXPECT_EQ(j["h"], c.h) << c.name;
        // A sprite that is packed whole may leave trim out; the default of null then matches the
        // nullptr of its case.
        EXPECT_EQ(j.value("trim", nlohmann::json()), c.trim) << c.name;
        EXPECT_EQ(j["size"], nlohmann::json::array({20.0, 10.0})) << c.name;
    }
    auto page = readPng(out / "atlases" / "ui-0.png");
    ASSERT_TRUE(page);
    int x = sprites["ui/bar"]["x"], y = sprites["ui/bar"]["y"];
    EXPECT_EQ(page->pixel(x, y)[3], 0) << "the ring is transparent";
    EXPECT_EQ(page->pixel(x + 1, y + 1)[2], 255) << "the bar's first pixel, one in from the box's corner";
    // The bar's last pixel is at 19, 5 in the drawing; less the box's offset of 11, 1 that is 8,
    // 4.
    EXPECT_EQ(page->pixel(x + 8, y + 4)[3], 255) << "its last, on the box's right edge";
}

TEST_F(BakeRun, ABrokenDrawingStopsItsAtlasUntilFixed) {
    put("art/bake.json", R"({"scale": 1})");
    put("art/ui/dot.svg", kDot);
    put("art/ui/bad.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    BakeSummary first = bake();
    EXPECT_EQ(first.problems, 1);
    // The sound drawing beside the broken one is not baked either: an atlas is written complete or
    // not at all.
    EXPECT_EQ(first.baked, 0);
    EXPECT_FALSE(std::filesystem::exists(out / "atlases/ui.json"));
    put("art/ui/bad.svg", kDot);
    BakeSummary second = bake();
    EXPECT_EQ(second.problems, 0);
    // The failed run must not have recorded the atlas as up to date, or this one would skip it.
    EXPECT_EQ(second.baked, 1);
}

} // namespace
} // namespace wg::bake
