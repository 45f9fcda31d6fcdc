#pragma once
// Turns SIGTERM and SIGINT into a request that the frame loop reads, so the game leaves at the end of a frame
// with its save flushed instead of dying in the middle of one.

namespace wg::signals {

// Installs the handlers. After the first signal, a second of the same kind ends the program at once, so that
// a game stuck in a frame can still be stopped.
void installQuitHandlers();

bool quitRequested();
void clearQuitRequest();

} // namespace wg::signals
