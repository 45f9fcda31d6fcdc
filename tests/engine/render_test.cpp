// Drawing: draw-list batches and clips, nine-slices, the camera's map, the world pass's order, point and ray
// picks, and a frame drawn without a window and saved as a picture.
#include "TempFolder.h"
#include "engine/render/Atlas.h"
#include "engine/render/CallMerge.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace wg {
namespace {

constexpr float kNear = 0.01f;

// Two stand-ins for textures: the draw list only compares them.
const Texture* const kTexA = reinterpret_cast<const Texture*>(0x10);
const Texture* const kTexB = reinterpret_cast<const Texture*>(0x20);

void square(DrawList& list, TextureRef texture, float x = 0) {
    const Vec2 corners[4] = {{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}};
    list.quad(texture, corners, {0, 0, 1, 1}, Color::white());
}

// Each call's batches, in the order the device gets them.
std::vector<std::vector<uint32_t>> callsOf(const DrawList& list) {
    CallMerge merge;
    merge.build(list, 2);
    std::vector<std::vector<uint32_t>> out;
    for (const auto& call : merge.calls()) {
        out.emplace_back();
        for (uint32_t b = call.firstBatch; b != CallMerge::kEnd; b = merge.next(b)) out.back().push_back(b);
    }
    return out;
}

TEST(CallMergeTest, BatchesJoinOnlyPastDrawsTheyDoNotTouch) {
    using Calls = std::vector<std::vector<uint32_t>>;
    struct Square {
        TextureRef texture;
        float x;
    };
    struct Case {
        const char* what;
        std::vector<Square> squares; // 10 wide, side by side when x differs by 20 or more
        Calls calls;
    };
    const Case cases[] = {
        {"apart: A joins A across B", {{kTexA, 0}, {kTexB, 20}, {kTexA, 40}}, Calls{{0, 2}, {1}}},
        {"B under the second A: kept in order", {{kTexA, 0}, {kTexB, 40}, {kTexA, 45}}, Calls{{0}, {1}, {2}}},
        {"within the margin counts as touching", {{kTexA, 0}, {kTexB, 11}, {kTexA, 22}}, Calls{{0}, {1}, {2}}},
        {"a join widens the call",
         {{kTexB, 0}, {kTexA, 20}, {nullptr, 40}, {kTexA, 60}, {kTexB, 65}},
         Calls{{0}, {1, 3}, {2}, {4}}},
        {"three kinds",
         {{kTexA, 0}, {kTexB, 20}, {nullptr, 40}, {kTexA, 60}, {kTexB, 80}, {nullptr, 100}},
         Calls{{0, 3}, {1, 4}, {2, 5}}},
        {"off the canvas: left out, and blocks nothing", {{kTexA, 0}, {kTexB, -12}, {kTexA, -5}}, Calls{{0, 2}}},
    };
    for (const Case& c : cases) {
        DrawList list;
        for (const Square& s : c.squares) square(list, s.texture, s.x);
        EXPECT_EQ(callsOf(list), c.calls) << c.what;
    }
}

TEST(CallMergeTest, ClipsKeepCallsApart) {
    DrawList list;
    square(list, kTexA);
    list.pushClip({0, 0, 100, 100});
    square(list, kTexA, 40);
    list.popClip();
    square(list, kTexB, 80);
    square(list, kTexA, 120); // joins the unclipped first square, not the clipped one
    EXPECT_EQ(callsOf(list), (std::vector<std::vector<uint32_t>>{{0, 3}, {1}, {2}}));
}

TEST(DrawListTest, BatchesRunsOfOneTextureAndClip) {
    DrawList list;
    square(list, kTexA);
    square(list, kTexA, 20);
    square(list, kTexB);
    list.pushClip({0, 0, 100, 100});
    square(list, kTexB); // same texture, but now clipped
    list.popClip();
    square(list, kTexB);
    square(list, kTexA); // A again, after B: order is kept, so a new batch
    ASSERT_EQ(list.batches().size(), 5u);
    EXPECT_EQ(list.batches()[0].count, 12u);
    EXPECT_EQ(list.batches()[1].first, 12u);
    EXPECT_TRUE(list.batches()[2].clipped);
    EXPECT_FALSE(list.batches()[3].clipped);
    EXPECT_EQ(list.batches()[4].texture, kTexA);
    EXPECT_EQ(list.vertices().size(), 36u);
    // Texture coordinates: v runs down the image, so the bottom left corner takes the bottom of the rectangle.
    EXPECT_EQ(list.vertices()[0].uv, (Vec2{0, 1}));
    list.clear();
    EXPECT_TRUE(list.batches().empty() && list.vertices().empty());
}

TEST(DrawListTest, ClipsIntersectAndAnEmptyClipDropsWhatItHides) {
    DrawList list;
    list.pushClip({0, 0, 100, 100});
    list.pushClip({50, 60, 100, 100});
    square(list, kTexA);
    EXPECT_EQ(list.batches().back().clip, (Rect{50, 60, 50, 40}));
    list.pushClip({300, 300, 10, 10}); // outside the enclosing clips
    square(list, kTexA);
    list.popClip();
    list.popClip();
    square(list, kTexA);
    EXPECT_EQ(list.batches().back().clip, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(list.vertices().size(), 12u);
    list.popClip();
    EXPECT_THROW(list.popClip(), EngineError);
}

// A 30 x 30 sprite with 10 px borders, filling the middle third of a page.
SpriteFrame slicedFrame() {
    SpriteFrame frame;
    frame.texture = kTexA;
    frame.greyTexture = kTexB;
    frame.uv = {0, 0, 0.5f, 0.5f};
    frame.size = {30, 30};
    for (float& b : frame.border) b = 10;
    return frame;
}

// The lower left corner of the cell that a quad (six vertices) starting at `first` covers, and its size.
Rect cellAt(const DrawList& list, size_t first) {
    Vec2 bl = list.vertices()[first].pos, tr = list.vertices()[first + 2].pos;
    return {bl.x, bl.y, tr.x - bl.x, tr.y - bl.y};
}

TEST(DrawListTest, NineSliceKeepsItsCornersWhenStretched) {
    struct Case {
        Rect rect;
        float sliceScale;
        float corner; // the expected size of a corner cell
    };
    for (const Case& c : {Case{{100, 200, 200, 90}, 1, 10}, Case{{0, 0, 200, 90}, 2, 20},
                          Case{{0, 0, 12, 90}, 1, 6}}) { // too narrow: the borders shrink and meet
        DrawList list;
        list.sprite(slicedFrame(), c.rect, Color::white(), false, true, c.sliceScale);
        ASSERT_EQ(list.vertices().size(), 54u);
        Rect lowerLeft = cellAt(list, 0), upperRight = cellAt(list, 48), middle = cellAt(list, 24);
        EXPECT_NEAR(lowerLeft.x, c.rect.x, kNear);
        EXPECT_NEAR(lowerLeft.w, c.corner, kNear);
        EXPECT_NEAR(upperRight.x + upperRight.w, c.rect.x + c.rect.w, kNear);
        EXPECT_NEAR(upperRight.y + upperRight.h, c.rect.y + c.rect.h, kNear);
        EXPECT_NEAR(middle.w, std::max(0.0f, c.rect.w - 2 * c.corner), kNear);
    }
    // The corner cells take a third of the sprite's texture each way; the top left corner of the image is
    // the upper left cell's.
    DrawList list;
    list.sprite(slicedFrame(), {0, 0, 300, 300}, Color::white(), true);
    EXPECT_EQ(list.batches()[0].texture, kTexB); // grey
    EXPECT_NEAR(list.vertices()[2].uv.x, 0.5f / 3, kNear);
    EXPECT_NEAR(list.vertices()[2].uv.y, 0.5f - 0.5f / 3, kNear);
    EXPECT_EQ(list.vertices()[36 + 5].uv, (Vec2{0, 0}));
    // Not sliced: one stretched quad.
    list.clear();
    list.sprite(slicedFrame(), {0, 0, 300, 300}, Color::white(), false, false);
    EXPECT_EQ(list.vertices().size(), 6u);
}

struct WorldTest : ::testing::Test {
    World world;
    Camera& camera = makeCamera();
    Camera& makeCamera() {
        Object& o = world.createObject("Camera");
        o.setLocalPosition(Vec2{0, 4});
        return o.addComponent<Camera>();
    }
};

TEST_F(WorldTest, CameraMapsTheDesignedView) {
    EXPECT_EQ(Camera::main(), &camera);
    struct Case {
        Vec2 canvas, world;
    };
    for (const Case& c : {Case{{640, 360}, {0, 4}}, Case{{0, 360}, {-12.444f, 4}}, Case{{1280, 720}, {12.444f, 11}},
                          Case{{0, 0}, {-12.444f, -3}}}) {
        Vec2 w = camera.canvasToWorld(c.canvas);
        EXPECT_NEAR(w.x, c.world.x, kNear);
        EXPECT_NEAR(w.y, c.world.y, kNear);
        Vec2 back = camera.worldToCanvas(w);
        EXPECT_NEAR(back.x, c.canvas.x, kNear);
        EXPECT_NEAR(back.y, c.canvas.y, kNear);
    }
    EXPECT_NEAR(kPixelsPerUnit, 51.43f, kNear);
    camera.object().setLocalPosition(Vec2{-30.04f, 4}); // the town
    Vec2 centre = camera.worldToCanvas(Vec2{-30.04f, 4});
    EXPECT_NEAR(centre.x, 640, kNear);
    EXPECT_NEAR(centre.y, 360, kNear);
}

std::vector<std::string> gDrawn;

class Recorder final : public Component, public WorldDrawable {
public:
    Recorder(std::string tag, int order) : _tag(std::move(tag)), _order(order) {}
    void drawWorld(DrawContext&) override { gDrawn.push_back(_tag); }
    int sortingOrder() const override { return _order; }

private:
    std::string _tag;
    int _order;
};

TEST_F(WorldTest, WorldPassDrawsFarthestFirstThenByOrderThenTreeOrder) {
    gDrawn.clear();
    auto add = [&](const char* tag, float z, int order, Object* parent = nullptr) -> Object& {
        Object& o = world.createObject(tag, parent);
        o.setLocalPosition(Vec3{0, 0, z});
        o.addComponent<Recorder>(tag, order);
        return o;
    };
    add("near-late", 1, 0);
    Object& far = add("far", 5, 0);
    add("child-of-far", -4, 0, &far); // z adds up to 1
    add("near-first", 1, -1);
    add("hidden", 0, 0).setActive(false);
    // An interface object (it has a rectangle) and what is below it belong to the interface pass; the pointer is
    // never followed here.
    Object& panel = add("panel", 0, 0);
    panel.setRect(reinterpret_cast<RectTransform*>(&panel));
    add("in-panel", 0, 0, &panel);
    Object& off = add("disabled", 0, 0);
    off.getComponent<Recorder>()->setEnabled(false);

    Renderer renderer({.mode = Renderer::Mode::Headless});
    RenderSystem system(world, renderer);
    DrawList list;
    system.drawWorld(list);
    EXPECT_EQ(gDrawn, (std::vector<std::string>{"far", "near-first", "near-late", "child-of-far"}));
    panel.setRect(nullptr);
}

TEST_F(WorldTest, PointAndRayCastsFindNearestFirst) {
    auto collider = [&](const char* name, Vec3 at, Collider2D::Shape shape, float rotation = 0) -> Collider2D& {
        Object& o = world.createObject(name);
        o.setLocalPosition(at);
        o.setLocalRotation(rotation);
        auto& c = o.addComponent<Collider2D>();
        c.shape = shape;
        c.size = {2, 1};
        return c;
    };
    Collider2D& far = collider("far", {0, 0, 5}, Collider2D::Shape::Box);
    Collider2D& near = collider("near", {0.5f, 0, -1}, Collider2D::Shape::Circle);
    Collider2D& turned = collider("turned", {10, 0, 0}, Collider2D::Shape::Box, 90); // 1 wide, 2 tall
    EXPECT_EQ(Physics2D::overlapPoint({0.2f, 0.2f}), (std::vector<Collider2D*>{&near, &far}));
    EXPECT_EQ(Physics2D::overlapPoint({-0.9f, 0.4f}), (std::vector<Collider2D*>{&far}));
    EXPECT_EQ(Physics2D::overlapPoint({10, 0.9f}), (std::vector<Collider2D*>{&turned}));
    EXPECT_TRUE(Physics2D::overlapPoint({10.9f, 0}).empty());
    turned.object().setActive(false);
    EXPECT_TRUE(Physics2D::overlapPoint({10, 0.9f}).empty());
    turned.object().setActive(true);

    auto hit = Physics2D::raycast({20, 0}, {-1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &turned);
    EXPECT_NEAR(hit->distance, 9.5f, kNear);
    hit = Physics2D::raycast({-5, 0}, {2, 0}, 100); // the box's edge at -1 comes before the circle's at 0
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &far);
    EXPECT_NEAR(hit->point.x, -1, kNear);
    EXPECT_FALSE(Physics2D::raycast({-5, 0}, {1, 0}, 3.9f));
    EXPECT_FALSE(Physics2D::raycast({-5, 3}, {1, 0}, 100));
}

TEST(CanvasPlacementTest, FitsTheCanvasBetweenBars) {
    struct Case {
        float w, h;
        CanvasPlacement expected;
    };
    for (const Case& c : {Case{1280, 720, {0, 0, 1}}, Case{1920, 1080, {0, 0, 1.5f}},
                          Case{1000, 1000, {0, 218, 0.78125f}}, Case{2000, 720, {360, 0, 1}}}) {
        CanvasPlacement at = CanvasPlacement::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(at.x, c.expected.x);
        EXPECT_FLOAT_EQ(at.y, c.expected.y);
        EXPECT_FLOAT_EQ(at.scale, c.expected.scale);
        Vec2 centre = at.toCanvas({c.w / 2, c.h / 2});
        EXPECT_NEAR(centre.x, 640, 1);
        EXPECT_NEAR(centre.y, 360, 1);
        EXPECT_EQ(at.toCanvas(at.toWindow({100, 600})), (Vec2{100, 600}));
    }
    // The window's top left corner, on a bar, lies above the canvas.
    EXPECT_GT(CanvasPlacement::fit(1000, 1000).toCanvas({0, 0}).y, kCanvasHeight);
}

TEST(RendererTest, AMissingDisplayIsNamed) {
    const char* was = std::getenv("SDL_VIDEODRIVER");
    std::string saved = was ? was : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        Renderer renderer({});
        ADD_FAILURE() << "a window opened without a display";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("no display"), std::string::npos) << e.what();
    }
    if (was)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

void writeText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// A baked folder of one atlas with one page: an opaque red square in the top left quarter, the rest clear.
void bakeTinyAtlas(const std::filesystem::path& baked) {
    std::filesystem::create_directories(baked / "atlases");
    Pixels page(8, 8);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = page.pixel(x, y);
            p[0] = 230, p[1] = 20, p[2] = 20, p[3] = 255;
        }
    ASSERT_TRUE(writePng(baked / "atlases" / "test-0.png", page));
    writeText(baked / "atlases" / "index.json", R"({"atlases": ["test"], "scale": 1})");
    writeText(baked / "atlases" / "test.json", R"({"pages": ["test-0.png"], "sprites": {
        "test/red": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 4, "size": [100, 100], "pivot": [0.5, 0.5]},
        "test/post": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 4, "size": [100, 100], "pivot": [0.5, 0]},
        "test/trimmed": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 4, "size": [100, 100], "pivot": [0.5, 0],
                         "trim": [2, 1, 8, 8]}}})");
}

