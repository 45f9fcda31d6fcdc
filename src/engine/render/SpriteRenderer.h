#pragma once
// A sprite in the world, drawn at its object's transform (position, rotation, scale) around the sprite's pivot,
// through the main camera. Its size is the sprite's own unless given; a sliced sprite keeps its borders when sized.
#include "engine/render/Draw.h"
#include "engine/scene/Alpha.h"
#include "engine/scene/Component.h"

#include <string>

namespace wg {

class SpriteRenderer final : public Component, public WorldDrawable, public IAlpha, public IColor {
public:
    std::string sprite;
    Color tint; // the `color` field
    bool grey = false;
    bool flipX = false, flipY = false;
    int order = 0; // among items at the same depth, higher draws later
    Vec2 size;     // world units; zero: the sprite's own size
    bool sliced = false;

    void describe(Describe& d) override;
    void drawWorld(DrawContext& context) override;
    Color color() const override { return tint; }
    void setColor(Color c) override { tint = c; }
    float alpha() const override { return tint.a; }
    void setAlpha(float a) override { tint.a = a; }
    int sortingOrder() const override { return order; }

    // The sprite named by `sprite`, null when there is none; looked up again whenever the name changes.
    const SpriteFrame* frame() const;
    // The drawn size in world units.
    Vec2 worldSize() const;

private:
    mutable const SpriteFrame* _frame = nullptr;
    mutable std::string _frameName;
    mutable bool _looked = false;
};

} // namespace wg
