#pragma once
// The sound system: the mixer device, the voices that sources play on its channels, and one music stream.
// Effects share the mix as AudioCrowd says: a clip played too often at once is kept in the books unheard, and a
// crowd of effects is turned down together.
// Its books run on the frame clock (unscaled, so a paused play speed does not pause sounds), and they are the same
// with no device: the game then runs silent through the same code, and a sound still lasts as long as its clip.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct _Mix_Music;

namespace wg {

class World;

// A voice that Audio plays; it reads as stopped once it ended, was stopped, or its Audio is gone.
struct VoiceId {
    uint64_t serial = 0;
    uint32_t index = 0;
    explicit operator bool() const { return serial != 0; }
};

// Each group has its master switch: effects and music can be turned off apart.
enum class SoundGroup { Effects, Music };

class Audio {
public:
    struct Options {
        bool device = true;       // false: silent from the start, with no SDL call at all
        int mixChannels = 32;     // channels opened with the device
        int maxMixChannels = 256; // when all are busy, more are allocated up to this; beyond it a voice is silent
    };
    static constexpr int kFrequency = 44100;
    static constexpr int kOutputChannels = 2;
    static constexpr int kBufferFrames = 1024;

    // Opens the device (when asked and possible) for the clips under `<bakedFolder>/sound`. One at a time.
    explicit Audio(const std::filesystem::path& bakedFolder, Options options);
    explicit Audio(const std::filesystem::path& bakedFolder) : Audio(bakedFolder, Options{}) {}
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    static Audio* current(); // the open one, or null
    static Audio& get();     // the open one; fails when there is none

    bool silent() const { return !_device; }
    AudioClips& clips() { return *_clips; }

    // Voices. A voice of a clip that does not loop ends when its length has passed on the frame clock.
    VoiceId play(const AudioClip& clip, float volume, bool loop, SoundGroup group = SoundGroup::Effects);
    VoiceId play(const std::string& clipName, float volume = 1, bool loop = false);
    void stop(VoiceId voice);
    void setPaused(VoiceId voice, bool paused);
    void setVolume(VoiceId voice, float volume); // 0..1, at once
    bool playing(VoiceId voice) const;           // neither ended, stopped nor paused
    bool paused(VoiceId voice) const;
    float time(VoiceId voice) const; // seconds into the clip; 0 when stopped
    // What the listener gets: the mixer's own setting when the voice has a channel, 0 under a switch that is off
    // or for a voice beyond its clip's cap.
    float heardVolume(VoiceId voice) const;
    int channel(VoiceId voice) const; // its mixing channel, or -1 (silent, or all channels busy)
    size_t voiceCount() const;        // voices playing or paused
    int channelCount() const { return static_cast<int>(_channelVoice.size()); }

    // The music stream: one at a time, streamed from its file.
    void playMusic(const std::string& clipName, float volume = 1, bool loop = true);
    void stopMusic();
    bool musicPlaying() const;
    const std::string& musicName() const { return _music.name; } // empty when none plays
    float musicTime() const;

    // Master switches: off silences every sound of the group at once, playing ones included; their books go on.
    void setMusicOn(bool on);
    bool musicOn() const { return _musicOn; }
    void setEffectsOn(bool on);
    bool effectsOn() const { return _effectsOn; }
    // Holds every effect voice (new ones too) until released; sources keep their own pause apart.
    void setEffectsPaused(bool paused);
    bool effectsPaused() const { return _effectsPaused; }

    // The frame's bookkeeping: frees voices that ended and channels that the mixer finished.
    void step();

private:
    struct Voice {
        uint64_t serial = 0; // 0: a free slot
        const AudioClip* clip = nullptr;
        float volume = 1;
        bool loop = false;
        bool held = false; // paused by its source
        SoundGroup group = SoundGroup::Effects;
        double mark = 0;   // the clock reading at which it would have started, had it never paused
        double frozen = 0; // its time while paused
        int channel = -1;
        bool crowded = false; // beyond its clip's cap: it keeps its books but never sounds
    };
    struct Music {
        std::string name;
        float duration = 0, volume = 1;
        bool loop = true;
        double mark = 0;
        _Mix_Music* stream = nullptr;
    };

    bool openDevice();
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    bool isHeld(const Voice& v) const { return v.held || (_effectsPaused && v.group == SoundGroup::Effects); }
    bool groupOn(SoundGroup g) const { return g == SoundGroup::Music ? _musicOn : _effectsOn; }
    double elapsed(const Voice& v) const;
    bool ended(const Voice& v) const;
    void changeHold(Voice& v, bool held);
    void startChannel(Voice& v, uint32_t index);
    int freeChannel();
    void applyVolume(const Voice& v);
    float gainOf(const Voice& v) const;
    bool heard(const Voice& v) const;
    bool clipIsCrowded(const AudioClip& clip) const;
    void refreshCrowd();
    void release(Voice& v);
    void applyMusicVolume();

    Options _options;
    bool _device = false;
    bool _musicOn = true, _effectsOn = true, _effectsPaused = false;
    bool _warnedChannelCap = false;
    float _crowdGain = 1; // on every effect voice, for the crowd that sounds now
    std::unique_ptr<AudioClips> _clips;
    std::vector<Voice> _voices;
    std::vector<uint32_t> _freeVoices;
    std::vector<int64_t> _channelVoice; // the voice index on each mixing channel, or -1
    Music _music;
};

// Adds Audio's per-frame step to the world (it steps whichever Audio is open).
void registerAudioSystem(World& world);

} // namespace wg