TEST_F(WorldTest, SpriteRendererStandsOnItsPivot) {
    test::TempFolder folder;
    bakeTinyAtlas(folder / "baked");
    Atlases::loadIndex(folder / "baked"); // no textures needed: the list only records them
    Object& o = world.createObject("post");
    o.setLocalPosition(Vec2{0, 4}); // the canvas centre
    auto& sprite = o.addComponent<SpriteRenderer>();
    sprite.sprite = "test/post";
    struct Case {
        bool flipX;
        float rotation;
        Vec2 size;
        Vec2 lowerLeft, upperRight; // where the sprite's own corners land on the canvas
    };
    const float unit = kPixelsPerUnit;
    for (const Case& c : {Case{false, 0, {}, {590, 360}, {690, 460}}, Case{true, 0, {}, {690, 360}, {590, 460}},
                          Case{false, 90, {}, {640, 310}, {540, 410}},
                          Case{false, 0, {3, 2}, {640 - 1.5f * unit, 360}, {640 + 1.5f * unit, 360 + 2 * unit}}}) {
        sprite.flipX = c.flipX;
        sprite.size = c.size;
        o.setLocalRotation(c.rotation);
        DrawList list;
        Affine view = camera.worldToCanvas();
        DrawContext context{list, &view};
        sprite.drawWorld(context);
        ASSERT_EQ(list.vertices().size(), 6u);
        EXPECT_NEAR(list.vertices()[0].pos.x, c.lowerLeft.x, kNear);
        EXPECT_NEAR(list.vertices()[0].pos.y, c.lowerLeft.y, kNear);
        EXPECT_NEAR(list.vertices()[2].pos.x, c.upperRight.x, kNear);
        EXPECT_NEAR(list.vertices()[2].pos.y, c.upperRight.y, kNear);
    }
    sprite.sprite = "test/none"; // a name that is not there draws nothing
    DrawList list;
    Affine view = camera.worldToCanvas();
    DrawContext context{list, &view};
    sprite.drawWorld(context);
    EXPECT_TRUE(list.vertices().empty());
    Atlases::clear();
}

