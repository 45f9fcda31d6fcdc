/*
 * Typed and assigned text pass through the same filter, and a change is shown in the text
 * component and placeholder before onValueChanged passes it on. Being selected starts an edit if
 * the field may be used, and typing, keys and the caret count only during one. Enter, Escape, the
 * back key and disabling go through endEdit, which gives up the selection and so reaches
 * onDeselect, where the final text is reported.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace wg {

namespace {

constexpr float kCaretWidth = 2;          // canvas pixels
constexpr float kCaretHeight = 0.7f;      // of the text's rectangle
constexpr double kCaretBlinkPeriod = 1.0; // seconds: on half of it, off the other half

// UTF-8 marks the bytes after a character's first with the top bits 10: é is C3 A9, where A9 & C0
// gives 80 but C3 & C0 gives C0.
bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

size_t countCodepoints(const std::string& s) {
    return static_cast<size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return !continuation(static_cast<unsigned char>(c)); }));
}

void popCodepoint(std::string& s) {
    while (!s.empty() && continuation(static_cast<unsigned char>(s.back()))) s.pop_back();
    if (!s.empty()) s.pop_back();
}

// The characters of a UTF-8 text, each with its bytes; a character beyond ASCII comes as 0x80.
template <typename Fn> void eachCodepoint(const std::string& s, Fn&& fn) {
    for (size_t i = 0; i < s.size();) {
        // Starting one past i keeps the loop moving even when malformed text has a continuation
        // byte where a character should begin.
        size_t j = i + 1;
        while (j < s.size() && continuation(static_cast<unsigned char>(s[j]))) ++j;
        fn(static_cast<unsigned char>(s[i]) < 0x80 ? static_cast<uint32_t>(s[i]) : 0x80u, s.substr(i, j - i));
        i = j;
    }
}

} // namespace

void InputField::describe(Describe& d) {
    d.field("text", _text);
    d.ref("textComponent", _textComponent);
    d.ref("placeholder", _placeholder);
    d.field("characterLimit", _characterLimit);
    d.choice("contentType", _contentType, {"standard", "integer"});
    d.field("interactable", _interactable);
    d.field("caretColor", _caretColor);
    d.event("onValueChanged", onValueChanged);
    d.event("onEndEdit", onEndEdit);
    d.action("setText", [this](const ActionArg& arg) { setText(actionText(arg)); });
}

// Codepoints are compared only with ASCII values, so 0x80 is enough for any other character. An
// integer field takes a minus only in front, so its text can still be empty or a lone "-".
bool InputField::accepts(uint32_t codepoint, const std::string& sofar) const {
    if (codepoint < 0x20 || codepoint == 0x7f) return false; // control characters, tabs and newlines
    if (_contentType == ContentType::Integer)
        return (codepoint >= '0' && codepoint <= '9') || (codepoint == '-' && sofar.empty());
    return true;
}

// Each character is tested against the text built so far, which the limit and the minus rule
// depend on. In an integer field with limit 3, typing "a34" after "12" drops the a, takes the 3
// and drops the 4.
std::string InputField::filtered(const std::string& utf8, std::string sofar) const {
    eachCodepoint(utf8, [&](uint32_t codepoint, const std::string& bytes) {
        bool roomLeft = _characterLimit <= 0 || countCodepoints(sofar) < static_cast<size_t>(_characterLimit);
        if (roomLeft && accepts(codepoint, sofar)) sofar += bytes;
    });
    return sofar;
}

void InputField::setText(const std::string& text, bool notify) {
    std::string value = filtered(text, {});
    // Compared after filtering, so refused characters raise no event and a listener that sets the
    // same text again starts no loop.
    if (value == _text) return;
    _text = std::move(value);
    show();
    if (notify) onValueChanged.invoke(_text);
}

void InputField::onTextInput(const std::string& utf8) {
    if (!_editing) return;
    std::string value = filtered(utf8, _text);
    if (value == _text) return;
    _text = std::move(value);
    show();
    onValueChanged.invoke(_text);
}

bool InputField::onKey(Key key) {
    if (!_editing) return false;
    switch (key) {
    case Key::Backspace:
        if (!_text.empty()) {
            popCodepoint(_text);
            show();
            onValueChanged.invoke(_text);
        }
        return true;
    case Key::Enter:
    case Key::Escape:
    case Key::Back:
        endEdit();
        return true; // the back key closes the keyboard first, not the screen
    default:
        return false;
    }
}

void InputField::onSelect() {
    _editing = _interactable && CanvasGroup::allowsInteraction(object());
    show();
}

void InputField::onDeselect() {
    if (!_editing) return;
    // Cleared first, so that show can bring the placeholder back and a listener that calls endEdit
    // gets no second report.
    _editing = false;
    show();
    onEndEdit.invoke(_text);
}

void InputField::endEdit() {
    if (EventSystem::exists() && EventSystem::current().selected() == &object())
        EventSystem::current().setSelected(nullptr); // which calls onDeselect
    else
        onDeselect();
}

void InputField::onDisable() { endEdit(); }

void InputField::show() {
    if (_textComponent) _textComponent->setText(_text);
    if (_placeholder) _placeholder->setActive(_text.empty() && !_editing);
}

void InputField::drawUI(DrawContext& context) {
    if (!_editing || std::fmod(Time::unscaledTime(), kCaretBlinkPeriod) >= kCaretBlinkPeriod / 2) return;
    const Object* holder = _textComponent ? &_textComponent->object() : &object();
    Rect box = RectTransform::frameOf(holder).canvasRect();
    // The caret stands after the text, measured from the box's left edge, and stops at the right
    // edge when the text is wider.
    float width = _textComponent ? std::min(_textComponent->preferredSize().x, box.w) : 0;
    float height = box.h * kCaretHeight;
    Color color = _caretColor;
    color.a *= context.alpha;
    Rect caret{box.x + width, box.y + (box.h - height) / 2, kCaretWidth, height};
    Vertex v[6];
    Vec2 corners[6] = {
        {caret.x, caret.y}, {caret.x + caret.w, caret.y},           {caret.x + caret.w, caret.y + caret.h},
        {caret.x, caret.y}, {caret.x + caret.w, caret.y + caret.h}, {caret.x, caret.y + caret.h}};
    for (int i = 0; i < 6; ++i) v[i] = {corners[i], color, {}};
    context.list.triangles(nullptr, v);
}

} // namespace wg
