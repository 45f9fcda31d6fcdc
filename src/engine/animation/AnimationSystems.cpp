#include "engine/animation/AnimationSystems.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonComponent.h"
#include "engine/core/Time.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"

#include <vector>

namespace wg {

namespace {

// The live components of a kind, in tree order, gathered before any is stepped: a listener may add, move or
// deactivate objects while the pass runs.
template <typename T> void gather(const Object& o, std::vector<T*>& out) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->isActiveAndEnabled()) out.push_back(t);
    for (auto& child : o.children()) gather(*child, out);
}

template <typename T> std::vector<T*>& gatherAll(World& world) {
    static std::vector<T*> found; // kept between frames, so that a warm pass allocates nothing
    found.clear();
    for (auto& root : world.roots()) gather(*root, found);
    return found;
}

} // namespace

void stepSkeletons(World& world) {
    for (SkeletonComponent* s : gatherAll<SkeletonComponent>(world))
        if (s->isActiveAndEnabled()) s->advance(Time::delta());
}

void stepAnimators(World& world) {
    for (Animator* a : gatherAll<Animator>(world))
        if (a->isActiveAndEnabled()) a->advance();
}

void registerAnimationSystems(World& world) {
    world.addSystem(Phase::Animate, [&world] { stepSkeletons(world); });
    world.addSystem(Phase::Animate, [&world] { stepAnimators(world); });
    world.addSystem(Phase::Animate, [] { Tweens::step(); });
}

} // namespace wg
