/*
 * Plays clips and one streamed music track through SDL_mixer while keeping its own books of what
 * plays and for how long. The books run on the frame clock, so voices start, hold and end alike
 * with no device or no free channel; a mixer channel only makes a voice heard. Ids carry a slot
 * index and a serial, and slots are reused once released. Starting, holding or stopping a voice
 * ends in refreshCrowd, which sets the effects' shared gain by how many are heard. step must run
 * once a frame to release what has ended.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioCrowd.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace wg {

namespace {

Audio* gCurrent = nullptr;
// Serials run on across Audio instances, so a voice of a closed one never matches a voice of the next.
uint64_t gNextSerial = 1;
// Wider than a voice's 32-bit index, so that -1 can never equal one.
constexpr int64_t kNoVoice = -1;
constexpr int kPlayOnce = 0, kLoopForever = -1;
constexpr int kMusicOnce = 1;
constexpr int kCutFadeMilliseconds = 8; // a voice stopped while it sounds fades this fast instead of clicking

// The frame clock: unscaled, so that a paused play speed leaves sounds playing, and injected, so runs repeat.
double clock() { return Time::unscaledTime(); }

void pauseChannel(int channel, bool paused) {
    // To the mixer, channel -1 means all channels, so a voice without one must stop here.
    if (channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

// Clamped because Mix_Volume takes a negative value as a question and changes nothing. A volume of
// 0.5 gives 64 of 128.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

} // namespace

Audio::Audio(const std::filesystem::path& bakedFolder, Options options) : _options(options) {
    WG_CHECK(!gCurrent, "an Audio is open already: the mixer is one per process");
    _device = _options.device && openDevice();
    _clips = std::make_unique<AudioClips>(bakedFolder, _device);
    gCurrent = this;
}

Audio::~Audio() {
    if (_device) {
        Mix_HaltChannel(-1);
        stopMusic();
    }
    _clips.reset(); // frees the decoded clips while the mixer still exists
    if (_device) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    gCurrent = nullptr;
}

bool Audio::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log().warn("no sound: {}; the game runs silent", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        log().warn("no sound device: {}; the game runs silent", Mix_GetError());
        // The destructor closes the audio subsystem only when the device opened, so this path
        // closes it itself.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int opened = Mix_AllocateChannels(_options.mixChannels);
    _channelVoice.assign(static_cast<size_t>(opened), kNoVoice);
    return true;
}

Audio* Audio::current() { return gCurrent; }

Audio& Audio::get() {
    WG_CHECK(gCurrent, "no Audio is open: the app opens one before anything plays a sound");
    return *gCurrent;
}

// ---- voices ----

Audio::Voice* Audio::find(VoiceId id) {
    // A slot's serial changes with each use, so an id kept from an earlier voice finds nothing.
    // The pointer holds only until play grows the list.
    if (!id || id.index >= _voices.size() || _voices[id.index].serial != id.serial) return nullptr;
    return &_voices[id.index];
}

const Audio::Voice* Audio::find(VoiceId id) const { return const_cast<Audio*>(this)->find(id); }

// Begun at 10 and held at 12, a voice keeps 2; let go at 20 its mark becomes 18, so at 21 it has
// played 3.
double Audio::elapsed(const Voice& v) const { return isHeld(v) ? v.frozen : clock() - v.mark; }

bool Audio::ended(const Voice& v) const { return !v.loop && elapsed(v) >= v.clip->duration(); }

VoiceId Audio::play(const AudioClip& clip, float volume, bool loop, SoundGroup group) {
    bool crowded = group == SoundGroup::Effects && clipIsCrowded(clip); // counted before this voice joins
    uint32_t index;
    if (_freeVoices.empty()) {
        index = static_cast<uint32_t>(_voices.size());
        _voices.emplace_back();
    } else {
        index = _freeVoices.back();
        _freeVoices.pop_back();
    }
    Voice& v = _voices[index];
    v = Voice{.serial = gNextSerial++, .clip = &clip, .volume = volume, .loop = loop, .group = group};
    v.mark = clock();
    v.crowded = crowded;
    if (_device && clip.chunk() && !v.crowded) startChannel(v, index);
    if (isHeld(v)) pauseChannel(v.channel, true);
    refreshCrowd();
    return {v.serial, index};
}

VoiceId Audio::play(const std::string& clipName, float volume, bool loop) {
    return play(_clips->load(clipName), volume, loop);
}

void Audio::startChannel(Voice& v, uint32_t index) {
    int channel = freeChannel();
    if (channel < 0) return; // the voice keeps its books, unheard
    if (Mix_PlayChannel(channel, v.clip->chunk(), v.loop ? kLoopForever : kPlayOnce) < 0) {
        log().warn("cannot play sound clip {}: {}", v.clip->name(), Mix_GetError());
        return;
    }
    v.channel = channel;
    _channelVoice[static_cast<size_t>(channel)] = index;
    // A mixer channel keeps the volume of its last sound, so it is set anew for this voice.
    applyVolume(v);
}

int Audio::freeChannel() {
    // A free channel whose last voice still fades out is taken only when no quiet one is left.
    int fading = -1;
    for (size_t c = 0; c < _channelVoice.size(); ++c) {
        if (_channelVoice[c] != kNoVoice) continue;
        if (!Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
        if (fading < 0) fading = static_cast<int>(c);
    }
    if (fading >= 0) return fading;
    int have = channelCount();
    // Doubles up to the cap: 16 busy channels with a cap of 64 become 32, and the first new one,
    // index 16, is returned.
    int wanted = std::min(std::max(have * 2, 1), _options.maxMixChannels);
    if (wanted <= have) {
        if (!_warnedChannelCap) log().warn("all {} sound channels are busy; further sounds play unheard", have);
        _warnedChannelCap = true;
        return -1;
    }
    _channelVoice.resize(static_cast<size_t>(Mix_AllocateChannels(wanted)), kNoVoice);
    return have < channelCount() ? have : -1;
}

void Audio::applyVolume(const Voice& v) {
    if (v.channel < 0) return;
    // A group that is off plays on at volume zero, so turning it on again brings its sounds back
    // midway.
    Mix_Volume(v.channel, groupOn(v.group) ? mixerVolume(v.volume * gainOf(v)) : 0);
}

float Audio::gainOf(const Voice& v) const { return v.group == SoundGroup::Effects ? _crowdGain : 1.0f; }

// A voice turned all the way down (a loop kept ready, say) takes no part in the crowd.
bool Audio::heard(const Voice& v) const { return v.serial && !v.crowded && v.volume > 0 && !isHeld(v) && !ended(v); }

bool Audio::clipIsCrowded(const AudioClip& clip) const {
    int same = 0;
    for (const Voice& v : _voices) {
        if (v.clip != &clip || v.group != SoundGroup::Effects || !heard(v)) continue;
        if (elapsed(v) < AudioCrowd::kSameClipGapSeconds) return true;
        ++same;
    }
    return same >= AudioCrowd::kMaxVoicesOfOneClip;
}

// Run whenever effects may have started, ended or paused; the mixer hears a new gain only when it changes.
void Audio::refreshCrowd() {
    auto sounding = [&](const Voice& v) { return v.group == SoundGroup::Effects && heard(v); };
    float gain = AudioCrowd::gain(static_cast<int>(std::count_if(_voices.begin(), _voices.end(), sounding)));
    if (gain == _crowdGain) return;
    // Stored first, because applyVolume reads it back through gainOf.
    _crowdGain = gain;
    for (const auto& v : _voices)
        if (v.serial && v.group == SoundGroup::Effects) applyVolume(v);
}

void Audio::release(Voice& v) {
    if (v.channel >= 0) {
        // Only a voice still sounding needs the fade. Its channel is marked free straight away,
        // and freeChannel passes it over while a quiet one exists.
        if (isHeld(v) || ended(v))
            Mix_HaltChannel(v.channel);
        else
            Mix_FadeOutChannel(v.channel, kCutFadeMilliseconds);
        _channelVoice[static_cast<size_t>(v.channel)] = kNoVoice;
    }
    // The index comes from the voice's address, so v must be an element of the list, not a copy.
    _freeVoices.push_back(static_cast<uint32_t>(&v - _voices.data()));
    v = Voice{};
}

void Audio::stop(VoiceId id) {
    if (Voice* v = find(id)) {
        release(*v);
        refreshCrowd();
    }
}

void Audio::changeHold(Voice& v, bool held) {
    bool was = isHeld(v);
    // Read before the flag changes, because elapsed depends on it. If another hold is still in
    // force, only the flag changes and the time stays frozen as it was.
    double time = elapsed(v);
    v.held = held;
    if (was == isHeld(v)) return;
    if (isHeld(v))
        v.frozen = time;
    else
        v.mark = clock() - time;
    pauseChannel(v.channel, isHeld(v));
    refreshCrowd();
}

void Audio::setPaused(VoiceId id, bool paused) {
    Voice* v = find(id);
    if (v && !ended(*v)) changeHold(*v, paused);
}

void Audio::setVolume(VoiceId id, float volume) {
    if (Voice* v = find(id)) {
        v->volume = volume;
        applyVolume(*v);
        // A volume reaching or leaving zero takes the voice out of the crowd or back into it.
        refreshCrowd();
    }
}

bool Audio::playing(VoiceId id) const {
    const Voice* v = find(id);
    return v && !isHeld(*v) && !ended(*v);
}

bool Audio::paused(VoiceId id) const {
    const Voice* v = find(id);
    return v && isHeld(*v) && !ended(*v);
}

float Audio::time(VoiceId id) const {
    const Voice* v = find(id);
    if (!v || ended(*v)) return 0;
    double t = elapsed(*v), length = v->clip->duration();
    // A loop wraps: 5 seconds into a 2 second clip gives 1. A zero length would make fmod return
    // NaN.
    return static_cast<float>(v->loop && length > 0 ? std::fmod(t, length) : t);
}

float Audio::heardVolume(VoiceId id) const {
    const Voice* v = find(id);
    if (!v) return 0;
    // A volume of -1 asks without changing, so this is what the mixer really uses, in steps of
    // 1/128; without a channel the volume is worked out below.
    if (v->channel >= 0) return static_cast<float>(Mix_Volume(v->channel, -1)) / MIX_MAX_VOLUME;
    if (v->crowded || !groupOn(v->group)) return 0.0f;
    return std::clamp(v->volume * gainOf(*v), 0.0f, 1.0f);
}

int Audio::channel(VoiceId id) const {
    const Voice* v = find(id);
    return v ? v->channel : -1;
}

// Counts held and unheard voices too, but not an ended one that step has yet to release.
size_t Audio::voiceCount() const {
    return static_cast<size_t>(
        std::count_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.serial && !ended(v); }));
}

// ---- master switches ----

void Audio::setMusicOn(bool on) {
    _musicOn = on;
    // Music sounds in two ways, the stream and voices of the music group, and the switch covers
    // both.
    applyMusicVolume();
    for (auto& v : _voices)
        if (v.serial && v.group == SoundGroup::Music) applyVolume(v);
}

void Audio::setEffectsOn(bool on) {
    _effectsOn = on;
    for (auto& v : _voices)
        if (v.serial && v.group == SoundGroup::Effects) applyVolume(v);
}

void Audio::setEffectsPaused(bool paused) {
    if (paused == _effectsPaused) return;
    // Each voice's hold is worked out before and after, so that its time freezes and thaws exactly once.
    for (auto& v : _voices)
        if (v.serial && v.group == SoundGroup::Effects && !v.held && !ended(v)) {
            // Time is read under the old pause state, so the shared flag may change only after the
            // loop. Voices held on their own are skipped, as their time is frozen already.
            double time = elapsed(v);
            if (paused)
                v.frozen = time;
            else
                v.mark = clock() - time;
            pauseChannel(v.channel, paused);
        }
    _effectsPaused = paused;
    refreshCrowd();
}

// ---- music ----

void Audio::playMusic(const std::string& clipName, float volume, bool loop) {
    float duration = _clips->duration(clipName);
    stopMusic();
    _music = Music{.name = clipName, .duration = duration, .volume = volume, .loop = loop, .mark = clock()};
    // Without a device the name, length and mark alone let musicPlaying and musicTime answer.
    if (!_device) return;
    _music.stream = Mix_LoadMUS(_clips->fileOf(clipName).string().c_str());
    if (!_music.stream) fail("cannot stream music " + clipName + ": " + Mix_GetError());
    applyMusicVolume();
    if (Mix_PlayMusic(_music.stream, loop ? kLoopForever : kMusicOnce) != 0)
        log().warn("cannot play music {}: {}", clipName, Mix_GetError());
}

void Audio::stopMusic() {
    if (_music.stream) {
        Mix_HaltMusic();
        Mix_FreeMusic(_music.stream);
    }
    _music = Music{};
}

void Audio::applyMusicVolume() {
    if (_device) Mix_VolumeMusic(_musicOn ? mixerVolume(_music.volume) : 0);
}

bool Audio::musicPlaying() const {
    return !_music.name.empty() && (_music.loop || clock() - _music.mark < _music.duration);
}

float Audio::musicTime() const {
    if (!musicPlaying()) return 0;
    double t = clock() - _music.mark;
    // A 30 second loop started 70 seconds ago is at 10.
    return static_cast<float>(_music.loop && _music.duration > 0 ? std::fmod(t, double(_music.duration)) : t);
}

// ---- the frame ----

void Audio::step() {
    for (auto& v : _voices) {
        if (!v.serial) continue;
        // Mix_Playing also counts paused channels, so a held voice keeps its channel.
        if (ended(v))
            release(v);
        else if (v.channel >= 0 && !Mix_Playing(v.channel)) {
            // The mixer ran ahead of the frame clock (long frames are clamped): the voice goes on unheard.
            _channelVoice[static_cast<size_t>(v.channel)] = kNoVoice;
            v.channel = -1;
        }
    }
    if (!_music.name.empty() && !musicPlaying()) stopMusic();
    // Effects can end by time passing alone, with no call to notice it, so the crowd is counted
    // again on each step.
    refreshCrowd();
}

void registerAudioSystem(World& world) {
    world.addSystem(Phase::Animate, [] {
        // Looked up on each run, so the system does nothing while no Audio is open.
        if (Audio* audio = Audio::current()) audio->step();
    });
}

} // namespace wg
