/*
 * Finds the playable components under the effect's root once, at waking, and restarts them each
 * time the object is enabled. From then on update alone lowers the remaining life, and both it and
 * the animator's routine read that value to switch a non-looping effect off. The components are
 * held by weak handles, so each use tests them first.
 */
#include "units/effects/CONEffect.h"

#include "units/core/CONCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonComponent.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

void CONEffect::describe(wg::Describe& d) {
    CONEntity::describe(d);
    d.field("_sound", _sound, wg::FieldKind::Clip);
    d.field("_soundVolume", _soundVolume);
    d.field("_lifeTime", _lifeTime);
    d.field("_bLoop", _bLoop);
    d.field("_ignoreTimeScale", _ignoreTimeScale);
}

void CONEffect::awake() {
    CONEntity::awake();
    wg::Object* root = object().findDescendant(kRootName);
    // Without the root the handles stay empty: nothing is played, but the life and the sound still
    // run.
    if (!root) {
        wg::log().warn("___ in CONEffect , I cannot find ParticleSystem ___ ");
        return;
    }
    std::vector<wg::ParticleSystem*> found;
    root->getComponentsInChildren(found, true);
    for (wg::ParticleSystem* p : found) {
        // The emitters' own step advances them on real time when the effect ignores the time scale.
        p->unscaled = _ignoreTimeScale;
        _myPtcl.emplace_back(p);
    }
    _myAnimator = root->getComponent<wg::Animator>();
    _mySkelAni = root->getComponent<wg::SkeletonComponent>();
}

void CONEffect::onEnable() {
    CONEntity::onEnable();
    _myDeltaTime = 0;
    for (auto& weak : _myPtcl)
        if (wg::ParticleSystem* p = weak.get()) {
            // A reused emitter may hold particles of its last showing, so they go before it plays
            // again.
            p->clear();
            p->play();
        }
    if (wg::Animator* animator = _myAnimator.get()) {
        animator->unscaled = _ignoreTimeScale;
        animator->play("Play");
        startRoutine(StartAnimator(), "StartAnimator");
    }
    if (_mySkelAni) startRoutine(playSkelAni(), "playSkelAni");
    _curLifeTime = _lifeTime;
    _soundDue = !_sound.empty();
}

// The sound waits for the first frame in play, so that the pool's filling at start-up stays silent.
void CONEffect::update() {
    _bFirstUpdate = true;
    if (_soundDue) {
        _soundDue = false;
        CONCharacter::playAttackSound(_sound, _soundVolume);
    }
    _myDeltaTime = _ignoreTimeScale ? wg::Time::unscaledDelta() : wg::Time::delta();
    // A life of 1 with frames of 0.25 ends at the fourth update. A looping effect's life runs out
    // too, so effIsPlaying turns false while it still shows.
    _curLifeTime -= _myDeltaTime;
    if (_curLifeTime <= 0 && !_bLoop) setActive(false);
}

wg::Routine CONEffect::StartAnimator() {
    // The wait lets onEnable finish: it starts this routine before it refills _curLifeTime, which
    // may still be spent from the last showing.
    co_await wg::nextFrame();
    while (!_bLoop) {
        if (_curLifeTime <= 0) {
            setActive(false);
            co_return;
        }
        co_await wg::nextFrame();
    }
}

wg::Routine CONEffect::playSkelAni() {
    co_await wg::nextFrame();
    // The handle is read after the wait, since the component may have gone in between.
    wg::SkeletonComponent* skel = _mySkelAni.get();
    if (!skel || skel->skeleton.empty()) co_return;
    const auto& animations = wg::SkeletonData::get(skel->skeleton).animations();
    // A looping effect (the stun mark) keeps moving until its owner ends it.
    if (!animations.empty()) skel->play(animations.front().name, _bLoop);
}
