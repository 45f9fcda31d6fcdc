#pragma once
// The label check of a screen: every label that shows must have words (unless its template lets it stand empty)
// and its words must fit its box, as the label's own layout measures them (a wrapped label by its wrapped height).
// A label shows when it and its object are on, its rectangle reaches onto the canvas, and neither its colour nor a
// canvas group above it is transparent.
#include <string>
#include <vector>

namespace wg {
class World;
} // namespace wg

namespace wg::playtest {

// One line a fault: the label's path, what is wrong, and its words.
std::vector<std::string> labelFaults(World& world);

} // namespace wg::playtest
