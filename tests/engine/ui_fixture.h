#pragma once
// A small interface world for the interface tests: a canvas, an event system, and helpers that add rectangles
// and images and drive the pointer.
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace wg {

struct UiTest : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60;
    UiTest() {
        Time::reset();
        registerEngineComponents();
    }
    World world;
    EventSystem events{world};
    Object& canvas = makeCanvas();

    Object& makeCanvas() {
        Object& c = world.createObject("Canvas");
        c.addComponent<RectTransform>();
        c.addComponent<Canvas>();
        return c;
    }
    // A rectangle placed by its lower left corner and size in its parent's rectangle.
    Object& box(const std::string& name, Object& parent, Rect at, bool image = true) {
        Object& o = world.createObject(name, &parent);
        auto& rect = o.addComponent<RectTransform>();
        rect.applyPreset(AnchorPreset::BottomLeft);
        rect.setAnchoredPosition({at.x, at.y});
        rect.setSizeDelta({at.w, at.h});
        if (image) o.addComponent<Image>();
        return o;
    }
    void tap(Vec2 p) {
        events.pointerDown(p);
        events.pointerUp(p);
    }
    // A press dragged to `to` in `steps` moves, one frame each.
    void drag(Vec2 from, Vec2 to, int steps) {
        events.pointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            events.pointerMove(lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            world.frame(kFrame);
        }
        events.pointerUp(to);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
};

inline void expectRect(const Rect& got, const Rect& want, const std::string& label = {}) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << label;
    EXPECT_NEAR(got.y, want.y, 1e-3) << label;
    EXPECT_NEAR(got.w, want.w, 1e-3) << label;
    EXPECT_NEAR(got.h, want.h, 1e-3) << label;
}

} // namespace wg