// The page holds a trimmed sprite's visible box alone: turned, mirrored or resized, the box lands where the whole
// sprite's quad shows that part of it.
TEST_F(WorldTest, ATrimmedSpriteDrawsItsBoxWhereTheWholeSpriteShowsIt) {
    test::TempFolder folder;
    bakeTinyAtlas(folder / "baked");
    Atlases::loadIndex(folder / "baked");
    Object& o = world.createObject("post");
    o.setLocalPosition(Vec2{1, 3});
    auto& sprite = o.addComponent<SpriteRenderer>();
    struct Case {
        bool flipX, flipY;
        float rotation;
        Vec2 size;
    };
    for (const Case& c : {Case{false, false, 0, {}}, Case{true, false, 37, {}}, Case{false, true, 90, {3, 1}},
                          Case{true, true, -120, {}}}) {
        sprite.flipX = c.flipX;
        sprite.flipY = c.flipY;
        sprite.size = c.size;
        o.setLocalRotation(c.rotation);
        auto quadOf = [&](const char* name) {
            sprite.sprite = name;
            DrawList list;
            Affine view = camera.worldToCanvas();
            DrawContext context{list, &view};
            sprite.drawWorld(context);
            return list.vertices();
        };
        auto whole = quadOf("test/post"), part = quadOf("test/trimmed");
        ASSERT_EQ(part.size(), 6u);
        // A point of the whole rectangle, as shares of it from its lower left corner.
        auto at = [&](Vec2 share) {
            return whole[0].pos + (whole[1].pos - whole[0].pos) * share.x + (whole[5].pos - whole[0].pos) * share.y;
        };
        // The box is 4 of the rectangle's 8 texture pixels each way, 2 from its left and 1 from its top.
        const Vec2 corners[4] = {{0.25f, 0.375f}, {0.75f, 0.375f}, {0.75f, 0.875f}, {0.25f, 0.875f}};
        const size_t vertexOf[4] = {0, 1, 2, 5};
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(part[vertexOf[k]].pos.x, at(corners[k]).x, kNear) << c.rotation << " corner " << k;
            EXPECT_NEAR(part[vertexOf[k]].pos.y, at(corners[k]).y, kNear) << c.rotation << " corner " << k;
        }
        EXPECT_EQ(part[0].uv, (Vec2{0, 0.5f})) << "the box's own texels, from its lower left";
        EXPECT_EQ(part[2].uv, (Vec2{0.5f, 0}));
    }
    Atlases::clear();
}

