/*
 * Runs delayed actions and the camera shake as routines. A call without a component goes through
 * startShared, whose tag lets CallStopAllCoroutine end such routines along with the component's
 * own. The routines that watch an animator or the camera hold it weakly and test it again after
 * each wait, since it may be gone by then.
 */
#include "foundation/UtilCalls.h"

#include "foundation/GameSceneClass.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* kSharedTag = "Util.shared";
constexpr float kCameraZ = -10;

wg::Routine callAfter(double seconds, std::function<void()> action) {
    co_await wg::seconds(seconds);
    action();
}

wg::Routine callAfterAnimEnd(wg::Weak<wg::Animator> animator, std::function<void()> action) {
    if (animator) {
        // A copy, because it is compared over later frames. First the state must change, then the
        // new one must reach time 1; if the animator goes, both loops end and the action still
        // runs.
        std::string noted = animator->currentState();
        while (animator && animator->currentState() == noted) co_await wg::nextFrame();
        while (animator && animator->normalizedTime() < 1) co_await wg::nextFrame();
    }
    action();
}

wg::Vec3 insideUnitSphere() {
    for (;;) {
        wg::Vec3 p{wg::Random::range(-1.0f, 1.0f), wg::Random::range(-1.0f, 1.0f), wg::Random::range(-1.0f, 1.0f)};
        // Points of the cube that lie outside the ball are drawn again, which keeps the spread
        // even, so the number of random draws varies.
        if (p.length() <= 1) return p;
    }
}

} // namespace

// ---- delayed calls ----

void Util::CallFuncAfterTime(float seconds, std::function<void()> action, wg::Component* component) {
    if (component)
        component->startRoutine(callAfter(seconds, std::move(action)));
    else
        startShared(callAfter(seconds, std::move(action)));
}

void Util::CallFuncAfterChangedAnimEnd(wg::Component& component, wg::Animator* animator, std::function<void()> action) {
    component.startRoutine(callAfterAnimEnd(wg::Weak<wg::Animator>(animator), std::move(action)));
}

void Util::CallStopAllCoroutine(wg::Component& component) {
    component.stopAllRoutines();
    component.world().scheduler().stopTag(kSharedTag);
}

void Util::startShared(wg::Routine routine) { wg::routines().start(std::move(routine), kSharedTag); }

// ---- camera shake ----

wg::Routine Util::earthQuake(float duration, float wait) {
    co_await wg::seconds(wait);
    wg::Weak<wg::Object> camera = GameSceneClass::_gMainCamTs;
    if (!camera) co_return;
    // Read after the wait, so that the camera returns to where it stood when the shaking began.
    wg::Vec3 remembered = camera->position();
    float factor = 1;
    for (float remaining = duration; remaining > 0 && camera; co_await wg::nextFrame()) {
        remaining -= wg::Time::delta();
        factor -= 2 * wg::Time::delta();
        wg::Vec3 r1 = insideUnitSphere(), r2 = insideUnitSphere();
        camera->setPosition(wg::Vec3{r1.x * factor, remembered.y + r2.y * factor, kCameraZ});
    }
    if (camera) camera->setPosition(remembered);
}
