// Particles: bursts and rates emit the right counts up to the cap, particles die at the end of their life, the
// same seed repeats an effect, and world-space particles stay behind when their emitter moves.
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace wg {
namespace {

struct ParticleTest : ::testing::Test {
    ParticleTest() { Time::reset(); }
    ParticleSystem& emitter(const std::function<void(ParticleSystem&)>& preset) {
        Object& o = world.createObject("fx", nullptr, false);
        auto& p = o.addComponent<ParticleSystem>();
        p.rate = 0;
        preset(p);
        o.setActive(true);
        return p;
    }
    World world;
};

TEST_F(ParticleTest, BurstsAndRateUpToTheCapThenLifetimeEnds) {
    auto& p = emitter([](ParticleSystem& p) {
        p.looping = false;
        p.duration = 1;
        p.bursts = {0, 12, 0.5f, 5};
        p.maxParticles = 15;
        p.lifetime = {0.75f, 0.75f};
    });
    EXPECT_TRUE(p.isPlaying());
    p.simulate(0.25f);
    EXPECT_EQ(p.particles().size(), 12u); // the burst at the very start
    p.simulate(0.25f);
    EXPECT_EQ(p.particles().size(), 15u); // the second burst, cut at the cap
    p.simulate(0.375f);                   // the first twelve have lived their 0.75 s
    EXPECT_EQ(p.particles().size(), 3u);
    p.simulate(0.25f);
    EXPECT_FALSE(p.isPlaying()); // a single play is over
    EXPECT_TRUE(p.isAlive());
    p.simulate(1);
    EXPECT_FALSE(p.isAlive());

    auto& looping = emitter([](ParticleSystem& p) {
        p.duration = 0.5f;
        p.bursts = {0, 3};
        p.rate = 8;
        p.lifetime = {10, 10};
        p.maxParticles = 1000;
    });
    for (int i = 0; i < 10; ++i) looping.simulate(0.125f); // 1.25 s: three passes begin
    EXPECT_EQ(looping.particles().size(), 3u * 3 + 10);
    looping.stop();
    looping.simulate(1);
    EXPECT_EQ(looping.particles().size(), 19u);
    looping.clear();
    EXPECT_FALSE(looping.isAlive());
}

TEST_F(ParticleTest, TheSameSeedRepeatsTheEffect) {
    auto run = [&](uint64_t seed) {
        Random::seed(seed);
        auto& p = emitter([](ParticleSystem& p) {
            p.shape = EmitShape::Circle;
            p.radius = 2;
            p.rate = 40;
            p.speed = {1, 3};
            p.lifetime = {0.5f, 1.5f};
            p.gravity = {0, -9.8f};
        });
        for (int i = 0; i < 30; ++i) p.simulate(1 / 30.0f);
        std::vector<Vec2> at;
        for (auto& particle : p.particles()) at.push_back(particle.position);
        p.object().destroy();
        return at;
    };
    auto first = run(7);
    ASSERT_GT(first.size(), 20u);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindTheEmitter) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        auto& p = emitter([&](ParticleSystem& p) {
            p.space = space;
            p.shape = EmitShape::Point;
            p.speed = {0, 0};
            p.bursts = {0, 1};
        });
        p.object().setPosition(Vec2{5, 1});
        p.simulate(0.1f);
        p.object().setPosition(Vec2{-5, 1});
        p.simulate(0.1f);
        Vec2 at = p.particles().at(0).position; // in the world, or in the emitter's own space
        EXPECT_EQ(at, space == SimulationSpace::World ? (Vec2{5, 1}) : (Vec2{0, 0}));
    }
}

} // namespace
} // namespace wg
