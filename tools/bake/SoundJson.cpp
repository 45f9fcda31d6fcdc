/*
 * Parses the JSON of effects and scores into the structures that the synthesizer renders, and
 * checks it strictly on the way. parseEffect and parseScore share the reading of layers, and a
 * flag tells whether a layer belongs to an instrument, which changes what its pitch means and
 * which fields it may have. A score also turns the note text of its tracks into timed notes. The
 * first mistake ends the parse with an exception, whose message is built from a prefix handed down
 * from caller to callee, such as "instrument 'bass': layer 2: ".
 */
#include "SoundJson.h"

#include <fmt/format.h>

#include <cmath>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace wg::bake {
namespace {

using nlohmann::json;

// Declared as not returning, so that functions such as parseText may end in a call to it without a
// return value. The text gets no file name here; bakeClip adds the path when it reports the
// exception.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// Catches misspelt fields, which would otherwise fall back to a default without a word.
void allowOnly(const json& object, std::initializer_list<const char*> names, const std::string& where) {
    // The prefix in where is either empty or ends in a colon and a space, so messages join
    // straight onto it. Later calls to contains rely on this check that the value is an object.
    if (!object.is_object()) fail(where + "must be an object");
    for (const auto& item : object.items()) {
        bool known = false;
        for (const char* name : names) known = known || item.key() == name;
        if (!known) fail(fmt::format("{}unknown field '{}'", where, item.key()));
    }
}

float number(const json& value, const std::string& what) {
    if (!value.is_number()) fail(what + " must be a number");
    float v = value.get<float>();
    // JSON allows numbers that a float cannot hold: 1e39 turns into infinity and is refused here,
    // before it can reach a range check or the rendering.
    if (!std::isfinite(v)) fail(what + " must be finite");
    return v;
}

float numberAt(const json& object, const char* key, float fallback, const std::string& where, float lo, float hi) {
    // Returns early because operator[] on a const object must not be asked for an absent key. The
    // fallback is not checked against the limits; callers mostly pass the field's own default, so
    // an absent field changes nothing.
    if (!object.contains(key)) return fallback;
    float v = number(object[key], where + key);
    // Both limits are themselves allowed.
    if (v < lo || v > hi) fail(fmt::format("{}{} must be between {} and {}", where, key, lo, hi));
    return v;
}

// A number, or [from, to].
void range(const json& value, float& from, float& to, const std::string& what) {
    if (value.is_array()) {
        if (value.size() != 2) fail(what + " must be a number or [from, to]");
        from = number(value[0], what);
        to = number(value[1], what);
    } else {
        // A single number sets both ends, so the value stays constant: 800 reads the same as [800,
        // 800]. Signs are not checked here, as the callers have different limits.
        from = to = number(value, what);
    }
}

Wave waveNamed(const json& value, const std::string& where) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                       {"square", Wave::Square},
                                                       {"saw", Wave::Saw},
                                                       {"triangle", Wave::Triangle},
                                                       {"noise", Wave::Noise}};
    // A value that is not a string takes the same path as an unknown name, so both get the message
    // that lists the choices.
    auto it = value.is_string() ? kWaves.find(value.get<std::string>()) : kWaves.end();
    if (it == kWaves.end()) fail(where + "wave must be sine, square, saw, triangle or noise");
    return it->second;
}

Filter filterFrom(const json& value, const std::string& what) {
    Filter f;
    // The short form gives just the frequency, as in 800 or [2000, 400]. The object form adds q,
    // as in {"hz": [2000, 400], "q": 2}, and without q the default stays.
    if (value.is_object()) {
        allowOnly(value, {"hz", "q"}, what + ": ");
        if (!value.contains("hz")) fail(what + " needs hz");
        range(value["hz"], f.startHz, f.endHz, what + ".hz");
        f.q = numberAt(value, "q", f.q, what + ".", 0.1f, 20.0f);
    } else {
        range(value, f.startHz, f.endHz, what);
    }
    // Checked after both forms, and on both ends, so a sweep cannot start or finish at 0.
    if (f.startHz <= 0 || f.endHz <= 0) fail(what + " must be above 0 Hz");
    return f;
}

Envelope envelopeFrom(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 4) fail(where + "adsr must be [attack, decay, sustain, release]");
    // Filled by position, so the order in the JSON has to match the order of the fields in
    // Envelope. Three of the values are times; sustain is a level, which is why it alone has an
    // upper limit.
    Envelope e{number(value[0], where + "adsr"), number(value[1], where + "adsr"), number(value[2], where + "adsr"),
               number(value[3], where + "adsr")};
    if (e.attack < 0 || e.decay < 0 || e.release < 0) fail(where + "adsr times must not be negative");
    if (e.sustain < 0 || e.sustain > 1) fail(where + "adsr sustain must be between 0 and 1");
    return e;
}

