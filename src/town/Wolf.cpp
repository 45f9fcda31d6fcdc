/*
 * Walks a figure round a closed path of points, leg after leg, with a pause now and then, and
 * answers a tap with a few attacks. Controller starts each leg and is called again when a leg or a
 * pause ends and, from Event, when the attacks are done. `_attackIng` is set during pauses as well
 * as attacks, and taps are ignored while it is.
 */
#include "town/Wolf.h"
#include "gamedata/tables/DBLoader.h"

#include "foundation/GameSceneClass.h"
#include "town/UIRootTown.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics2D.h"
#include "engine/scene/Tween.h"
#include "engine/ui/EventSystem.h"

#include <cmath>

namespace {

constexpr int kIdleLegsMin = 3, kIdleLegsMax = 9; // legs walked before a pause, both ends included
constexpr int kAttacksMin = 2, kAttacksMax = 4;   // attacks after a tap
constexpr float kPauseMin = 2, kPauseMax = 6;     // seconds of a pause
constexpr const char* kAttackEnd = "AniEnd_Attack";

// The integer range leaves out its upper end, hence the added one: 3 and 9 give 3 to 9.
int randomCount(int low, int high) { return wg::Random::range(low, high + 1); }

} // namespace

void Wolf::describe(wg::Describe& d) {
    d.ref("_spine", _spine);
    d.field("_wolfPosList", _wolfPath);
}

void Wolf::awake() {
    _wolfPosList.clear();
    // The data holds x and y in turn; five numbers make two points, and the unpaired last one is
    // dropped.
    for (std::size_t i = 0; i + 1 < _wolfPath.size(); i += 2)
        _wolfPosList.push_back({_wolfPath[i], _wolfPath[i + 1], 0});
    if (!_spine) _spine.set(object().getComponentInChildren<wg::SkeletonAnimation>());
    object().setPersistent(true);
    _randomIdleCnt = randomCount(kIdleLegsMin, kIdleLegsMax);
    _attackCntMax = randomCount(kAttacksMin, kAttacksMax);
    if (wg::SkeletonAnimation* figure = _spine.get())
        figure->onEvent.add(this, [this](const std::string& name) { Event(name); });
}

// Only the figure restarts: the walk's tween runs on while the wolf is hidden, so starting another leg here would
// set a second walk going beside it.
void Wolf::onEnable() { ActAni("Move"); }

void Wolf::Init(int step, bool back) {
    _back = back;
    _init = true;
    _step = step;
    if (static_cast<std::size_t>(step) < _wolfPosList.size())
        object().setPosition(_wolfPosList[static_cast<std::size_t>(step)]);
    Controller();
}

void Wolf::ActAni(const std::string& ani) {
    if (wg::SkeletonAnimation* figure = _spine.get()) figure->play(ani, true);
}

void Wolf::Controller() {
    if (_wolfPosList.empty()) return;
    if (_moveCnt == _randomIdleCnt) {
        ActAni("Idle");
        _moveCnt = 0;
        _attackIng = true;
        _randomIdleCnt = randomCount(kIdleLegsMin, kIdleLegsMax);
        wg::Tween::call(wg::Random::range(kPauseMin, kPauseMax), this, [this] {
            ActAni("Move");
            Controller();
            _attackIng = false;
        });
        return;
    }
    int last = static_cast<int>(_wolfPosList.size()) - 1;
    // The path wraps at both ends: with five points, forwards from 4 leads to 0 and backwards from
    // 0 to 4.
    _step += _back ? -1 : 1;
    if (_step > last) _step = 0;
    if (_step < 0) _step = last;
    wg::Vec3 target = _wolfPosList[static_cast<std::size_t>(_step)];
    wg::Vec3 here = object().position();
    object().setLocalScale({here.x < target.x ? kFigureScale : -kFigureScale, kFigureScale});
    // The time grows with the distance, so long and short legs are walked at the same speed.
    float distance = std::hypot(target.x - here.x, target.y - here.y);
    wg::Tween::move(object(), {target.x, target.y}, kSecondsPerUnit * distance)
        .ease(wg::Ease::Linear)
        .id(kMoveTween)
        .link(this)
        .onComplete(this, [this] {
            ++_moveCnt;
            Controller();
        });
}

void Wolf::Event(const std::string& name) {
    if (name == kAttackEnd) ++_attackCnt;
    if (!_attackIng || _attackCnt < _attackCntMax) return;
    _attackCnt = 0;
    ActAni("Move");
    // The tap cut a leg short while `_step` already named its goal. Stepping back lets Controller
    // choose that goal again: heading forwards for 3, it drops to 2 and returns to 3.
    _step += _back ? 1 : -1;
    Controller();
    _attackIng = false;
}

void Wolf::OnClickWolf() {
    if (_attackIng) return;
    _attackIng = true;
    _attackCntMax = randomCount(kAttacksMin, kAttacksMax);
    wg::Tweens::kill(kMoveTween);
    ActAni("Attack");
}

void Wolf::update() {
    wg::Camera* camera = wg::Camera::main();
    if (!camera || !wg::EventSystem::exists()) return;
    UIRootTown* town = GameSceneClass::_gTownUiRoot.get();
    if (!_init && town && !town->object().activeInHierarchy()) return;
    const wg::EventSystem& events = wg::EventSystem::current();
    // Comparing the counter handles a press once, however many frames follow it; a press that
    // misses the wolf is used up too.
    if (events.worldPresses() == _seenPresses) return;
    _seenPresses = events.worldPresses();
    wg::Vec2 world = camera->canvasToWorld(events.pointerPosition());
    for (wg::Collider2D* hit : wg::Physics2D::overlapPoint(world))
        if (hit->object().getComponentInParent<Wolf>() == this) return OnClickWolf();
}

// Depth is set from the height after each frame's movement, replacing the zero z of the path
// points.
void Wolf::lateUpdate() {
    wg::Vec3 at = object().position();
    object().setPosition(wg::Vec3{at.x, at.y, at.y});
}
