#pragma once
// The persistent sound manager: music on two sources that cross-fade when the music changes, short effects on a
// ring of effect sources, and one more source for the champions' sounds. The music and effect switches, kept in
// the preferences, silence new sounds of their kind. Clips are named by their file in the sound folder.
#include "foundation/PersistentManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

// One source of the effect ring, with the clip it was last given.
struct EffectSource {
    wg::Weak<wg::AudioSource> mySource;
    std::string myName;
    bool bPlayed = false;
    bool looping() const;
};

class MGSound final : public PersistentManager<MGSound> {
public:
    static constexpr const char* kInstanceTemplate = "managers/MGSound";
    static constexpr float kBgmStartVolume = 0.6f;
    static constexpr float kOldBgmShare = 0.5f; // the old music fades from half volume
    static constexpr int kBgmSourceCount = 2;
    static constexpr const char* kBgmOnKey = "BgmOn";
    static constexpr const char* kEffOnKey = "EffOn";

    static MGSound& Instance() { return instance(); }
    void describe(wg::Describe& d) override;

    // Reads the two switches; a first start stores both as on.
    void init();
    void playBgm(const std::string& name);
    void stopBgm();
    // The source that plays the effect; none while effects are off, or when a short effect finds every source of
    // the ring looping.
    EffectSource* playEff(const std::string& name, float volume = 1, bool loop = false);
    void PlayChampEff(const std::string& name, float volume = 1);

    bool hasClip(const std::string& name) const { return _audioClipDic.contains(name); }

    wg::RefList<wg::Object> _bgmObj;
    wg::RefList<wg::Object> _effObj;
    wg::Ref<wg::Object> _bossEffObj;
    std::unordered_set<std::string> _audioClipDic; // every clip of the sound folder
    std::vector<wg::Weak<wg::AudioSource>> _bgmSource;
    std::vector<EffectSource> _effSource;
    EffectSource _bossEff;
    std::int32_t _bgmIdx = 0;
    std::int32_t _effIdx = 0;
    std::int32_t _effMaxNum = 0;

protected:
    void awake() override;

private:
    static std::int32_t readSwitch(const char* key);
    void play(EffectSource& source, const std::string& name, float volume, bool loop);
    const std::string& checkedClip(const std::string& name) const;
    wg::Routine crossFade(std::int32_t now, std::int32_t before);
    void nextEffect() { _effIdx = (_effIdx + 1) % _effMaxNum; }
};
