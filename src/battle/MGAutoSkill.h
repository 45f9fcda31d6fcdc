#pragma once
// The automatic skill: while its saved switch is on, it releases the player's heroes' skills for them, one hero a
// turn, preferring the hero it has released least often, as soon as that hero may cast and the WP pay for it. A
// turn waits on its one hero until that hero casts or falls; the next turn follows in the next frame at the latest,
// so that a field without heroes neither spins within a frame nor stops the turns for good.
#include "foundation/Prefabs.h"

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <map>
#include <vector>

class CONHero;

class MGAutoSkill final : public wg::Component {
public:
    void playAutoSkill() { act(); }
    // Starts the turns while the switch is on, unless they already run; stops them while it is off.
    void act();
    void stopAutoSkill();
    bool running() const;
    // Chooses the hero of a turn among those released least often, at random.
    void selectSkillHero();
    // How many skills the automatic skill has released for a kind; 0 when none.
    std::int32_t countOf(ePrefabs kind) const;

    std::vector<wg::Weak<CONHero>> _heroList;
    std::vector<wg::Weak<CONHero>> _selectedHeroList;
    wg::Weak<CONHero> _selectedHero;
    std::map<ePrefabs, std::int32_t> _heroSkillCnt;

protected:
    void awake() override;

private:
    // The turns, one after another, while the switch stays on.
    wg::Routine AutoSkill();
    // One frame of a turn; true when the turn is over (its hero cast or fell).
    bool turnStep();
    wg::RoutineScheduler::Id _turns = 0;
};
