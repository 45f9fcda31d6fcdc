/*
 * Places the boxes of an area skill and times them against the cool-down, the shake and the effect
 * at the hero. Waking builds one hit record through the subclass; each cast writes its power into
 * that record and passes it to every box. The style given at construction settles place, waves and
 * delays, while the range and offset come from described fields.
 */
#include "units/skills/CONSkillArea.h"

#include "foundation/Environments.h"
#include "foundation/Global.h"
#include "foundation/UtilCalls.h"
#include "units/heroes/CONHero.h"

#include "engine/scene/Object.h"

// The base is initialised before `_area`, so `style.skill` is read before the style is moved from.
CONSkillArea::CONSkillArea(AreaSkillStyle style) : CONSkill(style.skill), _area(std::move(style)) {}

void CONSkillArea::describe(wg::Describe& d) {
    CONSkill::describe(d);
    d.field("_exploRange", _exploRange);
    d.field("_exploCenter", _exploCenter);
    _extra.describe(d);
}

void CONSkillArea::awake() {
    CONSkill::awake();
    if (_area.fixedSize > 0) _exploRange = _area.fixedSize;
    // Called here and not in the constructor, where a virtual call could not reach the subclass.
    _skillHit = makeSkillHit();
}

wg::Vec3 CONSkillArea::boxPoint() const {
    CONHero* owner = hero();
    switch (_area.place) {
    case eBoxPlace::SkillTarget:
        return owner ? owner->_skillTargetPos : wg::Vec3{};
    case eBoxPlace::HeroCentre:
        return owner ? owner->getCenter() : wg::Vec3{};
    case eBoxPlace::ScreenCentre:
        return Environments::_screenCenter;
    }
    return {};
}

wg::Routine CONSkillArea::earthQuake() { return Util::earthQuake(_area.quake, _area.quakeWait); }

wg::Vec2 CONSkillArea::boxSize() const { return {_exploRange, _exploRange}; }

// The power is read once, at the shot: every wave deals the same record. A skill in waves starts its cool-down
// before the first wave; a single box is placed first.
wg::Routine CONSkillArea::skill00() {
    if (_area.delay > 0) co_await wg::seconds(_area.delay);
    _skillHit->_attackPower = skillPower(perLevelRate());
    const bool inWaves = _area.waves > 1;
    if (inWaves) skillDone();
    for (int wave = 0; wave < _area.waves; ++wave) {
        if (wave > 0) co_await wg::seconds(_area.waveGap);
        // The point is read anew for each wave, so later boxes follow a hero who moves. With three
        // waves and a gap of 0.5, boxes open at 0, 0.5 and 1 second after the delay.
        shootBox(_skillHit, boxPoint(), _area.effect, boxOffset(), boxSize(), _area.life);
    }
    if (!inWaves) skillDone();
    if (_area.heroEffect != ePrefabs::None)
        if (CONHero* owner = hero()) Global::playParticle(_area.heroEffect, owner->position());
    // The shake runs as a routine of its own, so the cast does not wait for it.
    if (_area.quake > 0) startRoutine(earthQuake(), "earthQuake");
    co_await wg::nextFrame();
}
