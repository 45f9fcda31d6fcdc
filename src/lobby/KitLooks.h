#pragma once
// How the lobby's screens dress the kit's parts: a price in the colours of what the stock affords (and the open
// boards' prices coloured anew after a purchase), and a button's face from the kit's faces.
#include <string>

namespace wg {
class Button;
class Text;
} // namespace wg
class MGRes;

namespace lobby {

// A price as the kit shows it: white edged in ink when the stock covers it, red edged in white when not.
void paintPrice(wg::Text* label, bool affordable);
// The face of a button, when it has one.
void setFace(wg::Button* button, const std::string& sprite);
// One of the kit's button faces that the sprite library names; empty before the library is loaded.
std::string kitFace(const std::string MGRes::*sprite);
// The boards of an open lobby colour their prices anew after a purchase changed the stock.
void refreshBoardColours();

} // namespace lobby
