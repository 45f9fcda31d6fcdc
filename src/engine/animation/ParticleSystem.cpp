/*
 * Ages and moves the living particles, then emits new ones for the time just passed, and draws
 * what is left. simulate walks the step pass by pass, emitOver finds the moments at which
 * particles are born, and emitOne rolls one particle and moves it on to the step's end. The two
 * draw entry points differ in which transform they hand to drawParticles.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace wg {

namespace {
// Bounds the passes one step may walk; time beyond them is dropped. With a duration of 0.001 a
// step of 5 seconds emits for its first second.
constexpr int kMaxLoopsPerStep = 1000;
// Keeps p.age / p.life in drawParticles from dividing by zero.
constexpr float kShortestLife = 1e-4f;
constexpr float kFullTurn = 360;

Vec2 unit(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
// Equal ends take no random number, so widening a fixed range shifts the chance of everything
// rolled after it.
float between(Vec2 range) { return range.x == range.y ? range.x : Random::range(range.x, range.y); }
} // namespace

void ParticleEmitter::describe(Describe& d) {
    d.field("duration", duration);
    d.field("looping", looping);
    d.field("playOnAwake", playOnAwake);
    d.field("lifetime", lifetime);
    d.field("speed", speed);
    d.field("size", size);
    d.field("rotation", rotation);
    d.field("spin", spin);
    d.field("startColor", startColor);
    d.field("endColor", endColor);
    d.field("sizeOverLifetime", sizeOverLifetime);
    d.field("gravity", gravity);
    d.field("rate", rate);
    d.field("bursts", bursts);
    d.choice("shape", shape, {"point", "circle", "cone", "box"});
    d.field("radius", radius);
    d.field("angle", angle);
    d.field("direction", direction);
    d.field("box", box);
    d.field("sprite", sprite, FieldKind::Sprite);
    d.field("maxParticles", maxParticles);
    d.choice("space", space, {"local", "world"});
    d.field("order", order);
    d.field("unscaled", unscaled);
    d.action("play", [this] { play(); });
    d.action("stop", [this] { stop(); });
}

void ParticleEmitter::awake() {
    _particles.reserve(static_cast<size_t>(std::max(0, maxParticles)));
    if (playOnAwake) play();
}

void ParticleEmitter::update() { simulate(unscaled ? Time::unscaledDelta() : Time::delta()); }

void ParticleEmitter::play() {
    // play may come before awake or after maxParticles was raised; reserve does not shrink, so
    // repeating it costs nothing.
    _particles.reserve(static_cast<size_t>(std::max(0, maxParticles)));
    _playing = true;
    // Lets a burst at time 0 fire, which the half-open interval in emitOver would otherwise leave
    // out. Living particles stay.
    _atStart = true;
    _time = _carry = 0;
}

void ParticleEmitter::stop() { _playing = false; }
void ParticleEmitter::clear() { _particles.clear(); }

void ParticleEmitter::simulate(float seconds) {
    float dt = std::max(0.0f, seconds);
    for (size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        // After a swap the index stays, because the particle moved in from the back has not been
        // aged yet.
        p.age += dt;
        if (p.age >= p.life) { // swap with the last: order does not matter, memory stays
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        // Velocity changes before position; emitOne uses the same order for the time a newborn has
        // already lived.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }
    if (!_playing) return;
    float target = _time + dt; // in the pass's own time; past its duration when the step crosses its end
    // With duration 1, _time 0.9 and dt 0.3 the target is 1.2: the first pass emits over 0.9 to
    // 1.0, then the target becomes 0.2 and the second emits over 0 to 0.2.
    for (int loop = 0; loop < kMaxLoopsPerStep; ++loop) {
        float end = std::min(target, duration);
        emitOver(_time, end, target);
        _time = end;
        _atStart = false;
        if (target < duration) return;
        // A duration of 0 cannot loop, as target would not shrink; it emits its bursts at time 0
        // and ends.
        if (!looping || duration <= 0) {
            _playing = false;
            return;
        }
        target -= duration;
        _time = 0;
        _atStart = true;
    }
}

// Emits what the bursts and the rate ask for between two moments of one pass; each particle has already lived
// from its moment to the step's end (`stepEnd`), so that neither a burst nor a low frame rate bunches them.
void ParticleEmitter::emitOver(float from, float to, float stepEnd) {
    // A last time without a count is ignored.
    for (size_t i = 0; i + 1 < bursts.size(); i += 2) {
        float at = bursts[i];
        if ((at > from || (_atStart && at == from)) && at <= to)
            for (int n = 0; n < static_cast<int>(bursts[i + 1]); ++n) emitOne(stepEnd - at);
    }
    if (rate <= 0) return;
    // The fraction of a particle is carried over. At rate 10, a step from 0 to 0.25 asks for 2.5:
    // two are born at 0.1 and 0.2, and 0.5 stays. The next step, to 0.5, has 3.0 and places them
    // at 0.3, 0.4 and 0.5.
    float carry = _carry + rate * (to - from);
    int whole = static_cast<int>(carry);
    for (int n = 0; n < whole; ++n) emitOne(stepEnd - (from + (static_cast<float>(n + 1) - _carry) / rate));
    _carry = carry - static_cast<float>(whole);
}

void ParticleEmitter::emitOne(float age) {
    // At the limit a birth is lost, not postponed, since the carry in emitOver moves on
    // regardless.
    if (_particles.size() >= static_cast<size_t>(std::max(0, maxParticles))) return;
    Vec2 at, heading = unit(direction);
    switch (shape) {
    case EmitShape::Point:
        heading = unit(Random::range(0.0f, kFullTurn));
        break;
    case EmitShape::Circle: {
        Vec2 out = unit(Random::range(0.0f, kFullTurn));
        at = out * (radius * std::sqrt(Random::value())); // even over the disc's area
        heading = out;
        break;
    }
    case EmitShape::Cone:
        heading = unit(direction + Random::range(-angle / 2, angle / 2));
        at = heading * (radius * Random::value());
        break;
    case EmitShape::Box:
        at = {Random::range(-box.x / 2, box.x / 2), Random::range(-box.y / 2, box.y / 2)};
        break;
    }
    // World particles take the emitter's transform once, at birth, and no longer follow it; local
    // ones get it when drawn.
    Affine toSpace = space == SimulationSpace::World ? emitterTransform() : Affine{};
    Particle p;
    p.life = std::max(between(lifetime), kShortestLife);
    p.size = between(size);
    p.rotation = between(rotation);
    p.spin = between(spin);
    p.age = std::max(0.0f, age);
    // Gravity is not turned by the emitter: it acts along the axes of the simulation space.
    p.velocity = toSpace.applyVector(heading * between(speed)) + gravity * p.age;
    p.position = toSpace.apply(at) + p.velocity * p.age;
    p.rotation += p.spin * p.age;
    // One that would have died within the step is not stored.
    if (p.age < p.life) _particles.push_back(p);
}

void ParticleEmitter::drawParticles(DrawList& list, const Affine& toCanvas, float alpha) const {
    if (_particles.empty()) return;
    if (!_frame && !sprite.empty()) _frame = findSprite(sprite);
    // `size` is the width: a 64 by 32 frame gives 0.5, so size 2 draws 2 wide and 1 high.
    float aspect = _frame && _frame->size.x > 0 ? _frame->size.y / _frame->size.x : 1;
    for (const Particle& p : _particles) {
        float t = p.age / p.life;
        Color c = lerp(startColor, endColor, t);
        c.a *= alpha;
        if (c.a <= 0) continue;
        float w = p.size * lerp(sizeOverLifetime.x, sizeOverLifetime.y, t), h = w * aspect;
        Affine m = toCanvas * Affine::trs(p.position, p.rotation, {1, 1});
        Rect local{-w / 2, -h / 2, w, h};
        if (_frame) {
            list.sprite(*_frame, local, m, c, false, false, 1);
            continue;
        }
        const Vec2 corners[4] = {m.apply({local.x, local.y}), m.apply({local.x + w, local.y}),
                                 m.apply({local.x + w, local.y + h}), m.apply({local.x, local.y + h})};
        list.quad(nullptr, corners, Rect{0, 0, 1, 1}, c);
    }
}

void ParticleSystem::drawWorld(DrawContext& context) {
    if (!context.worldToCanvas) return;
    // World particles already contain the emitter's transform; applying it here too would move
    // them twice.
    Affine around = space == SimulationSpace::Local ? emitterTransform() : Affine{};
    drawParticles(context.list, *context.worldToCanvas * around, 1);
}

// Takes scale and origin from the laid-out frame; the two zeros mean that no rotation is passed
// on.
Affine UIParticleSystem::emitterTransform() const {
    RectFrame frame = RectTransform::frameOf(&object());
    return Affine{frame.scale.x, 0, 0, frame.scale.y, frame.origin.x, frame.origin.y};
}

void UIParticleSystem::drawUI(DrawContext& context) {
    Affine around = space == SimulationSpace::Local ? emitterTransform() : Affine{};
    drawParticles(context.list, around, context.alpha);
}

} // namespace wg
