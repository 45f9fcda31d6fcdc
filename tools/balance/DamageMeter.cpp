#include "balance/DamageMeter.h"

#include "battle/MGTeam.h"
#include "units/castle/CONBoss.h"
#include "units/core/CONCharacter.h"

#include <algorithm>

namespace balance {

void DamageMeter::observe(const MGTeam& teams) {
    for (const auto& entry : teams.teamList(eTeam::Team2)) {
        CONEntity* entity = entry.get();
        CONCharacter* unit = entity ? entity->character() : nullptr;
        // The enemy's castle is parked and takes no part; a champion's health counts as any monster's. A unit
        // taken from the pool carries the health of its last life until its first step sets it up.
        if (!unit || dynamic_cast<const CONBoss*>(unit) || !unit->_bFirstUpdate) continue;
        see(unit->_myId, unit->_myCurHP, unit->gaugeMaxHp());
    }
    endFrame();
}

void DamageMeter::see(std::int32_t id, float health, float full) {
    auto [at, isNew] = _monsters.try_emplace(id, Seen{full, false});
    Seen& seen = at->second;
    if (isNew) {
        ++_shown;
        _brought += full;
    }
    float now = std::max(health, 0.0f);
    if (now < seen.health) {
        _dealt += seen.health - now;
        if (now == 0) ++_fallen;
    }
    // A monster that heals takes the new health as its mark, so that only what is lost is counted.
    seen.health = now;
    seen.now = true;
}

void DamageMeter::endFrame() {
    std::erase_if(_monsters, [](const auto& entry) { return !entry.second.now; });
    for (auto& entry : _monsters) entry.second.now = false;
}

} // namespace balance
