#pragma once
// Opening an address outside the game (a store page, a web page, a mail): the desktop's own handler through SDL,
// never a shell. Without a real window (tests, the headless game) the address is only recorded, so that nothing
// leaves the machine while the game is being checked.
#include <string>

namespace wg::links {

// Asks the desktop to open `url`; false when it was refused. Only http, https, mailto and market addresses are
// passed on: anything else could start a program of the machine.
bool open(const std::string& url);

// Whether an address is of a kind that open() passes on.
bool allowed(const std::string& url);

// The last address asked for, whether or not it was opened.
const std::string& lastAsked();

} // namespace wg::links
