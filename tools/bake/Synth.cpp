/*
 * Synthesises sound effects and looping music as float samples. renderLayer is the shared core: it
 * runs an oscillator through optional filters and an envelope and adds the result to a buffer, so
 * layers mix by summing. renderEffect calls it directly on a mono clip, while renderMusic goes
 * through renderNote, which pans each layer into a stereo mix that then gets the echo. Both finish
 * by removing the constant offset before limiting the peak. Noise seeds come from mixSeed, so the
 * same recipe or score repeats the same noise.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace wg::bake {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kDcBlockHz = 20.0f;
constexpr float kFadeSeconds = 0.002f;
constexpr float kEffectTailSeconds = 0.01f; // room for the filters to ring out
// Retuning needs a sine and a cosine, so the filter coefficients are held for this many frames
// between updates.
constexpr int kFilterUpdateFrames = 16;
constexpr float kMinCutoffHz = 10.0f;
// Stays under half the sample rate, the highest frequency the filter formulas can handle.
constexpr float kMaxCutoffShare = 0.45f;    // of the sample rate
constexpr float kDrumReferenceHz = 261.63f; // a drum hit on a relative layer sounds at middle C

// Small, fast and the same on every machine, unlike the standard distributions.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed) {}
    float next() { // -1 .. 1
        // Unsigned wraparound is intended. The step is odd, so the state visits all 32-bit values
        // before it repeats.
        state_ += 0x9e3779b9u;
        uint32_t z = state_;
        z = (z ^ (z >> 16)) * 0x85ebca6bu;
        z = (z ^ (z >> 13)) * 0xc2b2ae35u;
        z ^= z >> 16;
        // The top 24 bits fit a float exactly. Dividing by 2^23 gives 0 up to just below 2, so the
        // result can be -1 but not 1.
        return static_cast<float>(z >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    uint32_t state_;
};

// Softens the steps of saw and square waves, which would otherwise alias into a harsh buzz.
float polyBlep(float t, float dt) {
    // t is the phase and dt the phase step per sample. The correction is nonzero only within one
    // step of the wrap: with dt = 0.01 and t = 0.005 it is 0.5 + 0.5 - 0.25 - 1 = -0.25. With dt =
    // 0 neither branch runs, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

class Oscillator {
public:
    // Only a reference to the layer is kept, so the layer must outlive the oscillator.
    Oscillator(const Layer& layer, uint32_t seed) : layer_(layer), rng_(seed) {}

    float next(float hz) {
        // Capping the step at half a cycle means one subtraction is enough to bring the phase back
        // below 1.
        float dt = std::clamp(hz / static_cast<float>(kSampleRate), 0.0f, 0.5f);
        float v = value(dt);
        phase_ += dt;
        if (phase_ >= 1.0f) {
            phase_ -= 1.0f;
            held_ = rng_.next();
        }
        return v;
    }

private:
    float value(float dt) {
        float p = phase_;
        switch (layer_.wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Saw:
            return 2.0f * p - 1.0f - polyBlep(p, dt);
        case Wave::Triangle:
            return 4.0f * std::fabs(p - 0.5f) - 1.0f;
        case Wave::Square: {
            float duty = std::clamp(layer_.duty, 0.05f, 0.95f);
            float v = p < duty ? 1.0f : -1.0f;
            // The rising edge is at phase 0 and the falling edge at duty, so the second correction
            // uses the phase shifted by duty and the opposite sign.
            v += polyBlep(p, dt) - polyBlep(std::fmod(p + 1.0f - duty, 1.0f), dt);
            // Subtracts the wave's average. A duty of 0.25 averages -0.5, so the levels become 1.5
            // and -0.5.
            return v - (2.0f * duty - 1.0f);
        }
        case Wave::Noise:
            // With a start frequency, noise holds one random value per cycle, drawn at each wrap
            // and 0 until the first. Without one, each sample is a new random value.
            return layer_.freqStart > 0 ? held_ : rng_.next();
        }
        return 0.0f;
    }

    const Layer& layer_;
    Rng rng_;
    float phase_ = 0;
    float held_ = 0;
};

// A second-order low-pass or high-pass filter. Until tune is called its coefficients pass the
// input through unchanged.
class Biquad {
public:
    enum class Kind { Low, High };
    explicit Biquad(Kind kind) : kind_(kind) {}

    // Replaces the coefficients but keeps the z1_ and z2_ memory, so a sweep can retune in the
    // middle of a sound without restarting the filter.
    void tune(float hz, float q) {
        float nyquistSafe = kMaxCutoffShare * static_cast<float>(kSampleRate);
        float w0 = kTwoPi * std::clamp(hz, kMinCutoffHz, nyquistSafe) / static_cast<float>(kSampleRate);
        float cosw = std::cos(w0);
        float alpha = std::sin(w0) / (2.0f * std::max(q, 0.1f));
        float a0 = 1.0f + alpha;
        // This scaling gives the low-pass a gain of exactly 1 at 0 Hz, while the high-pass terms
        // sum to 0 there.
        float side = kind_ == Kind::Low ? (1.0f - cosw) / 2.0f : (1.0f + cosw) / 2.0f;
        b0_ = side / a0;
        b1_ = (kind_ == Kind::Low ? 2.0f * side : -2.0f * side) / a0;
        b2_ = side / a0;
        a1_ = -2.0f * cosw / a0;
        a2_ = (1.0f - alpha) / a0;
    }

    float process(float x) {
        float y = b0_ * x + z1_;
        // The order matters: z1_ needs the new y and the old z2_, so z2_ is updated last.
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    Kind kind_;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

float glideValue(float from, float to, float x, Curve curve) {
    x = std::clamp(x, 0.0f, 1.0f);
    if (curve == Curve::Exp && from > 0 && to > 0) return from * std::pow(to / from, x);
    return from + (to - from) * x;
}

// Attack rises in a straight line; decay and release fall along a curve, which sounds natural.
float heldLevel(const Envelope& env, float t) {
    // A zero attack or decay fails its comparison, so its stage is skipped without a division by
    // zero.
    if (t < env.attack) return t / env.attack;
    t -= env.attack;
    if (t < env.decay) {
        float rest = 1.0f - t / env.decay;
        // The squared remainder falls fast, then eases in. With sustain 0.5, halfway through the
        // decay the level is 0.5 + 0.5 * 0.25 = 0.625.
        return env.sustain + (1.0f - env.sustain) * rest * rest;
    }
    return env.sustain;
}

float envelopeLevel(const Envelope& env, float t, float held) {
    if (t < held) return heldLevel(env, t);
    if (env.release <= 0) return 0.0f;
    float rest = 1.0f - (t - held) / env.release;
    // Release starts from the level reached at held, not from sustain, so a note let go during its
    // attack does not jump. With attack 0.1 and held 0.05, it falls from 0.5 and is at 0.125
    // halfway through the release.
    return rest <= 0 ? 0.0f : heldLevel(env, held) * rest * rest;
}

// Renders one layer into `out` from frame `start`, pitched relative to baseHz unless the layer is fixed.
void renderLayer(const Layer& layer, float baseHz, float held, uint32_t seed, std::vector<float>& out, long start) {
    float sounding = held + std::max(layer.env.release, 0.0f);
    // Without a glide time of its own, the layer glides over its whole sounding time.
    float glide = layer.glide > 0 ? layer.glide : sounding;
    // Layer frequencies multiply this. For a note at 440 Hz, a freqStart of 2 sounds at 880 Hz;
    // when the pitch is 1, freqStart is plain Hz.
    float pitch = layer.fixedPitch ? 1.0f : baseHz;
    long frames = static_cast<long>(std::ceil(sounding * static_cast<float>(kSampleRate)));
    Oscillator osc(layer, seed);
    Biquad low(Biquad::Kind::Low), high(Biquad::Kind::High);
    for (long i = 0; i < frames; ++i) {
        long at = start + i;
        if (at < 0) continue;
        if (at >= static_cast<long>(out.size())) break;
        float t = static_cast<float>(i) / static_cast<float>(kSampleRate);
        float x = t / glide;
        float hz = pitch * glideValue(layer.freqStart, layer.freqEnd, x, layer.curve);
        if (layer.vibratoHz > 0)
            hz *= std::exp2(layer.vibratoSemitones / 12.0f * std::sin(kTwoPi * layer.vibratoHz * t));
        // Frame 0 counts, so a layer that starts inside the buffer has its filters tuned before
        // the first sample.
        if (i % kFilterUpdateFrames == 0) {
            if (layer.lowpass.on())
                low.tune(glideValue(layer.lowpass.startHz, layer.lowpass.endHz, x, Curve::Exp), layer.lowpass.q);
            if (layer.highpass.on())
                high.tune(glideValue(layer.highpass.startHz, layer.highpass.endHz, x, Curve::Exp), layer.highpass.q);
        }
        float v = osc.next(hz);
        if (layer.lowpass.on()) v = low.process(v);
        if (layer.highpass.on()) v = high.process(v);
        out[static_cast<size_t>(at)] += v * layer.volume * envelopeLevel(layer.env, t, held);
    }
}

// An effect has no note length, so release begins once attack, decay and hold have passed. A
// negative hold counts as 0.
float effectHeld(const Layer& layer) { return layer.env.attack + layer.env.decay + std::max(layer.hold, 0.0f); }

// Removes any constant offset, which would thump when a clip starts and stops.
void blockDc(std::vector<float>& samples, int channels) {
    float r = 1.0f - kTwoPi * kDcBlockHz / static_cast<float>(kSampleRate);
    for (int c = 0; c < channels; ++c) {
        float px = 0, py = 0;
        for (size_t i = static_cast<size_t>(c); i < samples.size(); i += static_cast<size_t>(channels)) {
            // For a constant input the first two terms cancel and the output shrinks by r each
            // frame. px must take the raw sample before it is overwritten.
            float y = samples[i] - px + r * py;
            px = samples[i];
            py = y;
            samples[i] = y;
        }
    }
}

void scale(std::vector<float>& samples, float gain) {
    for (float& s : samples) s *= gain;
}

void limitPeak(std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // Only turns loud clips down; quiet ones keep their level. One gain for the whole buffer also
    // keeps the stereo balance.
    if (peak > kPeakCeiling) scale(samples, kPeakCeiling / peak);
}

void fadeOut(std::vector<float>& samples) {
    // Counts back from the end, where the last sample is multiplied by 0. A clip shorter than the
    // fade is faded over its full length.
    size_t fade = std::min(samples.size(), static_cast<size_t>(kFadeSeconds * kSampleRate));
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

uint32_t mixSeed(uint32_t seed, uint32_t a, uint32_t b = 0, uint32_t c = 0) {
    uint32_t h = seed * 0x9e3779b1u;
    // The values are folded in one after another, so swapping two indexes gives a different chain
    // of steps.
    for (uint32_t v : {a, b, c}) h = (h ^ (v + 0x7f4a7c15u)) * 0x85ebca6bu;
    return h ^ (h >> 15);
}

struct StereoMix {
    std::vector<float> left, right;
};

void addPanned(StereoMix& mix, const std::vector<float>& mono, long start, float gain, float pan) {
    // Maps pan -1..1 to a quarter circle. The squares of both gains then sum to a constant, so
    // loudness holds across the field; the centre gives each side about 0.707.
    float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    float gl = gain * std::cos(angle), gr = gain * std::sin(angle);
    for (size_t i = 0; i < mono.size(); ++i) {
        long at = start + static_cast<long>(i);
        if (at < 0 || at >= static_cast<long>(mix.left.size())) continue;
        mix.left[static_cast<size_t>(at)] += mono[i] * gl;
        mix.right[static_cast<size_t>(at)] += mono[i] * gr;
    }
}

void renderNote(const Score& score, const Track& track, const Note& note, long noteStart, uint32_t seed,
                StereoMix& mix) {
    // at() throws std::out_of_range for an unknown instrument; a negative index becomes a huge one
    // and throws too.
    const Instrument& inst = score.instruments.at(static_cast<size_t>(track.instrument));
    float secondsPerBeat = 60.0f / score.tempo;
    // At tempo 120 a one-beat note lasts 0.5 s, and a gate of 0.8 holds it for 0.4 s before
    // release.
    float held = note.beats * secondsPerBeat * inst.gate;
    for (size_t k = 0; k < note.hz.size(); ++k) {
        float base = note.hz[k] > 0 ? note.hz[k] : kDrumReferenceHz;
        for (size_t l = 0; l < inst.layers.size(); ++l) {
            const Layer& layer = inst.layers[l];
            float sounding = layer.delay + held + std::max(layer.env.release, 0.0f);
            // The buffer includes the layer's delay, and the extra frame leaves room for rounding
            // the delay and the length separately.
            std::vector<float> mono(static_cast<size_t>(std::ceil(sounding * kSampleRate)) + 1, 0.0f);
            long delay = std::lround(layer.delay * kSampleRate);
            renderLayer(layer, base, held, mixSeed(seed, static_cast<uint32_t>(k), static_cast<uint32_t>(l)), mono,
                        delay);
            addPanned(mix, mono, noteStart, inst.volume * track.volume, inst.pan + layer.pan);
        }
    }
}

// A ping-pong echo: each repeat crosses to the other side and grows quieter.
void applyEcho(const Score& score, StereoMix& mix) {
    long delay = std::lround(score.echo.beats * 60.0f / score.tempo * kSampleRate);
    // A delay of 0 frames would leave the ring buffers empty and make the modulo below divide by
    // zero.
    if (score.echo.beats <= 0 || delay <= 0) return;
    std::vector<float> dl(static_cast<size_t>(delay), 0.0f), dr(static_cast<size_t>(delay), 0.0f);
    size_t idx = 0;
    for (size_t i = 0; i < mix.left.size(); ++i) {
        // Each slot is read before it is rewritten, so it holds what was stored one delay earlier.
        float wl = dl[idx], wr = dr[idx];
        // Input enters on the left only, and feedback crosses sides. A hit of 1 on both channels
        // with mix 0.4 and feedback 0.5 returns as 0.4 left, 0.2 right, then 0.1 left.
        dl[idx] = 0.5f * (mix.left[i] + mix.right[i]) + score.echo.feedback * wr;
        dr[idx] = score.echo.feedback * wl;
        mix.left[i] += score.echo.mix * wl;
        mix.right[i] += score.echo.mix * wr;
        idx = (idx + 1) % dl.size();
    }
}

} // namespace

float noteHz(const std::string& name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note '" + name + "'");
    int semitone = kSemitone[name[0] - 'A'];
    size_t pos = 1;
    if (name[pos] == '#')
        semitone += 1, ++pos;
    else if (name[pos] == 'b')
        semitone -= 1, ++pos;
    if (pos >= name.size()) throw std::invalid_argument("bad note '" + name + "'");
    int octave = 0;
    for (; pos < name.size(); ++pos) {
        if (name[pos] < '0' || name[pos] > '9') throw std::invalid_argument("bad note '" + name + "'");
        octave = octave * 10 + (name[pos] - '0');
    }
    // A4 gives 12 * 5 + 9 = 69, which is 440 Hz. Octaves change at C, so Cb4 gives 59, the same as
    // B3.
    int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

Audio renderEffect(const Effect& effect) {
    float length = 0;
    for (const Layer& layer : effect.layers)
        length = std::max(length, layer.delay + effectHeld(layer) + std::max(layer.env.release, 0.0f));
    Audio audio;
    audio.samples.assign(static_cast<size_t>(std::ceil((length + kEffectTailSeconds) * kSampleRate)), 0.0f);
    for (size_t i = 0; i < effect.layers.size(); ++i) {
        const Layer& layer = effect.layers[i];
        long start = std::lround(layer.delay * kSampleRate);
        renderLayer(layer, 1.0f, effectHeld(layer), mixSeed(effect.seed, static_cast<uint32_t>(i)), audio.samples,
                    start);
    }
    // Volume comes before the limiter so that it cannot lift the clip over the ceiling. Offset
    // removal can also move the peaks, so it too runs before limiting, and the fade comes last so
    // the clip ends at exactly 0.
    scale(audio.samples, effect.volume);
    blockDc(audio.samples, 1);
    limitPeak(audio.samples);
    fadeOut(audio.samples);
    return audio;
}

Audio renderMusic(const Score& score) {
    float secondsPerBeat = 60.0f / score.tempo;
    long loopFrames = std::lround(score.loopBeats * secondsPerBeat * kSampleRate);
    StereoMix mix;
    // Two passes of the loop; the second holds the tails of the first, exactly as it will when it repeats.
    mix.left.assign(static_cast<size_t>(2 * loopFrames), 0.0f);
    mix.right = mix.left;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t t = 0; t < score.tracks.size(); ++t) {
            const Track& track = score.tracks[t];
            for (size_t n = 0; n < track.notes.size(); ++n) {
                long start = pass * loopFrames + std::lround(track.notes[n].beat * secondsPerBeat * kSampleRate);
                // The seed leaves out the pass, so both passes use the same noise and the tails
                // match where the loop joins.
                uint32_t seed = mixSeed(score.seed, static_cast<uint32_t>(t), static_cast<uint32_t>(n), 1);
                renderNote(score, track, track.notes[n], start, seed, mix);
            }
        }
    }
    // The echo and the offset filter run over both passes, so by the second one they already carry
    // the state left by the first.
    applyEcho(score, mix);
    blockDc(mix.left, 1);
    blockDc(mix.right, 1);
    Audio audio;
    audio.channels = score.stereo ? 2 : 1;
    audio.samples.reserve(static_cast<size_t>(loopFrames * audio.channels));
    // Only the second pass is kept. No fade follows, because it would put a dip at the loop point.
    for (long i = loopFrames; i < 2 * loopFrames; ++i) {
        float l = mix.left[static_cast<size_t>(i)] * score.volume, r = mix.right[static_cast<size_t>(i)] * score.volume;
        if (score.stereo) {
            audio.samples.push_back(l);
            audio.samples.push_back(r);
        } else {
            audio.samples.push_back(0.5f * (l + r));
        }
    }
    limitPeak(audio.samples);
    return audio;
}

} // namespace wg::bake
