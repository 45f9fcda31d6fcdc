#include "units/heroes/CONHeroPaladin.h"

#include "units/skills/CONSkillPaladin.h"

#include "engine/core/Check.h"
#include "engine/scene/Object.h"

void CONHeroPaladin::awake() {
    CONHero::awake();
    _addAtkData = makeHitData();
}

void CONHeroPaladin::onEnable() {
    CONHero::onEnable();
    _pldnConSKill = dynamic_cast<CONSkillPaladin*>(_myCONSkill.get());
    WG_CHECK(_pldnConSKill, "the Paladin on " + object().path() + " carries no CONSkillPaladin");
    _moveDir = eMoveDir::Right;
}

// A wide swing: a plain hit of the extra power, in a box from his centre to a box side ahead of him.
void CONHeroPaladin::attackAddMelee(bool on) {
    const sExtraAttackRates& rates = _pldnConSKill->_extra;
    if (on) {
        fillExtraHit(*_addAtkData, rates);
        _addAtkData->_hitType = eHitType::Normal;
        _addAtkData->_hitMaxCount = kHeldBoxHits;
    }
    holdBox(on, _addAtkData, rates._addAtkExploRange, kHeldBoxAhead);
}
