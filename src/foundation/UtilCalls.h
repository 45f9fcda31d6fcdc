#pragma once
// Calls put off to later: after some game time, after an animation has changed and played out, and the camera
// shake. Each runs as a routine, of a component when one is given (it ends with the component) or else on the
// shared scheduler.
#include "engine/scene/Routine.h"

#include <functional>

namespace wg {
class Animator;
class Component;
} // namespace wg

namespace Util {

// Calls the action after this many seconds of game time: as a routine of the component, or, without one, on the
// shared scheduler.
void CallFuncAfterTime(float seconds, std::function<void()> action, wg::Component* component = nullptr);
// As a routine of the component: waits until the animator has left its current state and the new state has played
// to its end, then calls the action; at once without an animator (or once the animator is gone).
void CallFuncAfterChangedAnimEnd(wg::Component& component, wg::Animator* animator, std::function<void()> action);
// Stops every routine of the component and every routine of the shared scheduler.
void CallStopAllCoroutine(wg::Component& component);
// Starts a routine on the shared scheduler: it belongs to no object.
void startShared(wg::Routine routine);

constexpr float kQuakeWait = 0.5f;
// Shakes the main camera for `duration` seconds after `wait`, then puts it back. Its caller starts it.
wg::Routine earthQuake(float duration, float wait = kQuakeWait);

} // namespace Util
