/*
 * Builds the stun record once from the described stun time and hit limit, keeping it typed in
 * `_shData`.
 */
#include "units/skills/CONSkillPaladin.h"

void CONSkillPaladin::describe(wg::Describe& d) {
    CONSkillArea::describe(d);
    d.field("_stunTime", _stunTime);
}

HitDataRef CONSkillPaladin::makeSkillHit() {
    _shData = makeHitData<StunHitData>();
    _shData->_hitType = eHitType::Stun;
    _shData->_stunTime = _stunTime;
    _shData->_hitMaxCount = _hitMaxCount;
    return _shData;
}
