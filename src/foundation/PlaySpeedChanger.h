#pragma once
// The chosen game speed, kept as a small stack of time scales: the last one is the current speed. A freeze or a
// slow motion pushes its own scale and pops it again; the speed button and the lobby replace the top one.
#include <vector>

class PlaySpeedChanger {
public:
    PlaySpeedChanger() = delete;

    static float lastSpeed(); // the top speed; 0 while the stack is empty
    // Empties the stack and puts the engine's current time scale on it.
    static void Init();
    // Pushes a speed and makes it the time scale.
    static void Change(float speed);
    // Replaces the top speed and makes it the time scale.
    static void Set(float speed);
    // Pops the top speed and goes back to the one below; nothing with one speed or none.
    static void Revert();

    static inline std::vector<float> speeds;
};
