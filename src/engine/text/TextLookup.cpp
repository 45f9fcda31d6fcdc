/*
 * Keeps one lookup function and one generation number for the whole program; setting a function or
 * announcing a new language raises the number, and each LabelText compares it with its own copy
 * before reusing its words.
 */
#include "engine/text/TextLookup.h"

namespace wg {

namespace {

TextLookup::Fn& hook() {
    static TextLookup::Fn fn;
    return fn;
}

uint64_t& generationCount() {
    static uint64_t count = 1;
    return count;
}

} // namespace

void TextLookup::set(Fn lookup) {
    hook() = std::move(lookup);
    languageChanged();
}

void TextLookup::languageChanged() { ++generationCount(); }

uint64_t TextLookup::generation() { return generationCount(); }

std::string TextLookup::find(const std::string& textId) { return hook() ? hook()(textId) : textId; }

const std::string& LabelText::shown() const {
    if (textId.empty()) return text;
    // No setter guards textId, so the id last looked up is compared too.
    if (!_valid || _generation != TextLookup::generation() || _lookedUpId != textId) {
        _lookedUp = TextLookup::find(textId);
        _lookedUpId = textId;
        _generation = TextLookup::generation();
        _valid = true;
    }
    return _lookedUp;
}

} // namespace wg
