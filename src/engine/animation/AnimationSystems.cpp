#include "engine/animation/AnimationSystems.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonComponent.h"
#include "engine/core/Time.h"
#include "engine/scene/TreePass.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"

#include <vector>

namespace wg {

namespace {

template <typename T> bool isA(Component& c) { return dynamic_cast<T*>(&c) != nullptr; }

const TreePass gSkeletons(&isA<SkeletonComponent>);
const TreePass gAnimators(&isA<Animator>);

// The live members of a pass, in tree order, gathered before any is stepped: a listener may add, move or
// deactivate objects while the pass runs. Each pass keeps its list between frames, so that a warm pass allocates
// nothing.
std::vector<Component*>& gatherAll(World& world, const TreePass& pass, std::vector<Component*>& found) {
    found.clear();
    for (auto& root : world.roots()) pass.gather(*root, found);
    return found;
}

} // namespace

void stepSkeletons(World& world) {
    static std::vector<Component*> skeletons;
    for (Component* c : gatherAll(world, gSkeletons, skeletons))
        if (c->isActiveAndEnabled()) static_cast<SkeletonComponent*>(c)->advance(Time::delta());
}

void stepAnimators(World& world) {
    static std::vector<Component*> animators;
    for (Component* c : gatherAll(world, gAnimators, animators))
        if (c->isActiveAndEnabled()) static_cast<Animator*>(c)->advance();
}

void registerAnimationSystems(World& world) {
    world.addSystem(Phase::Animate, [&world] { stepSkeletons(world); });
    world.addSystem(Phase::Animate, [&world] { stepAnimators(world); });
    world.addSystem(Phase::Animate, [] { Tweens::step(); });
}

} // namespace wg
