#pragma once
// The way home: from whatever screen the game shows, a player who wants the lobby answers the dialog in front,
// leaves a battle through its pause panel, walks out of the town, follows a tutorial's hand, and otherwise presses
// the back key, until the lobby's Battle button can be tapped. It proves that random play left no screen without
// a way back.
#include <string>

namespace wg::playtest {

class Runner;

// True once the lobby's Battle button is shown and uncovered; false (with the reason) when `seconds` of game time
// go by first.
bool walkHome(Runner& runner, double seconds, std::string& why);

} // namespace wg::playtest
