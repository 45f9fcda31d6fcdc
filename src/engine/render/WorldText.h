#pragma once
// A label in the world (damage numbers, names over heads): the interface's text, drawn at its object's world
// position through the camera, at a size in canvas px that the camera does not change. The object's scale
// scales it about that point, so that a number can pop without being laid out again.
#include "engine/render/Draw.h"
#include "engine/scene/Component.h"
#include "engine/text/TextLookup.h"
#include "engine/text/TextMesh.h"

#include <string>

namespace wg {

class WorldText final : public Component, public WorldDrawable {
public:
    WorldText();
    void describe(Describe& d) override;
    void drawWorld(DrawContext& context) override;
    int sortingOrder() const override { return _sortingOrder; }

    const std::string& text() const { return _label.shown(); }
    void setText(std::string text);
    void setTextId(std::string textId) { _label.textId = std::move(textId); }
    Color color() const { return _look.color; }
    void setColor(Color color) { _look.color = color; }
    void setSize(int size) { _style.size = size; }
    void setSortingOrder(int order) { _sortingOrder = order; }
    TextStyle& style() { return _style; }
    TextLook& look() { return _look; }
    // The lines are wrapped at this many canvas px; 0: only explicit line breaks.
    void setWrapWidth(float width) { _wrapWidth = width; }

private:
    LabelText _label;
    TextStyle _style;
    TextLook _look;
    float _wrapWidth = 0;
    int _sortingOrder = 0;
    TextMesh _mesh;
};

} // namespace wg