void pitchFrom(const json& j, Layer& layer, bool inInstrument, const std::string& where) {
    // layer.wave must be set before this function runs, since both the default pitch and the lower
    // limit depend on it.
    if (j.contains("freq") && j.contains("ratio")) fail(where + "has both freq and ratio");
    // The same two fields hold a ratio in an instrument and a frequency in Hz in an effect, hence
    // a default of 1 in one and 440 in the other.
    layer.freqStart = layer.freqEnd = inInstrument ? 1.0f : 440.0f;
    if (layer.wave == Wave::Noise) layer.freqStart = layer.freqEnd = 0; // plain white noise
    if (j.contains("freq")) {
        range(j["freq"], layer.freqStart, layer.freqEnd, where + "freq");
        // Inside an instrument, freq puts Hz where a ratio is otherwise kept, and this flag is
        // what tells the two apart. In an effect it stays false, as Hz is the normal case there.
        layer.fixedPitch = inInstrument;
    } else if (j.contains("ratio")) {
        if (!inInstrument) fail(where + "ratio is for instruments; effects give freq");
        range(j["ratio"], layer.freqStart, layer.freqEnd, where + "ratio");
    }
    if (layer.freqStart < 0 || layer.freqEnd < 0) fail(where + "frequencies must not be negative");
    // Noise may have 0, which is its default, but a wave with a pitch may not, at either end of
    // its glide.
    if (layer.wave != Wave::Noise && (layer.freqStart <= 0 || layer.freqEnd <= 0))
        fail(where + "frequencies must be above 0");
}

Layer layerFrom(const json& j, bool inInstrument, const std::string& where) {
    allowOnly(j,
              {"wave", "freq", "ratio", "curve", "glide", "adsr", "hold", "volume", "delay", "duty", "lowpass",
               "highpass", "vibrato", "pan"},
              where);
    Layer layer;
    if (j.contains("wave")) layer.wave = waveNamed(j["wave"], where);
    // Comes after the wave has been read, because pitchFrom chooses its defaults by it.
    pitchFrom(j, layer, inInstrument, where);
    if (j.contains("curve")) {
        // A curve that is not a string becomes an empty one and fails the test below, instead of
        // throwing a type error without the prefix.
        std::string c = j["curve"].is_string() ? j["curve"].get<std::string>() : "";
        if (c != "exp" && c != "linear") fail(where + "curve must be exp or linear");
        layer.curve = c == "exp" ? Curve::Exp : Curve::Linear;
    }
    layer.glide = numberAt(j, "glide", layer.glide, where, 0.0f, 60.0f);
    if (j.contains("adsr")) layer.env = envelopeFrom(j["adsr"], where);
    // Refused with a message of its own, since allowOnly has to let hold through for effects.
    if (j.contains("hold") && inInstrument) fail(where + "hold is for effects; a note's length holds an instrument");
    layer.hold = numberAt(j, "hold", layer.hold, where, 0.0f, 60.0f);
    layer.volume = numberAt(j, "volume", layer.volume, where, 0.0f, 4.0f);
    layer.delay = numberAt(j, "delay", layer.delay, where, 0.0f, 60.0f);
    layer.duty = numberAt(j, "duty", layer.duty, where, 0.05f, 0.95f);
    if (j.contains("lowpass")) layer.lowpass = filterFrom(j["lowpass"], where + "lowpass");
    if (j.contains("highpass")) layer.highpass = filterFrom(j["highpass"], where + "highpass");
    if (j.contains("vibrato")) {
        const json& v = j["vibrato"];
        if (!v.is_array() || v.size() != 2) fail(where + "vibrato must be [rate Hz, depth semitones]");
        layer.vibratoHz = number(v[0], where + "vibrato");
        layer.vibratoSemitones = number(v[1], where + "vibrato");
    }
    layer.pan = numberAt(j, "pan", layer.pan, where, -1.0f, 1.0f);
    return layer;
}

std::vector<Layer> layersFrom(const json& j, bool inInstrument, const std::string& where) {
    if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty())
        fail(where + "needs a non-empty list of layers");
    std::vector<Layer> layers;
    // Layers are counted from 1 in messages, so index 0 is reported as "layer 1".
    for (size_t i = 0; i < j["layers"].size(); ++i)
        layers.push_back(layerFrom(j["layers"][i], inInstrument, fmt::format("{}layer {}: ", where, i + 1)));
    return layers;
}

