#pragma once
// The castle (the gate) of a side: a character made of several skeletons that never moves and ignores crowd
// control. A hit shows a burst and a short damage pose, a monster's own hit makes that monster one of the
// castle's attackers, the HP is mirrored into the match data for the HUD each frame, and a fall ends the match
// for its side, reported once per activation.
#include "units/core/CONCharacter.h"

#include <cstdint>
#include <vector>

namespace wg {
class SkeletonComponent;
}

class CONBoss : public CONCharacter {
public:
    static constexpr std::int32_t maxHitEff = 5;
    static constexpr float kDamagePoseTime = 0.933f; // seconds
    static constexpr float kHitEffectAhead = 3;      // world units in front of the castle's position

    // Team1 faces right, Team2 left.
    void checkMyDirection();
    // Full HP from the gate's enhancement; the match data and the lobby's gate HP text follow.
    void restoreMyHp();
    // Reports the fall of its side: the match data, the stage manager and the team manager.
    void defeat();

    bool beHit(CONEntity* attacker, const HitDataRef& data) override;
    void changeAnimation(eCharacterStatus status) override;
    void firstUpdate() override;

    bool _bSendDefeat = false;
    bool bInitEvent = false;
    std::vector<wg::Weak<wg::SkeletonComponent>> _myAnimationArr;
    std::int32_t curHitEff = 0;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    wg::Routine DamageState() override;
};
