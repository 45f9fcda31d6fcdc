#pragma once
// The layout pass: sizes that interface elements ask for (min, preferred, flexible), measured from the children
// upwards, then applied from the canvas downwards by size fitters and layout groups. It runs before drawing and
// before hit tests, once a frame and again whenever a rectangle changed since.
#include "engine/core/Math.h"

#include <unordered_map>
#include <vector>

namespace wg {

class Object;
class RectTransform;
class World;
class LayoutPass;

struct LayoutSizes {
    Vec2 min, preferred, flexible;
};

// A component that tells the layout how large its object would like to be (an image, a text).
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual LayoutSizes layoutSizes() const = 0;
};

// A component that arranges its object's children (the layout groups).
class ILayoutGroup {
public:
    virtual ~ILayoutGroup() = default;
    virtual LayoutSizes measure(LayoutPass& pass) = 0;
    virtual void arrange(LayoutPass& pass) = 0;
};

// A component that sets its own object's size (the content size fitter).
class ILayoutSelf {
public:
    virtual ~ILayoutSelf() = default;
    virtual void fit(LayoutPass& pass) = 0;
};

class LayoutPass {
public:
    // What an object asks for, with its LayoutElement's overrides; remembered for the rest of the pass.
    LayoutSizes sizesOf(Object& object);
    // As a group sees a child: on an axis it does not control, the child's current size is all it asks.
    LayoutSizes childSizes(RectTransform& child, bool controlWidth, bool controlHeight);
    // The children that take part in their parent's layout: active, with a rectangle, not ignoring layout.
    static std::vector<RectTransform*> children(const Object& parent);
    void layoutTree(Object& object);

private:
    std::unordered_map<const Object*, LayoutSizes> _measured;
};

class Layout {
public:
    static void markDirty();
    // Lays out every canvas of the world when something changed or a new frame began.
    static void run(World& world);
    static void runNow(World& world);
};

// Where children sit within the free space: fractions from the left and from the top.
enum class ChildAlignment {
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
#define WG_CHILD_ALIGNMENT_NAMES                                                                                       \
    {                                                                                                                  \
        "upper-left", "upper-center", "upper-right", "middle-left", "middle-center", "middle-right", "lower-left",     \
            "lower-center", "lower-right"                                                                              \
    }
inline Vec2 alignmentFraction(ChildAlignment a) {
    const int i = static_cast<int>(a);
    const int column = i % 3, row = i / 3; // the nine alignments are three rows of three
    return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

} // namespace wg
