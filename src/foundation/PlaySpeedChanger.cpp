/*
 * Writes the stack and the engine's time scale together, so that undoing a speed restores the one
 * below it.
 */
#include "foundation/PlaySpeedChanger.h"

#include "engine/core/Time.h"

float PlaySpeedChanger::lastSpeed() { return speeds.empty() ? 0.0f : speeds.back(); }

void PlaySpeedChanger::Init() {
    speeds.clear();
    speeds.push_back(wg::Time::timeScale());
}

void PlaySpeedChanger::Change(float speed) {
    // The scale in force goes to the bottom first: from 1, Change(0) leaves 1, 0 and Revert
    // returns to 1.
    if (speeds.empty()) Init();
    speeds.push_back(speed);
    wg::Time::setTimeScale(speed);
}

void PlaySpeedChanger::Set(float speed) {
    if (speeds.empty()) Init();
    speeds.back() = speed;
    wg::Time::setTimeScale(speed);
}

void PlaySpeedChanger::Revert() {
    if (speeds.size() <= 1) return;
    speeds.pop_back();
    wg::Time::setTimeScale(speeds.back());
}
