#include "engine/render/WorldText.h"

#include "engine/scene/Object.h"
#include "engine/text/FontCache.h"

namespace wg {

WorldText::WorldText() { _style.align = TextAlign::MiddleCenter; }

void WorldText::describe(Describe& d) {
    describeTextFields(d, _label, _style, _look);
    d.field("wrapWidth", _wrapWidth);
    d.field("sortingOrder", _sortingOrder);
}

void WorldText::setText(std::string text) {
    _label.text = std::move(text);
    _label.textId.clear();
}

// The box is `wrapWidth` wide and no height, placed so that the alignment holds about the object's position:
// centred text is centred on it, upper text hangs below it.
void WorldText::drawWorld(DrawContext& context) {
    if (!context.worldToCanvas) return;
    FontCache& fonts = FontCache::shared();
    _style.wrap = _wrapWidth > 0;
    _mesh.layout(fonts, text(), _style, {_wrapWidth, 0});
    Vec2 anchor = context.worldToCanvas->apply(object().position().xy());
    Vec2 scale = object().lossyScale();
    float across = static_cast<int>(_style.align) % 3 * 0.5f;
    Vec2 topLeft{anchor.x - _wrapWidth * across * scale.x, anchor.y};
    _mesh.draw(context.list, fonts, _look, topLeft, scale, context.alpha);
}

} // namespace wg