json parseText(const std::string& text) {
    try {
        // The last two arguments make a syntax error throw and let the parser skip comments, so
        // content files may hold them.
        return json::parse(text, nullptr, true, true);
    } catch (const json::parse_error& e) {
        fail(std::string("not valid JSON: ") + e.what());
    }
}

uint32_t seedFrom(const json& j) {
    if (!j.contains("seed")) return 1;
    // A negative number or one written with a fraction, such as 1.0, is not stored as unsigned and
    // is refused.
    if (!j["seed"].is_number_unsigned()) fail("seed must be a whole number of 0 or more");
    return j["seed"].get<uint32_t>();
}

// --- scores ---

// One token of a track: NAME[:beats][*count], NAME being r (rest), x (drum hit), a note or notes+joined+so.
struct Token {
    // Several entries make a chord. A drum hit has the single entry 0, while a rest has none and
    // sets the flag.
    std::vector<float> hz;
    bool rest = false;
    float beats = 1;
    int count = 1;
};

// Takes a token apart from its end: "x:0.5*3" first loses "*3", which gives a count of 3, then
// ":0.5", which gives the beats, and "x" is left as the name. Without a colon the token lasts
// defaultBeats, and without a star it sounds once.
Token tokenFrom(const std::string& text, float defaultBeats, const std::string& where) {
    Token token;
    token.beats = defaultBeats;
    std::string name = text;
    size_t star = name.find('*');
    try {
        if (star != std::string::npos) {
            token.count = std::stoi(name.substr(star + 1));
            name.resize(star);
        }
        size_t colon = name.find(':');
        if (colon != std::string::npos) {
            token.beats = std::stof(name.substr(colon + 1));
            name.resize(colon);
        }
    } catch (const std::exception&) {
        // std::stoi and std::stof throw both for text that is not a number and for one out of
        // range; either way the message quotes the whole token.
        fail(fmt::format("{}bad token '{}'", where, text));
    }
    if (token.count < 1 || token.beats <= 0) fail(fmt::format("{}bad token '{}'", where, text));
    // A dash is accepted as a rest too.
    if (name == "r" || name == "-") {
        token.rest = true;
    } else if (name == "x") {
        // A hit names no pitch, so 0 stands in its place; the entry is still needed to make it a
        // note.
        token.hz.push_back(0);
    } else {
        std::stringstream chord(name);
        for (std::string part; std::getline(chord, part, '+');) {
            try {
                token.hz.push_back(noteHz(part));
            } catch (const std::invalid_argument&) {
                // Names the part as well as the token, since one wrong note in a chord is hard to
                // spot.
                fail(fmt::format("{}bad note '{}' in '{}'", where, part, text));
            }
        }
    }
    return token;
}

std::string notesText(const json& notes, const std::string& where) {
    if (notes.is_string()) return notes.get<std::string>();
    if (!notes.is_array()) fail(where + "notes must be a string or a list of strings");
    std::string all;
    for (const json& line : notes) {
        if (!line.is_string()) fail(where + "notes must be a string or a list of strings");
        // The space keeps the last token of one line from running into the first of the next.
        all += line.get<std::string>() + " ";
    }
    return all;
}

Track trackFrom(const json& j, const std::map<std::string, int>& instruments, float loopBeats,
                const std::string& where) {
    allowOnly(j, {"instrument", "notes", "volume", "at", "len", "repeat"}, where);
    Track track;
    if (!j.contains("instrument") || !j["instrument"].is_string()) fail(where + "needs an instrument name");
    auto it = instruments.find(j["instrument"].get<std::string>());
    if (it == instruments.end()) fail(fmt::format("{}no instrument '{}'", where, j["instrument"].get<std::string>()));
    // Tracks refer to an instrument by its position in the score's list, so that list must not be
    // reordered afterwards.
    track.instrument = it->second;
    track.volume = numberAt(j, "volume", 1.0f, where, 0.0f, 4.0f);
    // beat is the running position. It starts at "at" and carries on through all repeats, so a
    // repeat begins where the pass before it ended.
    float beat = numberAt(j, "at", 0.0f, where, 0.0f, loopBeats);
    float len = numberAt(j, "len", 1.0f, where, 0.001f, 1000.0f);
    // The cast drops any fraction: 2.9 repeats twice.
    int repeat = static_cast<int>(numberAt(j, "repeat", 1.0f, where, 1.0f, 1000.0f));
    if (!j.contains("notes")) fail(where + "needs notes");
    std::string text = notesText(j["notes"], where);
    for (int r = 0; r < repeat; ++r) {
        std::stringstream words(text);
        for (std::string word; words >> word;) {
            Token token = tokenFrom(word, len, where);
            // Rests move the beat on just as notes do, though they add nothing to the track.
            for (int c = 0; c < token.count; ++c, beat += token.beats) {
                // The small allowance absorbs rounding when lengths such as thirds of a beat add
                // up. In a loop of 16 with "at" 12, "x:1*4" ends exactly on 16 and passes, while
                // "x:1*5" fails with "beat 17 of 16". Rests are held to the same limit.
                if (beat + token.beats > loopBeats + 1e-4f)
                    fail(fmt::format("{}runs past the loop at '{}' (beat {} of {})", where, word, beat + token.beats,
                                     loopBeats));
                if (!token.rest) track.notes.push_back({beat, token.beats, token.hz});
            }
        }
    }
    return track;
}

