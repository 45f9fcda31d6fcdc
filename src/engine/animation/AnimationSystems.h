#pragma once
// The animation pass of the frame: every live skeleton in tree order (with its events), then every live animator,
// then the tweens. The application registers it once on its world.
namespace wg {

class World;

void registerAnimationSystems(World& world);
// The same pass by hand, for tests and tools that drive a world without registering it.
void stepSkeletons(World& world);
void stepAnimators(World& world);

} // namespace wg
