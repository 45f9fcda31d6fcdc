#pragma once
// A label of the interface: Latin and Hangul text in its object's rectangle, wrapped, aligned, shrunk to fit if
// asked, with colour and size tags, and on coloured ground the outline and ink shadow of the house style. Its words
// are its own text, or come from the game's localisation by text id (and follow a change of language). It tells
// layout groups the size it would like.
#include "engine/scene/Alpha.h"
#include "engine/scene/Component.h"
#include "engine/text/TextLookup.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Drawable.h"
#include "engine/ui/Layout.h"

#include <string>

namespace wg {

class Text final : public Component, public UIDrawable, public ILayoutSource, public IAlpha, public IColor {
public:
    void describe(Describe& d) override;
    void drawUI(DrawContext& context) override;
    bool raycastTarget() const override { return _raycastTarget; }
    void setRaycastTarget(bool target) { _raycastTarget = target; }
    // Whether its template lets it stand empty while shown (a count that code fills, blank when there is none);
    // any other shown label without words is a fault that the label check reports.
    bool mayBeEmpty() const { return _mayBeEmpty; }
    LayoutSizes layoutSizes() const override;

    // The words shown: the text id's, while it has one, else its own text.
    const std::string& text() const { return _label.shown(); }
    // Shows these words as they are, and drops the text id.
    void setText(std::string text);
    const std::string& textId() const { return _label.textId; }
    void setTextId(std::string textId);
    Color color() const override { return _look.color; }
    void setColor(Color color) override { _look.color = color; }
    float alpha() const override { return _look.color.a; }
    void setAlpha(float alpha) override { _look.color.a = alpha; }
    int size() const { return _style.size; }
    void setSize(int size);
    // The rest of how it lays out and looks; a change shows from the next drawing.
    TextStyle& style() { return _style; }
    TextLook& look() { return _look; }

    // Its widest line unwrapped, and its height when wrapped at its rectangle's width, in its own units.
    Vec2 preferredSize() const;
    // The layout in its rectangle as it stands (laid out now if needed).
    const TextLayout& layout();

    // The game's localisation: a text id to its words in the current language.
    static void setLookup(TextLookup::Fn lookup) { TextLookup::set(std::move(lookup)); }
    // Every label with a text id looks its words up again.
    static void languageChanged() { TextLookup::languageChanged(); }

private:
    Vec2 box() const;

    LabelText _label;
    TextStyle _style;
    TextLook _look;
    bool _raycastTarget = false;
    bool _mayBeEmpty = false;
    TextMesh _mesh;

    // The last measure, for layout passes that ask every frame.
    struct Measure {
        std::string text;
        TextStyle style;
        float width = -1;
        Vec2 size;
    };
    mutable Measure _measure;
    mutable TextLayout _measureLayout;
};

} // namespace wg