bool near(const uint8_t* pixel, Color c) {
    auto close = [](uint8_t got, float want) { return std::abs(got - want * 255) <= 3; };
    return close(pixel[0], c.r) && close(pixel[1], c.g) && close(pixel[2], c.b);
}

TEST_F(WorldTest, HeadlessScreenshotShowsTheSprites) {
    test::TempFolder folder;
    bakeTinyAtlas(folder / "baked");
    Atlases::loadIndex(folder / "baked");
    ASSERT_TRUE(findSprite("test/red"));
    EXPECT_FALSE(findSprite("test/blue"));
    EXPECT_EQ(findSprite("test/red")->texture, nullptr); // no renderer yet
    Renderer renderer({.mode = Renderer::Mode::Headless});
    Atlases::createTextures(renderer);
    ASSERT_TRUE(findSprite("test/red")->texture && Atlases::grey(*findSprite("test/red")));

    auto place = [&](const char* name, Vec2 at, bool grey) {
        Object& o = world.createObject(name);
        o.setLocalPosition(at);
        o.setLocalRotation(30);
        auto& sprite = o.addComponent<SpriteRenderer>();
        sprite.sprite = "test/red";
        sprite.grey = grey;
    };
    place("red", {0, 4}, false);  // the canvas centre
    place("grey", {-6, 4}, true); // 308 px to the left
    RenderSystem system(world, renderer);
    // A popup's shade over the right quarter, as the interface draws it: a half-seen black quad of plain colour.
    system.setInterfacePass([](DrawList& list) {
        const Vec2 corners[4] = {{960, 0}, {1280, 0}, {1280, 720}, {960, 720}};
        list.quad(nullptr, corners, {0, 0, 1, 1}, Color{0, 0, 0, 0.5f});
    });
    world.addSystem(Phase::Draw, [&] { system.draw(); });
    world.frame(0.02f);
    EXPECT_EQ(renderer.drawCalls(), 0); // headless frames are drawn only for screenshots

    bool saved = false;
    system.requestScreenshot(folder / "shot.png", [&](bool ok) { saved = ok; });
    world.frame(0.02f);
    ASSERT_TRUE(saved);
    EXPECT_EQ(renderer.drawCalls(), 3); // one texture, then its grey twin, then the plain shade
    auto shot = readPng(folder / "shot.png");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 1280);
    EXPECT_TRUE(near(shot->pixel(640, 360), Color::rgb(0xe61414)));
    EXPECT_TRUE(near(shot->pixel(5, 5), RenderSystem::kSky));
    const uint8_t* grey = shot->pixel(640 - 308, 360);
    EXPECT_TRUE(grey[0] == grey[1] && grey[1] == grey[2] && grey[0] < 200) << int(grey[0]);
    EXPECT_TRUE(near(shot->pixel(1100, 360), RenderSystem::kSky * Color{0.5f, 0.5f, 0.5f}))
        << "the sky half seen through the shade";
    // A screenshot is what the screen shows: opaque everywhere, whatever alpha the blending left in the frame.
    std::size_t seeThrough = 0;
    for (std::size_t i = 3; i < shot->rgba.size(); i += 4) seeThrough += shot->rgba[i] != 255;
    EXPECT_EQ(seeThrough, 0u);
    Atlases::clear();
}

