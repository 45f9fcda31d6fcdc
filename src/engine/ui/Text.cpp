/*
 * Draws a label and measures it for layout groups. The setters do nothing when the value is
 * unchanged and otherwise mark the layout dirty. Drawing lays out in _mesh at the full rectangle,
 * while measuring uses _measureLayout with the width alone, so a measure leaves the drawn layout
 * untouched.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Object.h"
#include "engine/text/FontCache.h"
#include "engine/ui/RectTransform.h"

namespace wg {

void Text::describe(Describe& d) {
    describeTextFields(d, _label, _style, _look);
    d.field("wrap", _style.wrap);
    describeTextOverflow(d, _style.overflow);
    d.field("bestFit", _style.bestFit);
    d.field("minSize", _style.minSize);
    d.field("maxSize", _style.maxSize);
    d.field("raycastTarget", _raycastTarget);
    d.field("mayBeEmpty", _mayBeEmpty);
}

// The same words still go through while a text id is set, because the id has to be dropped.
void Text::setText(std::string text) {
    if (text == _label.text && _label.textId.empty()) return;
    _label.text = std::move(text);
    _label.textId.clear();
    Layout::markDirty();
}

void Text::setTextId(std::string textId) {
    if (textId == _label.textId) return;
    _label.textId = std::move(textId);
    Layout::markDirty();
}

void Text::setSize(int size) {
    if (size == _style.size) return;
    _style.size = size;
    Layout::markDirty();
}

Vec2 Text::box() const {
    RectTransform* rect = object().rect();
    return rect ? rect->size() : Vec2{};
}

// Measures again only when width, style or words differ from the last call. Comparing the words
// themselves also catches a change of language.
Vec2 Text::preferredSize() const {
    float width = box().x;
    const std::string& words = text();
    if (_measure.width != width || !(_measure.style == _style) || _measure.text != words) {
        _measure.size = _measureLayout.measure(FontCache::shared(), words, _style, width);
        _measure.text = words;
        _measure.style = _style;
        _measure.width = width;
    }
    return _measure.size;
}

LayoutSizes Text::layoutSizes() const {
    LayoutSizes sizes;
    sizes.preferred = preferredSize();
    return sizes;
}

const TextLayout& Text::layout() { return _mesh.layout(FontCache::shared(), text(), _style, box()); }

void Text::drawUI(DrawContext& context) {
    RectTransform* rect = object().rect();
    if (!rect) return;
    RectFrame frame = rect->frame();
    FontCache& fonts = FontCache::shared();
    _mesh.layout(fonts, text(), _style, {frame.local.w, frame.local.h});
    // Local y grows upwards, so the top edge is y plus the height.
    Vec2 topLeft = frame.toCanvas({frame.local.x, frame.local.y + frame.local.h});
    _mesh.draw(context.list, fonts, _look, topLeft, frame.scale, context.alpha);
}

} // namespace wg
