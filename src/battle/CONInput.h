#pragma once
// One key state a frame for whatever wants "pressed, held, let go" rather than the finger on the field: the
// primary button (the mouse, or the first touch) and the space bar count alike. It also keeps the pointer's
// world point. Kept across scene loads like the touch manager; nothing in the game reads it yet.
#include "foundation/PersistentManager.h"

#include "engine/core/Math.h"

#include <cstdint>

enum class eKeyStatus : std::int32_t { None = 0, KeyDown = 1, KeyHold = 2, KeyUp = 3 };

class CONInput final : public PersistentManager<CONInput> {
public:
    static CONInput& Instance() { return instance(); }

    // What this frame was: a press began (also one already let go again), a press is held, or the last one ended.
    eKeyStatus keyStatus() const { return _keyStatus; }
    wg::Vec3 worldPoint() const { return _worldPoint; }

protected:
    void awake() override;
    void update() override;

private:
    eKeyStatus _keyStatus = eKeyStatus::None;
    wg::Vec3 _worldPoint;
    // The event system's counts of presses at the last step, so that a press within one frame is not missed.
    std::uint64_t _seenPointerPresses = 0, _seenSpacePresses = 0;
    bool _wasDown = false;
};