TEST(AtlasTest, AMissingPageNamesItsFile) {
    test::TempFolder folder;
    bakeTinyAtlas(folder / "baked");
    std::filesystem::remove(folder / "baked" / "atlases" / "test-0.png");
    try {
        Atlases::loadIndex(folder / "baked");
        ADD_FAILURE() << "loaded an atlas without its page";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("test-0.png"), std::string::npos) << e.what();
    }
}

TEST(AtlasTest, ATrimmedBoxOutsideItsSpriteOrOnANineSliceIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("trim": [5, 1, 8, 8])", "does not lie within"},
        {R"("trim": [0, 0, 8, 8], "border": [1, 1, 1, 1])", "nine-sliced"},
    };
    for (const auto& [fields, expected] : cases) {
        test::TempFolder folder;
        bakeTinyAtlas(folder / "baked");
        writeText(folder / "baked" / "atlases" / "test.json",
                  std::string(R"({"pages": ["test-0.png"], "sprites": {"test/bad": {"page": 0, "x": 0, "y": 0, "w": 4,
                  "h": 4, "size": [100, 100], "pivot": [0.5, 0.5], )") +
                      fields + "}}}");
        try {
            Atlases::loadIndex(folder / "baked");
            ADD_FAILURE() << "loaded " << fields;
        } catch (const EngineError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("test/bad"), std::string::npos) << e.what();
        }
    }
}

// The real baked art, when the build has made it: every page loads without a window.
TEST(AtlasTest, BakedAtlasesLoadHeadless) {
    std::filesystem::path baked = WG_TEST_BAKED_DIR;
    if (!std::filesystem::exists(baked / "atlases" / "index.json")) GTEST_SKIP() << "no baked atlases";
    Atlases::loadIndex(baked);
    Renderer renderer({.mode = Renderer::Mode::Headless});
    Atlases::createTextures(renderer);
    EXPECT_GT(Atlases::spriteCount(), 0u);
    for (const std::string& name : Atlases::names()) ASSERT_TRUE(findSprite(name)->texture) << name;
    Atlases::clear();
}

} // namespace
} // namespace wg
