#pragma once
// Turns the UTF-8 of a label into characters with their style: the colour and size tags of rich text are read
// here, and everything that is not a well-formed tag (or every tag, for text that came from outside the game)
// stays literal.
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace wg {

// One character of a label with the style that its tags gave it.
struct StyledChar {
    char32_t code = 0;
    int size = 0; // canvas px from a size tag; 0: the label's own size
    Color color;  // from a colour tag, when `colored`
    bool colored = false;
};

void appendUtf8(std::string& out, char32_t code);

// Replaces `out` with the characters of `text`. With `rich` set, `<color=#rrggbb>`, `<color=#rrggbbaa>`,
// `<size=NN>` and `<b>` and their closing tags style what they enclose and are not shown; any other tag, and a
// closing tag with nothing open, is shown as written.
void parseRichText(std::string_view text, bool rich, std::vector<StyledChar>& out);

} // namespace wg
