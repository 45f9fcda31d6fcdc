// Sound: clips by name, sources that last as long as their clips on the frame clock, and the same books with and
// without a mixer device.
#include "engine/TempFolder.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioCrowd.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace wg {
namespace {

// Writes two short WAV clips to a temporary folder and checks how sounds played from them behave
// as the world steps through frames. An AudioSource or a direct call to Audio starts a voice; the
// frames move its time on, and the tests read back whether it plays, its time, its channel and the
// volume heard. The AudioSourceTest cases run once with a mixer device and once without, and must
// give the same answers except for channels. Audio, Time and the driver variable are shared by the
// process, so the tests set them up and put them back.
constexpr float kFrame = 0.1f;
// The clips last 5 and 10 frames. The tests look at least one frame before or after a clip's end,
// not on it, so rounding cannot decide the result.
constexpr float kBeepSeconds = 0.5f;
constexpr float kToneSeconds = 1.0f;

// WAV numbers are little-endian, so the low byte goes first whatever the machine's own order:
// 44100 is written by put32 as 44 AC 00 00 in hex.
void put16(std::ofstream& out, uint16_t v) { out.put(char(v & 0xFF)).put(char(v >> 8)); }
void put32(std::ofstream& out, uint32_t v) { put16(out, uint16_t(v & 0xFFFF)), put16(out, uint16_t(v >> 16)); }

// A 16-bit PCM WAV of a quiet square wave, with an extra block before the samples as some writers leave.
void writeWav(const std::filesystem::path& file, float seconds, uint32_t rate = 44100, uint16_t channels = 2) {
    std::filesystem::create_directories(file.parent_path());
    const uint32_t frames = static_cast<uint32_t>(seconds * float(rate));
    // One block holds a 16-bit sample for every channel: 4 bytes in stereo, 2 in mono. Half a
    // second at 44100 in stereo is 22050 blocks, or 88200 bytes.
    const uint16_t block = uint16_t(channels * 2);
    const uint32_t dataBytes = frames * block;
    std::ofstream out(file, std::ios::binary);
    // The RIFF size leaves out its own 8-byte header. It counts 4 for WAVE, 24 for the format
    // chunk and 8 for the data header, which make 36, then 12 for the LIST chunk and the samples.
    out.write("RIFF", 4), put32(out, 36 + 12 + dataBytes), out.write("WAVE", 4);
    out.write("fmt ", 4), put32(out, 16), put16(out, 1), put16(out, channels), put32(out, rate);
    put32(out, rate * block), put16(out, block), put16(out, 16);
    // With this chunk the samples begin at byte 56 and not at the usual 44, so a reader has to
    // walk the chunks to find "data".
    out.write("LIST", 4), put32(out, 4), out.write("INFO", 4);
    out.write("data", 4), put32(out, dataBytes);
    // The sign flips every 50 samples counted over all channels. A stereo pair can straddle no
    // flip, as 50 is even, so left and right stay equal.
    for (uint32_t i = 0; i < frames * channels; ++i) put16(out, uint16_t((i / 50) % 2 ? 2000 : -2000));
}

// The two clips differ in rate and channel count, so a length worked out from fixed values for
// either would be wrong for one of them.
void writeTestClips(const std::filesystem::path& baked) {
    writeWav(baked / "sound" / "beep.wav", kBeepSeconds);
    writeWav(baked / "sound" / "tone.wav", kToneSeconds, 22050, 1);
}

void runFrames(World& world, float seconds) {
    // Stopping half a frame short keeps the count right although t gathers rounding: for 0.3 s the
    // limit is 0.25, and t at 0, 0.1 and 0.2 gives exactly three frames.
    for (float t = 0; t < seconds - kFrame / 2; t += kFrame) world.frame(kFrame);
}

// ---- the clip library, with no device ----

TEST(AudioClips, ReadsLengthsFromTheFilesAndNamesWhatIsMissing) {
    test::TempFolder baked;
    writeTestClips(baked.path());
    AudioClips clips(baked.path());
    EXPECT_TRUE(clips.exists("beep"));
    EXPECT_FALSE(clips.exists("nope"));
    // As a path this would lead back to the real beep.wav, but a clip name may not step out of its
    // folder; load refuses it as well.
    EXPECT_FALSE(clips.exists("../sound/beep"));
    EXPECT_EQ(clips.names(), (std::vector<std::string>{"beep", "tone"}));
    EXPECT_NEAR(clips.load("beep").duration(), kBeepSeconds, 1e-4);
    EXPECT_NEAR(clips.duration("tone"), kToneSeconds, 1e-4);
    // Loading twice gives the same object, so a clip is kept after its first use.
    EXPECT_EQ(&clips.load("beep"), &clips.load("beep"));
    EXPECT_EQ(clips.load("beep").chunk(), nullptr);

    try {
        clips.load("nope");
        FAIL() << "a missing clip loaded";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("\"nope\""), std::string::npos) << e.what();
    }
    EXPECT_THROW(clips.load("../sound/beep"), EngineError);
    // The file exists under a valid name, so this failure comes from its content and not from the
    // lookup.
    std::ofstream(baked / "sound" / "broken.wav") << "not a wav at all";
    EXPECT_THROW(clips.load("broken"), EngineError);
}

