#pragma once
// One figure's pose of a shared skeleton: each bone's local and world transform and each slot's sprite and colour,
// set from the setup pose and the skins, then from an animation sampled at a time, or from two mixed for a
// crossfade. Sampling allocates nothing. A figure asks for its pose lazily: it is made when first read, so a
// figure that nobody draws or asks pays no posing, and not made again while what it is made from stays the same.
#include "engine/animation/SkeletonData.h"
#include "engine/scene/Object.h"

#include <span>
#include <string>
#include <vector>

namespace wg {

struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

class SkeletonPose {
public:
    // What a requested pose is made from: `current` at `time`, over `previous` at `previousTime`, mixed by
    // `alpha` (no current: the setup pose).
    struct Request {
        const AnimationData* current = nullptr;
        float time = 0;
        const AnimationData* previous = nullptr;
        float previousTime = 0, alpha = 1;
        bool operator==(const Request&) const = default;
    };

    explicit SkeletonPose(const SkeletonData& data);

    // The skins in order (later ones win where two set the same slot); "default" always comes first, if it exists.
    void setSkins(std::span<const SkinData* const> skins);
    // Bones to their setup pose, slots to their skinned sprite and colour.
    void reset();
    // Poses from `animation` at `time` seconds (clamped to it); an `alpha` below 1 moves only that far from the
    // pose that is there (a crossfade).
    void apply(const AnimationData& animation, float time, float alpha = 1);
    // The bones' world transforms, in skeleton space (canvas pixels at game size).
    void updateWorld();
    // Reset, apply and update as `request` says, when the pose is next read.
    void request(const Request& request);

    const SkeletonData& data() const { return *_data; }
    const BonePose& bone(int index) const { return settled()._bones[static_cast<size_t>(index)]; }
    const Affine& boneWorld(int index) const { return settled()._world[static_cast<size_t>(index)]; }
    // The sprite a slot shows now; empty when it shows nothing.
    const std::string& attachment(int slot) const { return *settled()._attachments[static_cast<size_t>(slot)]; }
    Color slotColor(int slot) const { return settled()._colors[static_cast<size_t>(slot)]; }

private:
    const SkeletonPose& settled() const {
        if (_pending) const_cast<SkeletonPose*>(this)->settle(); // making the asked-for pose is no change to it
        return *this;
    }
    void settle();

    void applyBone(const BoneTimeline& timeline, float time, float alpha);
    void applySlot(const SlotTimeline& timeline, float time, float alpha);

    const SkeletonData* _data;
    std::vector<const std::string*> _skinAttachments; // per slot, after the skins
    std::vector<Color> _skinColors;
    std::vector<BonePose> _bones;
    std::vector<Affine> _world;
    std::vector<const std::string*> _attachments;
    std::vector<Color> _colors;
    Request _request, _posedFrom;
    bool _pending = false; // a request not yet posed
    bool _fresh = false;   // the bones and slots are `_posedFrom`'s, with the skins of now
};

} // namespace wg
