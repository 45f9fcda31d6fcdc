#pragma once
// A pooled visual effect of a match (hits, blasts, skill flashes, the stun mark, the WP stone's flashes). It plays
// whatever its child "EffRoot" holds (particle systems, an animator with a state "Play", a skeleton) and goes
// back to the pool by itself when its life is over, unless it loops, in which case its owner ends it. An effect
// that ignores the time scale plays on while the game is paused. An effect may carry a sound of its own, heard
// once each time it shows. Effects deal no damage.
#include "units/core/CONEntity.h"

#include <string>
#include <vector>

namespace wg {
class Animator;
class ParticleSystem;
class SkeletonComponent;
} // namespace wg

class CONEffect : public CONEntity {
public:
    static constexpr const char* kRootName = "EffRoot";

    void describe(wg::Describe& d) override;

    // Whether the life of the current showing is not yet over.
    bool effIsPlaying() const { return _curLifeTime > 0; }

    std::vector<wg::Weak<wg::ParticleSystem>> _myPtcl;
    wg::Weak<wg::Animator> _myAnimator;
    wg::Weak<wg::SkeletonComponent> _mySkelAni;
    std::string _sound; // heard as the effect shows; empty: none
    float _soundVolume = 1;
    float _lifeTime = 1;
    bool _bLoop = false;
    bool _ignoreTimeScale = false;
    float _curLifeTime = 0;
    float _myDeltaTime = 0;
    bool _soundDue = false;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    wg::Routine StartAnimator();
    wg::Routine playSkelAni();
};
