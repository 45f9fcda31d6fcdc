#pragma once
// A component that plays one clip at a time on the open Audio; an object may carry several. It stops when its object
// is deactivated or destroyed. A source that plays on awake starts each time its object becomes active.
#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

#include <string>

namespace wg {

class AudioSource final : public Component {
public:
    ~AudioSource() override;

    // Fields, as templates set them. Changing `volume` or `mute` here takes effect at the next play; the setters
    // apply at once.
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    float pitch = 1; // kept for whoever reads it; the mixer plays every clip at its own pitch
    bool mute = false;
    bool music = false; // under the music switch instead of the effects switch

    void describe(Describe& d) override;

    void play(); // from the start; fails when the clip is missing or no Audio is open
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const; // false while paused, and once a clip that does not loop has played its length
    bool isPaused() const;
    void setClip(const std::string& name); // stops, and loads the clip at once so that a bad name fails here
    void setVolume(float v);
    void setMute(bool m);
    float time() const; // seconds into the clip
    VoiceId voice() const { return _voice; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float heardVolume() const { return mute ? 0.0f : volume; }
    VoiceId _voice;
};

} // namespace wg
