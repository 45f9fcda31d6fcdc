#pragma once
// A box that the player types into (a name, an amount): a tap selects it and starts editing, typed text goes in
// (filtered to digits for an integer field, cut at the character limit), Backspace takes the last character
// away, Enter or Escape ends the edit. It shows its text through a Text component and a placeholder while empty;
// onValueChanged passes the text after each change, onEndEdit when editing ends.
#include "engine/scene/Object.h"
#include "engine/ui/Drawable.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

#include <string>

namespace wg {

class InputField final : public Component, public UIDrawable, public ISelect, public IKeyInput {
public:
    enum class ContentType { Standard, Integer };
    void describe(Describe& d) override;
    void drawUI(DrawContext& context) override;
    void onSelect() override;
    void onDeselect() override;
    bool onKey(Key key) override;
    void onTextInput(const std::string& utf8) override;

    const std::string& text() const { return _text; }
    // Sets the text as typed would be filtered; raises onValueChanged when it changed and `notify` is set.
    void setText(const std::string& text, bool notify = true);
    bool editing() const { return _editing; }
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable) { _interactable = interactable; }
    void setCharacterLimit(int limit) { _characterLimit = limit; }
    void setContentType(ContentType type) { _contentType = type; }
    // Ends the edit as Enter does (and gives up the selection).
    void endEdit();

    Signal onValueChanged; // string
    Signal onEndEdit;      // string

protected:
    void awake() override { show(); }
    void onDisable() override;

private:
    bool accepts(uint32_t codepoint, const std::string& sofar) const;
    std::string filtered(const std::string& utf8, std::string sofar) const;
    void show();
    std::string _text;
    Ref<Text> _textComponent;
    Ref<Object> _placeholder;
    int _characterLimit = 0; // characters, not bytes; 0: none
    ContentType _contentType = ContentType::Standard;
    bool _interactable = true;
    Color _caretColor = Color::rgb(0x2b2b2b);
    bool _editing = false;
};

} // namespace wg
