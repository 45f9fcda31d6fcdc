/*
 * Makes the hit records that tell the tower kinds apart, and registers the classes by name.
 * `makeRecords` runs once as a tower wakes and sets the lasting values: hit type, colour, times
 * and push. Power and hit limit are left for each shot to fill in.
 */
#include "units/towers/Towers.h"

#include "engine/scene/ComponentTypes.h"

void CONBlueFrost::makeRecords() {
    _shData = makeSlowHit(kSlowTime, kSlowRate);
    _shData->_hitColor = eHitColor::Blue;
}

void CONGreenWind::makeRecords() {
    _kbData = makeHitData<KnockBackData>();
    _kbData->_hitType = eHitType::KnockBack;
    // Grade 2 reads index 1, a push of 7.5.
    _kbData->_knockBackDist = kPushByGrade[grade() - 1];
}

void StunlessBoxTower::makeRecords() {
    _shData = makeHitData<StunHitData>();
    _shData->_hitType = eHitType::Normal;
    _shData->_hitColor = _color;
    _shData->_stunTime = 0;
}

void CONPurpleGuard::makeRecords() {
    _dhData = makeHitData<DotHitData>();
    _dhData->_hitType = eHitType::Dot;
    _dhData->_hitColor = eHitColor::Purple;
    _dhData->_dotDurTime = kDotTime;
}

void CONPurplePoison::makeRecords() {
    // The slow must exist before the damage record below, which takes `_shData` as its follow-up;
    // in the other order it would link a null record.
    _shData = makeSlowHit(kSlowTime, kSlowRate);
    _shData->_hitColor = eHitColor::Purple;
    _dhData = makeHitData<DotHitData>();
    _dhData->_hitType = eHitType::Dot;
    _dhData->_hitColor = eHitColor::Purple;
    _dhData->_dotDurTime = kDotTime;
    _dhData->_nextData = {._nextType = eNextHit::Exit, ._nextData = _shData, ._nextTime = 0};
}

void CONBlueBalista::makeRecords() {
    // This time is only a starting value: `beforeThrow` replaces it ahead of every throw, so a
    // grade 1 stone slows for 3 seconds, not 1.5.
    _shData = makeSlowHit(kFirstSlowTime, kSlowRate);
    _shData->_hitColor = eHitColor::Blue;
}

void CONBlueBalista::beforeThrow() { _shData->_slowTime = kSlowTimeByGrade[grade() - 1]; }

// `StunlessBoxTower` is not listed, as it serves here only as the base of the lightning, storm and
// meteor towers.
void registerTowerComponents() {
    wg::ComponentTypes::add<CONRedCannon>("CONRedCannon");
    wg::ComponentTypes::add<CONRedMeteor>("CONRedMeteor");
    wg::ComponentTypes::add<CONBlueFrost>("CONBlueFrost");
    wg::ComponentTypes::add<CONBlueBalista>("CONBlueBalista");
    wg::ComponentTypes::add<CONYellowStorm>("CONYellowStorm");
    wg::ComponentTypes::add<CONYellowLightning>("CONYellowLightning");
    wg::ComponentTypes::add<CONGreenWind>("CONGreenWind");
    wg::ComponentTypes::add<CONPurplePoison>("CONPurplePoison");
    wg::ComponentTypes::add<CONPurpleGuard>("CONPurpleGuard");
}
