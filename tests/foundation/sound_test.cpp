// The sound manager: the effect ring passes over looping sources and gives up rather than cut one off, the two
// switches silence new sounds of their kind, music changes cross-fade between the two sources, and a first
// start stores both switches as on.
#include "foundation/Environments.h"
#include "foundation/MGSound.h"
#include "gamedata/player/PlayerPrefEx.h"

#include "engine/TempFolder.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr int kRing = 4;
constexpr float kFrame = 1.0f / 60;

struct SoundTest : ::testing::Test {
    wg::test::TempFolder folder;
    wg::PrefStore store{folder.path()};
    std::optional<wg::Audio> audio; // before the world, so that the sources stop while it is still open
    std::optional<wg::World> world;
    MGSound* sound = nullptr;

    SoundTest() {
        wg::Time::reset();
        wg::registerEngineComponents();
        PlayerPrefEx::setStore(&store);
        Environments::_bgmOn = Environments::_effOn = 1;
        audio.emplace(WG_TEST_BAKED_DIR, wg::Audio::Options{.device = false});
        world.emplace();
        wg::Object& root = world->createObject("MGSound", nullptr, false);
        auto& s = root.addComponent<MGSound>();
        for (const char* name : {"Bgm0", "Bgm1"}) source(root, name, true, s._bgmObj);
        for (int i = 0; i < kRing; ++i) source(root, "Eff" + std::to_string(i), false, s._effObj);
        root.setActive(true);
        sound = &s;
    }
    ~SoundTest() override {
        world.reset();
        PlayerPrefEx::setStore(nullptr);
    }
    void source(wg::Object& root, const std::string& name, bool music, wg::RefList<wg::Object>& list) {
        wg::Object& o = world->createObject(name, &root);
        auto& src = o.addComponent<wg::AudioSource>();
        src.playOnAwake = false;
        src.music = music;
        list.append().resolve(&o);
    }
    int indexOf(const EffectSource* s) const { return s ? static_cast<int>(s - sound->_effSource.data()) : -1; }
};

TEST_F(SoundTest, ShortEffectsPassOverLoopingSourcesAndFindNoneWhenAllLoop) {
    EffectSource* worker = sound->playEff("fx_click_02", 0, true);
    ASSERT_EQ(indexOf(worker), 0);
    EXPECT_EQ(worker->myName, "fx_click_02");
    EXPECT_TRUE(worker->bPlayed);
    // A burst of short effects goes round the ring without touching the looping source.
    for (int i = 0; i < 7; ++i) EXPECT_NE(indexOf(sound->playEff("fx_click_02")), 0) << i;
    EXPECT_TRUE(worker->mySource->isPlaying());

    // A looping request takes the next source whatever it plays; once all of them loop, a short effect plays
    // nowhere rather than cut one off.
    for (int i = 0; i < kRing; ++i) sound->playEff("fx_click_02", 0, true);
    EXPECT_EQ(sound->playEff("fx_click_02"), nullptr);
    for (const EffectSource& s : sound->_effSource) EXPECT_TRUE(s.looping());
}

TEST_F(SoundTest, TheSwitchesSilenceNewSoundsOfTheirKind) {
    Environments::_effOn = 0;
    EXPECT_EQ(sound->playEff("fx_click_02"), nullptr);
    Environments::_bgmOn = 0;
    sound->playBgm("BGM_Lobby");
    EXPECT_EQ(sound->_bgmIdx, 0) << "music off changes nothing, not even the source index";
    EXPECT_FALSE(sound->_bgmSource[1]->isPlaying());
}

TEST_F(SoundTest, ChangingTheMusicCrossFadesToTheOtherSource) {
    sound->playBgm("BGM_Lobby");
    EXPECT_EQ(sound->_bgmIdx, 1);
    wg::AudioSource& first = *sound->_bgmSource[1];
    EXPECT_TRUE(first.isPlaying());
    EXPECT_LT(first.volume, 0.1f) << "the fade starts at once, below the start volume";
    for (int i = 0; i < 70; ++i) world->frame(kFrame);
    EXPECT_FLOAT_EQ(first.volume, 1);

    sound->playBgm("BGM_Town");
    EXPECT_EQ(sound->_bgmIdx, 0);
    for (int i = 0; i < 70; ++i) world->frame(kFrame);
    EXPECT_FLOAT_EQ(first.volume, 0) << "the first music fades out";
    EXPECT_TRUE(first.isPlaying()) << "and loops on unheard until the next change takes its source";
    EXPECT_EQ(sound->_bgmSource[0]->clip, "BGM_Town");
}

TEST_F(SoundTest, AFirstStartStoresBothSwitchesOnAndALaterOneReadsThem) {
    sound->init();
    EXPECT_EQ(store.getInt("BgmOn", -1), 1);
    EXPECT_EQ(store.getInt("EffOn", -1), 1);
    PlayerPrefEx::setInt("EffOn", 0);
    sound->init();
    EXPECT_EQ(Environments::_effOn, 0);
    EXPECT_EQ(Environments::_bgmOn, 1);
}

TEST_F(SoundTest, AClipThatTheFolderLacksIsAnErrorOfTheCaller) {
    EXPECT_THROW(sound->playEff("no_such_clip"), wg::EngineError);
}

} // namespace
