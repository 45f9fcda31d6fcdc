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
    _pldnConSKill = skillAs<CONSkillPaladin>("CONSkillPaladin");
}

// A wide swing: a plain hit of the extra power, in a box from his centre to a box side ahead of him.
HitDataRef CONHeroPaladin::extraRecord() {
    fillExtraHit(*_addAtkData, extraRates());
    _addAtkData->_hitType = eHitType::Normal;
    _addAtkData->_hitMaxCount = kHeldBoxHits;
    return _addAtkData;
}
