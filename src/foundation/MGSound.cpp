/*
 * Plays music and effects by clip name, under two switches that init() copies from the preferences
 * into the shared environment state. The creation hook resolves the placed objects to weak audio
 * sources and collects the clip names; playing indexes those lists, so it has to come after. A
 * change of music takes the other music source and starts a routine that moves the volume across.
 * Effects take the ring's sources in turn, while a champion's sound keeps a source that the ring
 * cannot take over.
 */
#include "foundation/MGSound.h"

#include "foundation/Environments.h"
#include "gamedata/player/PlayerPrefEx.h"

#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

#include <algorithm>

bool EffectSource::looping() const {
    // A paused loop still counts as looping, so a short effect does not take its source; a loop
    // that was stopped leaves the source free.
    wg::AudioSource* s = mySource.get();
    return s && s->loop && (s->isPlaying() || s->isPaused());
}

void MGSound::describe(wg::Describe& d) {
    d.refs("_bgmObj", _bgmObj);
    d.refs("_effObj", _effObj);
    d.ref("_bossEffObj", _bossEffObj);
}

void MGSound::awake() {
    if (!claimInstance()) return;
    // An object that is missing keeps its place as an empty entry, so the indexes still match the
    // object list and each use has to test the source.
    for (const auto& o : _bgmObj) _bgmSource.emplace_back(o ? o->getComponent<wg::AudioSource>() : nullptr);
    WG_CHECK(_bgmSource.size() == kBgmSourceCount, "managers/MGSound: the sound manager wants two music sources");
    _effMaxNum = static_cast<std::int32_t>(_effObj.size());
    WG_CHECK(_effMaxNum > 0, "managers/MGSound: the sound manager has no effect sources");
    for (const auto& o : _effObj) _effSource.push_back({o ? o->getComponent<wg::AudioSource>() : nullptr, {}, false});
    if (_bossEffObj) _bossEff.mySource = _bossEffObj->getComponent<wg::AudioSource>();
    if (wg::Audio* audio = wg::Audio::current())
        for (const std::string& name : audio->clips().names()) _audioClipDic.insert(name);
    // Every button of the interface clicks through the effect ring, under the effect switch.
    wg::Button::soundHook = [](const std::string& clip) {
        // instance() would make a new manager when none is registered, so a click asks exists()
        // first.
        if (MGSound::exists()) MGSound::instance().playEff(clip);
    };
}

std::int32_t MGSound::readSwitch(const char* key) {
    if (PlayerPrefEx::hasKey(key)) return PlayerPrefEx::getInt(key);
    PlayerPrefEx::setInt(key, 1);
    return 1;
}

void MGSound::init() {
    Environments::_bgmOn = readSwitch(kBgmOnKey);
    Environments::_effOn = readSwitch(kEffOnKey);
}

const std::string& MGSound::checkedClip(const std::string& name) const {
    if (!_audioClipDic.contains(name)) wg::fail("sound: no clip named \"" + name + "\" in the sound folder");
    return name;
}

void MGSound::playBgm(const std::string& name) {
    if (Environments::_bgmOn == 0) return;
    std::int32_t before = _bgmIdx;
    // The index goes 0, 1, 0, so the source taken here is the one that the change before faded
    // out.
    _bgmIdx = (_bgmIdx + 1) % kBgmSourceCount;
    if (wg::AudioSource* source = _bgmSource[_bgmIdx].get()) {
        source->volume = kBgmStartVolume;
        source->setClip(checkedClip(name));
        source->loop = true;
        source->play();
    }
    startRoutine(crossFade(_bgmIdx, before));
}

// Game time, so that the fade follows the play speed and stands still while paused. The old source keeps looping
// unheard until the next change of music takes it.
wg::Routine MGSound::crossFade(std::int32_t now, std::int32_t before) {
    // The fade takes one second of game time. At v = 0.25 the old source is at 0.375 and the new
    // one at 0.25; the cap at 1 makes the last step end on exactly 0 and 1.
    for (float v = 0; v < 1;) {
        v = std::min(v + wg::Time::delta(), 1.0f);
        if (wg::AudioSource* old = _bgmSource[before].get(); old && !old->clip.empty())
            old->setVolume((1 - v) * kOldBgmShare);
        if (wg::AudioSource* fresh = _bgmSource[now].get()) fresh->setVolume(v);
        co_await wg::nextFrame();
    }
}

void MGSound::stopBgm() {
    if (wg::AudioSource* source = _bgmSource[_bgmIdx].get()) source->stop();
}

EffectSource* MGSound::playEff(const std::string& name, float volume, bool loop) {
    if (Environments::_effOn == 0) return nullptr;
    // A short effect passes over the looping ones; when all loop, it plays nowhere rather than cut one off.
    std::int32_t tries = 0;
    while (!loop && _effSource[_effIdx].looping()) {
        if (++tries == _effMaxNum) return nullptr;
        nextEffect();
    }
    EffectSource& found = _effSource[_effIdx];
    play(found, name, volume, loop);
    nextEffect();
    // The pointer leads into the ring's vector, so growing that vector could invalidate it, and a
    // later effect may take the same source once the ring comes round.
    return &found;
}

void MGSound::PlayChampEff(const std::string& name, float volume) {
    if (Environments::_effOn != 1) return;
    play(_bossEff, name, volume, false);
}

void MGSound::play(EffectSource& source, const std::string& name, float volume, bool loop) {
    // The name and the played flag are recorded even when the audio source is gone; the clip name
    // is then not checked.
    source.myName = name;
    if (wg::AudioSource* s = source.mySource.get()) {
        s->setClip(checkedClip(name));
        s->loop = loop;
        s->volume = volume;
        s->play();
    }
    source.bPlayed = true;
}
