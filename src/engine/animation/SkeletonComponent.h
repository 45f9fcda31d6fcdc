#pragma once
// What a skeleton figure does wherever it is drawn: it plays one animation at a time (crossfading from the last),
// fires the animation's named events exactly once each time its key time is passed, also when one frame covers
// several loops, wears a combination of skins and is tinted. SkeletonAnimation (the world) and SkeletonGraphic (the
// interface) add only where it is drawn.
#include "engine/animation/SkeletonPose.h"
#include "engine/core/Event.h"
#include "engine/render/Draw.h"
#include "engine/scene/Alpha.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace wg {

class SkeletonComponent : public Component, public IAlpha, public IColor {
public:
    // Template fields.
    std::string skeleton;  // content/skeletons/<name>.json
    std::string animation; // played when it wakes; empty: the setup pose
    bool loop = true;
    std::string skin; // "gold" or several: "knight+royal-cape"
    float timeScale = 1;
    Color tint; // the `color` field
    float scale = 1;
    bool flipX = false;
    int order = 0;
    float mix = 0.1f; // seconds of crossfade from one animation to the next

    void describe(Describe& d) override;

    // Starts `name` from its beginning (also when it is the one playing). Fails on an unknown name.
    void play(const std::string& name, bool loop = true);
    // Plays `name` once, then goes back to the looping animation it interrupted.
    void playOnce(const std::string& name);
    void setSkeleton(const std::string& name);
    void setSkin(const std::string& skins);
    void setTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }
    float duration(const std::string& name) const; // 0 when there is no such animation
    const std::string& currentAnimation() const;   // empty when none plays
    float animationTime() const { return _time; }  // seconds into the current pass
    // A single play has reached its end; a looping one has ended at least one pass.
    bool isComplete() const { return _complete; }
    bool hasAnimation(const std::string& name) const;

    Color color() const override { return tint; }
    void setColor(Color color) override { tint = color; }
    float alpha() const override { return tint.a; }
    void setAlpha(float alpha) override { tint.a = alpha; }

    Event<const std::string&> onEvent;    // an animation's named event
    Event<const std::string&> onComplete; // the animation's name, at the end of a single play or of each loop

    // The animation pass: moves on by `seconds` of game time (times its own scale) and asks for the new pose.
    void advance(float seconds);
    const SkeletonPose* pose() const { return _pose.get(); }
    // A bone's transform in skeleton space; fails on an unknown bone.
    const Affine& boneTransform(const std::string& bone) const;

protected:
    void awake() override;
    // Draws every slot's sprite, back to front, through `toCanvas` (skeleton space to canvas pixels).
    void drawSlots(DrawList& list, const Affine& toCanvas, Color tint) const;
    // Skeleton space to the component's own space: its scale and its mirror.
    Affine figureScale(float unitsPerPixel) const;

private:
    void ensureLoaded();
    void updatePose();
    bool fireEvents(float from, float to, uint64_t serial);

    const SkeletonData* _data = nullptr;
    std::unique_ptr<SkeletonPose> _pose;
    std::vector<const SkinData*> _skins;
    const AnimationData* _current = nullptr;
    const AnimationData* _previous = nullptr; // the one being faded out
    float _time = 0, _previousTime = 0, _mixTime = 0, _mixLength = 0;
    bool _previousLoops = false;
    bool _atPassStart = true; // events at the very start of a pass are still to fire
    bool _complete = false;
    std::string _returnTo; // the looping animation that a single play gives way to
    uint64_t _serial = 0;  // counts plays, so that a listener that starts another stops the old one's events
    mutable std::vector<const std::string*> _spriteNames; // what each slot's frame below was found for
    mutable std::vector<const SpriteFrame*> _frames;
};

} // namespace wg