// ---- sources, through the mixer on the dummy driver and with no device at all ----

class AudioSourceTest : public ::testing::TestWithParam<bool> {
protected:
    AudioSourceTest() {
        // The final 0 leaves a value that is already set alone, so a driver chosen from outside
        // still counts.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Time::reset();
        writeTestClips(baked.path());
        audio.emplace(baked.path(), Audio::Options{.device = GetParam()});
        registerAudioSystem(world);
    }
    // A test may leave the time scale at 0, and Time outlives the fixture.
    ~AudioSourceTest() override { Time::reset(); }

    // Starts a source in one of two ways. A new object is created inactive, gets its clip and
    // loop, and then plays as it wakes. An object passed in is expected to be active already, so
    // the component wakes before its clip is set and has to be played by hand.
    AudioSource& source(const std::string& clip, bool loop = false, Object* on = nullptr) {
        Object& o = on ? *on : world.createObject("Speaker", nullptr, false);
        auto& s = o.addComponent<AudioSource>();
        s.clip = clip;
        s.loop = loop;
        if (on)
            s.play(); // it woke with no clip
        else
            o.setActive(true); // plays on awake
        return s;
    }

    // Members are destroyed in reverse order, so the folder with the clips outlasts both the audio
    // and the world.
    test::TempFolder baked;
    std::optional<Audio> audio; // before the world, so that sources stop while it is still open
    World world;
};

TEST_P(AudioSourceTest, PlaysForItsClipsLengthOnTheUnscaledClock) {
    EXPECT_EQ(audio->silent(), !GetParam());
    Time::setTimeScale(0); // a paused play speed leaves sounds playing
    AudioSource& s = source("beep");
    EXPECT_TRUE(s.isPlaying());
    // Only the run with a device has channels to hand out; the time and the books below are the
    // same in both.
    if (GetParam()) {
        EXPECT_GE(audio->channel(s.voice()), 0);
    }
    runFrames(world, 0.3f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.3f, 1e-4);
    runFrames(world, 0.3f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio->voiceCount(), 0u);
    EXPECT_EQ(audio->channel(s.voice()), -1); // its channel went back
}

