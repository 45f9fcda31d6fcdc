/*
 * Darkens the screen after a victory, lets the stage manager act behind the black, and brightens
 * it again. Each state is a routine: waiting, fading out, changing, fading in and done, then back
 * to waiting. The waiting and fading routines watch _stageStat, and when it no longer names their
 * own state they start the next routine and end. The shared black panel carries the fade, while
 * the backdrop's children are kept by name for switching maps.
 */
#include "battle/ui/MGBg.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGScene.h"
#include "foundation/PrefabInstance.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace {

MGStage* stage() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gStageManager.get() : nullptr;
}

} // namespace

void MGBg::awake() {
    GameSceneClass::_mgBg = this;
    _subObjList.clear();
    _stageStat = eStageStatus::None;
    // The first load of the main scene comes before the title has read the game's templates: the backdrop
    // arrives with the lobby's load.
    if (!hasPrefab(ePrefabs::BgStage03)) {
        wg::log().debug("battle background: no backdrop template yet");
        // The child map stays empty here, so choosing a map has no effect, but the state routines
        // still start.
        return;
    }
    wg::Object& backdrop = instantiatePrefab(ePrefabs::BgStage03);
    _bgObj = &backdrop;
    for (const auto& child : backdrop.children()) _subObjList[child->name()] = child.get();
}

void MGBg::start() { NextState(); }

void MGBg::setSubStageBg(const std::string& mapName) {
    // One matching child is shown and the others are hidden; a name that matches none hides them
    // all.
    for (auto& [name, sub] : _subObjList)
        if (wg::Object* object = sub.get()) object->setActive(name == mapName);
}

void MGBg::NextState() { startRoutine(stateRoutine(_stageStat), std::string(enumName(_stageStat))); }

wg::Routine MGBg::stateRoutine(eStageStatus status) {
    switch (status) {
    case eStageStatus::FadeOut:
        return FadeOut();
    case eStageStatus::ChangeBg:
        return ChangeBg();
    case eStageStatus::FadeIn:
        return FadeIn();
    case eStageStatus::Done:
        return Done();
    case eStageStatus::None:
        break;
    }
    return None();
}

void MGBg::setBlackAlpha(float alpha) {
    if (wg::Image* panel = Global::_blackPannel.get()) panel->setAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

wg::Routine MGBg::None() {
    for (;;) {
        if (_stageStat != eStageStatus::None) {
            NextState();
            co_return;
        }
        if (MGStage* match = stage(); match && match->_bVictory) {
            if (wg::Object* bar = MGScene::topBar()) bar->setActive(false);
            // The new state takes effect on the next frame, when the check at the top of the loop
            // starts the fade-out.
            _stageStat = eStageStatus::FadeOut;
        }
        co_await wg::nextFrame();
    }
}

wg::Routine MGBg::FadeOut() {
    float alpha = 0;
    for (;;) {
        if (_stageStat != eStageStatus::FadeOut) {
            NextState();
            co_return;
        }
        // A step from 0.9 to 1.1 is clamped to 1 and shown first. The state changes only on the
        // following frame, so the panel is fully black before the stage acts.
        if (alpha < 1)
            alpha += wg::Time::delta() * kFadePerSecond;
        else
            _stageStat = eStageStatus::ChangeBg;
        alpha = std::clamp(alpha, 0.0f, 1.0f);
        setBlackAlpha(alpha);
        co_await wg::nextFrame();
    }
}

// The decision runs while the screen is black. On the automatic branch it stops every routine of this
// component, this one included, from the next suspension on: the fade-in is started after it, so it lives.
wg::Routine MGBg::ChangeBg() {
    co_await wg::nextFrame();
    _stageStat = eStageStatus::FadeIn;
    if (MGStage* match = stage()) {
        match->afterVictory(*this);
        // Cleared before the cycle returns to None, which would otherwise take the same victory as
        // a new one and fade out again.
        match->_bVictory = false;
    }
    NextState();
}

wg::Routine MGBg::FadeIn() {
    // Starts at full black, where the fade-out ended, so the picture does not jump between the two
    // routines.
    float alpha = 1;
    for (;;) {
        if (_stageStat != eStageStatus::FadeIn) {
            NextState();
            co_return;
        }
        if (alpha > 0)
            alpha -= wg::Time::delta() * kFadePerSecond;
        else
            _stageStat = eStageStatus::Done;
        alpha = std::clamp(alpha, 0.0f, 1.0f);
        setBlackAlpha(alpha);
        co_await wg::nextFrame();
    }
}

wg::Routine MGBg::Done() {
    co_await wg::nextFrame();
    _stageStat = eStageStatus::None;
    NextState();
}
