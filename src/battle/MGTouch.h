#pragma once
// The player's finger on the battlefield. While a match manager exists it follows every press of the primary
// button (mouse and touch alike, as the event system reports them), also one that an interface element takes as
// well: a press takes the touch entity from the pool at the finger's world point, holding moves it along, and
// lifting parks it. The entity's touch box is what collects WP pickups. One for the process.
#include "foundation/PersistentManager.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <cstdint>

class CONEntity;

// What the finger did this frame; Moved is never reported (a moving finger is held).
enum class eTouchState : std::int32_t { None = 0, Began = 1, Hold = 2, Up = 3, Moved = 4 };

class MGTouch final : public PersistentManager<MGTouch> {
public:
    static MGTouch& Instance() { return instance(); }
    // Nothing: asking for the instance makes it (the boot does so once).
    void generate() {}

    // The frame step: places, moves or parks the touch entity for what the finger did since the last frame.
    eTouchState GetTouchState();

    // A canvas point on the battlefield, through the main camera.
    static wg::Vec3 toWorld(wg::Vec2 canvas);

    wg::Weak<CONEntity> _myTouch;
    wg::Vec3 _tPos;

protected:
    void awake() override;
    void update() override;

private:
    void placeTouch();
    void liftTouch();

    // The event system's count of primary presses at the last step: a press and its release that fall within one
    // frame still give a press here, and the release follows in the next step, so that the touch box gets its
    // contact pass in between.
    std::uint64_t _seenPresses = 0;
};
