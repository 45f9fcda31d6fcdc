#pragma once
// Synthesises sound effects from layered recipes and music loops from scores. Everything is seeded,
// so the same recipe always gives the same samples.

#include <cstdint>
#include <string>
#include <vector>

namespace wg::bake {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class Curve { Linear, Exp };

struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f; // level, 0..1
    float release = 0.05f;
};

// A biquad filter whose cutoff glides from startHz to endHz over the layer; startHz 0 means off.
struct Filter {
    float startHz = 0;
    float endHz = 0;
    float q = 0.7071f;
    bool on() const { return startHz > 0; }
};

// One oscillator with its pitch glide, envelope, filters and vibrato. In an effect the frequencies are
// in hertz; in an instrument they are multiples of the note's pitch unless fixedPitch is set.
struct Layer {
    Wave wave = Wave::Sine;
    float freqStart = 440;
    float freqEnd = 440;
    Curve curve = Curve::Exp;
    float glide = -1; // seconds the glide takes; negative: the whole sounding time
    Envelope env;
    float hold = 0.1f; // effects: seconds held at sustain before the release
    float volume = 0.5f;
    float delay = 0;
    float duty = 0.5f; // square waves only
    Filter lowpass;
    Filter highpass;
    float vibratoHz = 0;
    float vibratoSemitones = 0;
    bool fixedPitch = false;
    float pan = 0; // -1 left .. 1 right, music only
};

struct Effect {
    std::vector<Layer> layers;
    float volume = 1;
    uint32_t seed = 1;
};

struct Note {
    float beat = 0;
    float beats = 1;
    std::vector<float> hz; // a chord; 0 stands for the instrument's own pitch (drum hits)
};

struct Instrument {
    std::string name;
    std::vector<Layer> layers;
    float volume = 1;
    float pan = 0;
    float gate = 0.9f; // the share of a note's length it is held
};

struct Track {
    int instrument = 0;
    float volume = 1;
    std::vector<Note> notes;
};

struct Echo {
    float beats = 0; // 0: no echo
    float feedback = 0.3f;
    float mix = 0.25f;
};

struct Score {
    float tempo = 120; // beats a minute
    float loopBeats = 16;
    bool stereo = true;
    float volume = 1;
    uint32_t seed = 1;
    Echo echo;
    std::vector<Instrument> instruments;
    std::vector<Track> tracks;
};

struct Audio {
    int channels = 1;
    std::vector<float> samples; // interleaved, -1..1
    size_t frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// The loudest a baked sound may peak: -1 dBFS leaves room for resampling overshoot.
constexpr float kPeakCeiling = 0.891f;

Audio renderEffect(const Effect& effect);
// Renders exactly one loop; notes that ring past its end are heard again at its start.
Audio renderMusic(const Score& score);

// The frequency of a note name such as "C4", "F#3" or "Bb2"; throws std::invalid_argument on bad names.
float noteHz(const std::string& name);

} // namespace wg::bake
