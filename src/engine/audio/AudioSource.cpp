/*
 * Ties a scene component to one voice of the open Audio, held as a VoiceId. Enabling may start the
 * voice; disabling or destroying the source stops it. Audio is looked up afresh at each use, so a
 * source may outlive it: stopping, pausing and queries then do nothing or report silence, while
 * loading a clip fails.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace wg {

AudioSource::~AudioSource() { stop(); }

void AudioSource::describe(Describe& d) {
    d.field("clip", clip, FieldKind::Clip);
    d.field("volume", volume);
    d.field("loop", loop);
    d.field("playOnAwake", playOnAwake);
    d.field("pitch", pitch);
    d.field("mute", mute);
    d.field("music", music);
    d.action("play", [this] { play(); });
    d.action("stop", [this] { stop(); });
}

void AudioSource::onEnable() {
    if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::play() {
    // An inactive source would be stopped again by its object at once; it plays nothing, and says so.
    if (!isActiveAndEnabled()) {
        log().warn("AudioSource on {} is inactive: {} does not play", object().path(), clip);
        return;
    }
    WG_CHECK(!clip.empty(), "AudioSource on " + object().path() + " has no clip to play");
    Audio& audio = Audio::get();
    // Loaded before the old voice is stopped, so a clip that fails to load leaves the current
    // sound playing.
    const AudioClip& loaded = audio.clips().load(clip);
    audio.stop(_voice);
    // A muted source still starts its voice, at volume 0, so setMute(false) brings it in midway.
    _voice = audio.play(loaded, heardVolume(), loop, music ? SoundGroup::Music : SoundGroup::Effects);
}

void AudioSource::stop() {
    if (Audio* audio = Audio::current()) audio->stop(_voice);
    _voice = {};
}

void AudioSource::pause() {
    if (Audio* audio = Audio::current()) audio->setPaused(_voice, true);
}

void AudioSource::unPause() {
    if (Audio* audio = Audio::current()) audio->setPaused(_voice, false);
}

bool AudioSource::isPlaying() const {
    Audio* audio = Audio::current();
    return audio && audio->playing(_voice);
}

bool AudioSource::isPaused() const {
    Audio* audio = Audio::current();
    return audio && audio->paused(_voice);
}

void AudioSource::setClip(const std::string& name) {
    stop();
    // Loading before the assignment keeps the old name when the new one is bad, though the old
    // sound has already stopped.
    Audio::get().clips().load(name);
    clip = name;
}

void AudioSource::setVolume(float v) {
    volume = v;
    // While muted this sends 0; the new volume is kept for when the mute is lifted.
    if (Audio* audio = Audio::current()) audio->setVolume(_voice, heardVolume());
}

void AudioSource::setMute(bool m) {
    mute = m;
    if (Audio* audio = Audio::current()) audio->setVolume(_voice, heardVolume());
}

float AudioSource::time() const {
    Audio* audio = Audio::current();
    return audio ? audio->time(_voice) : 0.0f;
}

} // namespace wg
