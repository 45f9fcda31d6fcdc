#pragma once
// What the engine's application shell needs of the game: its component types (the one list of them) and the
// scene it starts in.
namespace game {

constexpr const char* kFirstScene = "Start";

// Registers every component type of the game by the name that templates use.
void registerGameComponents();

} // namespace game