Instrument instrumentFrom(const std::string& name, const json& j) {
    std::string where = fmt::format("instrument '{}': ", name);
    allowOnly(j, {"layers", "volume", "pan", "gate"}, where);
    Instrument inst;
    inst.name = name;
    // Passing true lets the layers use ratio and forbids hold.
    inst.layers = layersFrom(j, true, where);
    inst.volume = numberAt(j, "volume", inst.volume, where, 0.0f, 4.0f);
    inst.pan = numberAt(j, "pan", inst.pan, where, -1.0f, 1.0f);
    inst.gate = numberAt(j, "gate", inst.gate, where, 0.01f, 4.0f);
    return inst;
}

Echo echoFrom(const json& j) {
    allowOnly(j, {"beats", "feedback", "mix"}, "echo: ");
    Echo e;
    e.beats = numberAt(j, "beats", 0.0f, "echo: ", 0.0f, 16.0f);
    e.feedback = numberAt(j, "feedback", e.feedback, "echo: ", 0.0f, 0.95f);
    e.mix = numberAt(j, "mix", e.mix, "echo: ", 0.0f, 1.0f);
    return e;
}

} // namespace

Effect parseEffect(const std::string& jsonText) {
    json j = parseText(jsonText);
    allowOnly(j, {"layers", "volume", "seed"}, "");
    Effect effect;
    // Passing false means that layers give freq in Hz and may use hold. The empty prefix makes
    // messages start with the layer or the field itself.
    effect.layers = layersFrom(j, false, "");
    effect.volume = numberAt(j, "volume", effect.volume, "", 0.0f, 4.0f);
    effect.seed = seedFrom(j);
    return effect;
}

Score parseScore(const std::string& jsonText) {
    json j = parseText(jsonText);
    allowOnly(j, {"tempo", "loop", "stereo", "volume", "seed", "echo", "instruments", "tracks"}, "");
    Score score;
    score.tempo = numberAt(j, "tempo", score.tempo, "", 20.0f, 400.0f);
    // Asked for explicitly, because numberAt would quietly use the default for a missing loop, and
    // the tracks are checked against this length below.
    if (!j.contains("loop")) fail("needs loop, the loop's length in beats");
    score.loopBeats = numberAt(j, "loop", score.loopBeats, "", 1.0f, 4096.0f);
    if (j.contains("stereo")) {
        if (!j["stereo"].is_boolean()) fail("stereo must be true or false");
        score.stereo = j["stereo"].get<bool>();
    }
    score.volume = numberAt(j, "volume", score.volume, "", 0.0f, 4.0f);
    score.seed = seedFrom(j);
    if (j.contains("echo")) score.echo = echoFrom(j["echo"]);
    if (!j.contains("instruments") || !j["instruments"].is_object()) fail("needs instruments");
    // Maps names to positions in score.instruments. It must be complete before the tracks are
    // read, as trackFrom looks names up in it and fails on unknown ones.
    std::map<std::string, int> index;
    // The JSON library keeps an object's keys sorted, so the numbering follows the names, not the
    // order in the file: with "lead" written before "bass", bass still gets 0 and lead 1.
    for (const auto& item : j["instruments"].items()) {
        index[item.key()] = static_cast<int>(score.instruments.size());
        score.instruments.push_back(instrumentFrom(item.key(), item.value()));
    }
    // The list has to be there but may be empty, which gives a score without notes.
    if (!j.contains("tracks") || !j["tracks"].is_array()) fail("needs a list of tracks");
    for (size_t i = 0; i < j["tracks"].size(); ++i)
        score.tracks.push_back(trackFrom(j["tracks"][i], index, score.loopBeats, fmt::format("track {}: ", i + 1)));
    return score;
}

} // namespace wg::bake