TEST_P(AudioSourceTest, LoopKeepsPlayingAndPauseFreezesItsTime) {
    AudioSource& looped = source("beep", true);
    runFrames(world, 1.2f);
    EXPECT_TRUE(looped.isPlaying());
    // 1.2 s is two whole passes of 0.5 s and 0.2 s of the third: time is counted within the pass.
    EXPECT_NEAR(looped.time(), 0.2f, 1e-4);

    AudioSource& once = source("beep");
    runFrames(world, 0.2f);
    once.pause();
    runFrames(world, 1.0f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(once.isPaused());
    EXPECT_NEAR(once.time(), 0.2f, 1e-4);
    once.unPause();
    // Played time is now 0.4 s, still short of 0.5. If the paused second had counted, the beep
    // would have been over.
    runFrames(world, 0.2f);
    EXPECT_TRUE(once.isPlaying());
    runFrames(world, 0.2f);
    EXPECT_FALSE(once.isPlaying());

    once.play();
    // Pausing the effects as a whole shows on the source as paused, without a call to the source
    // itself. Lifting it resumes at once, with no frame between.
    audio->setEffectsPaused(true);
    runFrames(world, 1.0f);
    EXPECT_TRUE(once.isPaused());
    audio->setEffectsPaused(false);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_NEAR(once.time(), 0.0f, 1e-4);
}

TEST_P(AudioSourceTest, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
    AudioSource& first = source("beep", true);
    AudioSource& second = source("tone", false, &first.object()); // two sources on one object
    Object& o = first.object();
    EXPECT_TRUE(first.isPlaying() && second.isPlaying());
    o.setActive(false);
    EXPECT_FALSE(first.isPlaying() || second.isPlaying());
    EXPECT_EQ(audio->voiceCount(), 0u);
    o.setActive(true); // plays on awake again
    EXPECT_TRUE(first.isPlaying() && second.isPlaying());
    o.destroy();
    // The destruction is looked at after a frame, unlike deactivating above, which silences both
    // sources at once.
    world.frame(kFrame);
    EXPECT_EQ(audio->voiceCount(), 0u);
}

TEST_P(AudioSourceTest, VolumeMuteAndSwitchesApplyToThePlayingVoice) {
    AudioSource& s = source("tone", true);
    s.setVolume(0.25f);
    // A single voice has a crowd gain of 1, so the volume heard is the source's own.
    EXPECT_FLOAT_EQ(audio->heardVolume(s.voice()), 0.25f);
    s.setMute(true);
    EXPECT_FLOAT_EQ(audio->heardVolume(s.voice()), 0.0f);
    s.setMute(false);
    audio->setEffectsOn(false);
    EXPECT_FLOAT_EQ(audio->heardVolume(s.voice()), 0.0f);
    EXPECT_TRUE(s.isPlaying()); // silenced, not stopped
    audio->setEffectsOn(true);
    EXPECT_FLOAT_EQ(audio->heardVolume(s.voice()), 0.25f);

    AudioSource& tune = source("tone", true);
    tune.music = true;
    // The source already began as an effect when it woke. Playing again after setting the flag
    // starts a voice in the music group, which the music switch then silences while the effect
    // keeps its 0.25.
    tune.play();
    audio->setMusicOn(false);
    EXPECT_FLOAT_EQ(audio->heardVolume(tune.voice()), 0.0f);
    EXPECT_FLOAT_EQ(audio->heardVolume(s.voice()), 0.25f);
}

TEST_P(AudioSourceTest, MissingClipsAreClearErrors) {
    AudioSource& s = source("");
    EXPECT_FALSE(s.isPlaying());
    // setClip looks the name up at once, whereas writing the clip field directly is only found out
    // when play is called.
    EXPECT_THROW(s.setClip("nope"), EngineError);
    EXPECT_THROW(s.play(), EngineError); // no clip at all
    s.clip = "nope";
    EXPECT_THROW(s.play(), EngineError);
    EXPECT_THROW(audio->play("nope"), EngineError);
    EXPECT_THROW(audio->playMusic("nope"), EngineError);
    // The failed calls must leave the source usable: a valid clip plays afterwards.
    s.setClip("beep");
    s.play();
    EXPECT_TRUE(s.isPlaying());
}

TEST_P(AudioSourceTest, MusicStreamsOnItsOwnPath) {
    audio->playMusic("tone", 0.5f, false);
    EXPECT_TRUE(audio->musicPlaying());
    EXPECT_EQ(audio->musicName(), "tone");
    runFrames(world, 0.5f);
    EXPECT_NEAR(audio->musicTime(), 0.5f, 1e-4);
    // 1.1 s in all passes the 1 s clip, which was started without looping; the name is cleared
    // along with it.
    runFrames(world, 0.6f);
    EXPECT_FALSE(audio->musicPlaying());
    EXPECT_EQ(audio->musicName(), "");

    audio->playMusic("beep");
    // Music loops unless told otherwise: 2 s is four times the length of the beep.
    runFrames(world, 2.0f);
    EXPECT_TRUE(audio->musicPlaying());
    audio->stopMusic();
    EXPECT_FALSE(audio->musicPlaying());
}

TEST_P(AudioSourceTest, ACrowdOfEffectsIsCappedPerClipAndTurnedDownTogether) {
    const int cap = AudioCrowd::kMaxVoicesOfOneClip;
    std::vector<VoiceId> beeps;
    // Two more than the cap, so that the last voices started are known to go unheard.
    for (int i = 0; i < cap + 2; ++i) {
        beeps.push_back(audio->play("beep"));
        // The same clip again in the same instant would only make the first one louder.
        EXPECT_FLOAT_EQ(audio->heardVolume(audio->play("beep")), 0.0f) << i;
        // Half a frame lets the next beep sound. All of the beeps must still be playing after the
        // loop, so (cap + 2) x 0.05 s has to stay below their 0.5 s; a higher cap needs a shorter
        // step or a longer clip.
        world.frame(kFrame / 2);
    }
    for (int i = 0; i < cap + 2; ++i) {
        EXPECT_TRUE(audio->playing(beeps[i])) << i; // the books go on for every one
        // The first voices up to the cap are heard. The doubles started in the same instant were
        // unheard and did not use up places.
        EXPECT_EQ(audio->heardVolume(beeps[i]) > 0, i < cap) << i;
    }
    EXPECT_EQ(audio->channel(beeps[cap]), -1);
    EXPECT_NEAR(audio->heardVolume(beeps[0]), AudioCrowd::gain(cap), 0.01f);

    // Other clips still sound, and each one that joins turns the whole crowd down.
    VoiceId tone = audio->play("tone", 0.5f);
    EXPECT_NEAR(audio->heardVolume(tone), 0.5f * AudioCrowd::gain(cap + 1), 0.01f);
    EXPECT_NEAR(audio->heardVolume(beeps[0]), AudioCrowd::gain(cap + 1), 0.01f);
    VoiceId music = audio->play(audio->clips().load("tone"), 1, true, SoundGroup::Music);
    EXPECT_NEAR(audio->heardVolume(music), 1.0f, 0.01f); // music is not part of the crowd, nor a voice at 0
    world.frame(kFrame);                                 // past the gap, so that another tone may sound
    // A voice at volume 0 does not count toward the crowd, so the tone keeps its level. Raising
    // the volume later makes it count, and the gain moves from cap + 1 to cap + 2 voices.
    VoiceId ready = audio->play("tone", 0, true);
    EXPECT_NEAR(audio->heardVolume(tone), 0.5f * AudioCrowd::gain(cap + 1), 0.01f);
    audio->setVolume(ready, 1);
    EXPECT_NEAR(audio->heardVolume(tone), 0.5f * AudioCrowd::gain(cap + 2), 0.01f);
    audio->stop(ready);

    // The tone is about 0.6 s into its 1 s by then, so it outlasts the beeps. The looping music
    // still plays but does not count.
    runFrames(world, kBeepSeconds); // the beeps end: the tone is alone again, at its own volume
    EXPECT_NEAR(audio->heardVolume(tone), 0.5f, 0.01f);
    EXPECT_GT(audio->heardVolume(audio->play("beep")), 0.0f);
}

TEST(AudioCrowd, GainKeepsTheSummedPowerOfACrowdLevel) {
    const int full = AudioCrowd::kVoicesAtFullVolume;
    // An empty crowd has to give 1 as well, without dividing by zero.
    for (int n : {0, 1, full}) EXPECT_FLOAT_EQ(AudioCrowd::gain(n), 1.0f) << n;
    for (int n : {full + 1, 2 * full, 12, 50}) {
        float g = AudioCrowd::gain(n);
        EXPECT_LT(g, AudioCrowd::gain(n - 1)) << n;
        // Power goes with the square of the gain, so n voices at gain g add up to n x g x g, held
        // at the full count: twice as many voices give a gain of about 0.707. The fixed 12 and 50
        // assume that the full count is below 12.
        EXPECT_NEAR(n * g * g, full, 1e-3) << n;
    }
}

// The parameter is the device option, and the names make a failing case show which of the two runs
// it came from.
INSTANTIATE_TEST_SUITE_P(DeviceAndSilent, AudioSourceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Mixer" : "NoDevice"; });

// ---- the mixer's own limits ----

TEST(Audio, AddsChannelsUpToItsCapThenPlaysUnheard) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Time::reset();
    test::TempFolder baked;
    writeTestClips(baked.path());
    // Starting with two channels and allowing four makes the mixer grow while the voices below are
    // started, then stop growing.
    Audio audio(baked.path(), {.mixChannels = 2, .maxMixChannels = 4});
    ASSERT_FALSE(audio.silent());
    // Music voices, which no per-clip cap holds back.
    auto beep = [&] { return audio.play(audio.clips().load("beep"), 1, false, SoundGroup::Music); };
    std::vector<VoiceId> voices;
    for (int i = 0; i < 6; ++i) voices.push_back(beep());
    EXPECT_EQ(audio.channelCount(), 4);
    EXPECT_GE(audio.channel(voices[3]), 0);
    EXPECT_EQ(audio.channel(voices[5]), -1);
    EXPECT_TRUE(audio.playing(voices[5])); // its books go on all the same
    audio.stop(voices[0]);
    // The channel freed by the stop goes to the new voice, although two older voices are still
    // playing unheard.
    EXPECT_GE(audio.channel(beep()), 0);
}

TEST(Audio, RunsSilentWhenTheDeviceCannotOpen) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // The text is copied because a later setenv may invalidate the pointer from getenv. Afterwards
    // the pointer only tells whether the variable was set at all.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Time::reset();
    test::TempFolder baked;
    writeTestClips(baked.path());
    {
        // The inner scope destroys the world and then the audio before the checks below, which
        // expect no current instance.
        Audio audio(baked.path());
        EXPECT_TRUE(audio.silent());
        // The first instance holds the place even though it runs silent with no device.
        EXPECT_THROW(Audio(baked.path()), EngineError); // one mixer per process
        World world;
        registerAudioSystem(world);
        auto& s = world.createObject("Speaker").addComponent<AudioSource>();
        s.setClip("beep");
        s.play();
        runFrames(world, 0.4f);
        EXPECT_TRUE(s.isPlaying());
        runFrames(world, 0.2f);
        EXPECT_FALSE(s.isPlaying());
    }
    EXPECT_EQ(Audio::current(), nullptr);
    EXPECT_THROW(Audio::get(), EngineError);
    // Restoring matters to the other tests: they call setenv without overwriting, so a bad driver
    // left here would make the later mixer tests run silent.
    before ? setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
    Time::reset();
}

} // namespace
} // namespace wg
