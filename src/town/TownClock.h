#pragma once
// Drives the building list's construction timer for the whole process: a few times a second it lets the list
// tick, or, while no town view stands, completes due constructions itself. It belongs to no screen, so no screen
// that stops routines stops it, and a paid construction ends once whichever screens were open.
#include "foundation/PersistentManager.h"

#include "engine/scene/Routine.h"

class TownClock final : public PersistentManager<TownClock> {
public:
    static constexpr float kTickSeconds = 0.2f;
    // Makes the clock when it is not there yet.
    static void ensure() { instance(); }

protected:
    void awake() override;

private:
    wg::Routine run();
};
