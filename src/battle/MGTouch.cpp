/*
 * Each update compares the event system's press count with the last one seen and turns the result
 * into one touch entity that is placed, moved or parked. GetTouchState decides the state, and
 * placeTouch and liftTouch act on it. _myTouch, held from press to release, is what tells a
 * release from idling.
 */
#include "battle/MGTouch.h"

#include "battle/CONMyTouch.h"
#include "foundation/GameSceneClass.h"
#include "units/core/CONEntity.h"
#include "units/core/MGPool.h"

#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

void MGTouch::awake() { claimInstance(); }

void MGTouch::update() {
    if (GameSceneClass::_gMGGame) {
        GetTouchState();
        return;
    }
    // No battlefield: presses pass by, and none of them is taken for the first one of the next match.
    if (wg::EventSystem::exists()) _seenPresses = wg::EventSystem::current().primaryPresses();
    _myTouch.reset();
}

eTouchState MGTouch::GetTouchState() {
    if (!wg::EventSystem::exists()) return eTouchState::None;
    const wg::EventSystem& events = wg::EventSystem::current();
    bool began = events.primaryPresses() != _seenPresses;
    _seenPresses = events.primaryPresses();
    // A new press counts as Began even if the finger is already up again; if the last touch is
    // still placed, that entity is moved and no Up comes between.
    if (began) {
        _tPos = toWorld(events.pointerPosition());
        placeTouch();
        return eTouchState::Began;
    }
    if (events.primaryPressed()) {
        _tPos = toWorld(events.pointerPosition());
        if (CONEntity* touch = _myTouch.get()) touch->setPosition(_tPos);
        return eTouchState::Hold;
    }
    if (!_myTouch) return eTouchState::None;
    liftTouch();
    return eTouchState::Up;
}

void MGTouch::placeTouch() {
    if (CONEntity* touch = _myTouch.get()) {
        touch->setPosition(_tPos);
        return;
    }
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!pool) return;
    CONEntity& made = pool->createObj(ePrefabs::MyTouchCol, _tPos);
    _myTouch = &made;
    if (auto* finger = dynamic_cast<CONMyTouch*>(&made)) finger->bind();
}

void MGTouch::liftTouch() {
    if (CONEntity* touch = _myTouch.get()) touch->setActive(false);
    _myTouch.reset();
}

// With no camera at all, the canvas point is used as the world point unchanged.
wg::Vec3 MGTouch::toWorld(wg::Vec2 canvas) {
    wg::Camera* camera = GameSceneClass::_mainCam.get();
    if (!camera) camera = wg::Camera::main();
    wg::Vec2 world = camera ? camera->canvasToWorld(canvas) : canvas;
    return {world.x, world.y, 0};
}
