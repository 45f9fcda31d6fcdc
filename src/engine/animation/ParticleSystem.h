#pragma once
// Particle effects (sparks, dust, coins, confetti), their preset written inline in the template: how long and how
// often it emits (a rate and timed bursts), from what shape, and how each particle starts (lifetime, speed, size,
// rotation, spin) and changes over its life (colour, size, gravity). It draws from a sprite, or plain squares.
// ParticleSystem lives in the world (units: world units), UIParticleSystem in the interface (units: canvas
// pixels); both simulate in their object's space or in the space around it. Chance comes from wg::Random, so the
// same seed repeats an effect; memory is taken once, up to maxParticles.
#include "engine/render/Draw.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Drawable.h"

#include <string>
#include <vector>

namespace wg {

enum class EmitShape { Point, Circle, Cone, Box };
enum class SimulationSpace { Local, World };

struct Particle {
    Vec2 position, velocity;
    float age = 0, life = 1, size = 1, rotation = 0, spin = 0;
};

class ParticleEmitter : public Component {
public:
    float duration = 1;
    bool looping = true;
    bool playOnAwake = true;
    Vec2 lifetime{1, 1}; // ranges: [min, max]
    Vec2 speed{1, 1};
    Vec2 size{0.2f, 0.2f};
    Vec2 rotation{0, 0}; // degrees
    Vec2 spin{0, 0};     // degrees a second
    Color startColor, endColor;
    Vec2 sizeOverLifetime{1, 1}; // the size's factor at birth and at death
    Vec2 gravity;                // units a second squared
    float rate = 10;             // particles a second
    std::vector<float> bursts;   // pairs: time, count
    EmitShape shape = EmitShape::Cone;
    float radius = 0;     // circle and cone
    float angle = 30;     // the cone's spread, degrees
    float direction = 90; // degrees: 90 is up
    Vec2 box{1, 1};
    std::string sprite;
    int maxParticles = 100;
    SimulationSpace space = SimulationSpace::Local;
    int order = 0;
    bool unscaled = false;

    void describe(Describe& d) override;

    void play();  // from the start
    void stop();  // emits no more; the living particles live on
    void clear(); // removes the living particles
    bool isPlaying() const { return _playing; }
    bool isAlive() const { return _playing || !_particles.empty(); }
    const std::vector<Particle>& particles() const { return _particles; }

    void simulate(float seconds);

protected:
    void awake() override;
    void update() override;
    // The emitter's own space to the space around it (the world, or the canvas).
    virtual Affine emitterTransform() const = 0;
    // Draws through `toCanvas`: the space around the emitter to canvas pixels.
    void drawParticles(DrawList& list, const Affine& toCanvas, float alpha) const;

private:
    void emitOver(float from, float to, float stepEnd);
    void emitOne(float age);

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _atStart = true;
    float _time = 0, _carry = 0;
    mutable const SpriteFrame* _frame = nullptr;
};

class ParticleSystem final : public ParticleEmitter, public WorldDrawable {
public:
    void drawWorld(DrawContext& context) override;
    int sortingOrder() const override { return order; }

protected:
    Affine emitterTransform() const override { return object().localToWorld(); }
};

class UIParticleSystem final : public ParticleEmitter, public UIDrawable {
public:
    void drawUI(DrawContext& context) override;

protected:
    Affine emitterTransform() const override;
};

} // namespace wg
