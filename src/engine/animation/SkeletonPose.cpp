/*
 * Samples keyed animations into a figure's pose. Bones and slots start from the setup pose and the
 * skins, apply moves them towards an animation's values, and updateWorld chains the local
 * transforms into world ones. Skins must therefore be set before reset, and the world updated
 * after the last apply. A request only notes what is wanted; settle runs the sequence at the next
 * read. Sprites are pointers into the skeleton and skin data, which must outlive the pose.
 */
#include "engine/animation/SkeletonPose.h"

#include <algorithm>
#include <cmath>

namespace wg {

namespace {

constexpr float kHalfTurn = 180, kPoseFullTurn = 360;

// The keys around `time`, and how far between them along the first one's ease.
template <typename Key> void bracket(const std::vector<Key>& keys, float time, size_t& from, size_t& to, float& f) {
    // Needs at least one key, sorted by time. Of several keys at one time the last wins; outside
    // the keys the nearest end's value holds. Keys at 1 and 3 with time 1.5 give f = ease(0.25).
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.t; });
    if (after == keys.begin()) {
        from = to = 0;
        f = 0;
        return;
    }
    from = static_cast<size_t>(after - keys.begin()) - 1;
    if (after == keys.end()) {
        to = from;
        f = 0;
        return;
    }
    to = from + 1;
    float span = keys[to].t - keys[from].t;
    f = span > 0 ? ease(keys[from].ease, (time - keys[from].t) / span) : 1;
}

Vec2 sample(const std::vector<CurveKey>& keys, float time) {
    size_t from, to;
    float f;
    bracket(keys, time, from, to, f);
    return lerp(Vec2{keys[from].x, keys[from].y}, Vec2{keys[to].x, keys[to].y}, f);
}

// Turns the short way round when mixing, so that a crossfade never spins.
float mixAngle(float from, float to, float alpha) {
    if (alpha >= 1) return to;
    // From 350 to 10 at alpha 0.5: -340 + 180 = -160, lifted to 200, less the half turn is 20, so
    // the result is 360, not 180.
    float delta = std::fmod(to - from + kHalfTurn, kPoseFullTurn);
    if (delta < 0) delta += kPoseFullTurn;
    return from + (delta - kHalfTurn) * alpha;
}

} // namespace

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : _data(&data), _skinAttachments(data.slots().size()), _skinColors(data.slots().size()),
      _bones(data.bones().size()), _world(data.bones().size()), _attachments(data.slots().size()),
      _colors(data.slots().size()) {
    setSkins({});
    reset();
    updateWorld();
}

void SkeletonPose::setSkins(std::span<const SkinData* const> skins) {
    auto& slots = _data->slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        _skinAttachments[i] = &slots[i].attachment;
        _skinColors[i] = slots[i].color;
    }
    auto put = [&](const SkinData& skin) {
        for (auto& s : skin.slots) {
            if (s.setsAttachment) _skinAttachments[static_cast<size_t>(s.slot)] = &s.attachment;
            if (s.setsColor) _skinColors[static_cast<size_t>(s.slot)] = s.color;
        }
    };
    const SkinData* fallback = _data->findSkin("default");
    if (fallback) put(*fallback);
    // The default skin is not put again when listed, as that would cover the skins before it.
    for (const SkinData* skin : skins)
        if (skin && skin != fallback) put(*skin);
    // The pose still shows the old skins until it is reset, so even an unchanged request must pose
    // anew.
    _fresh = false;
}

void SkeletonPose::request(const Request& request) {
    _request = request;
    // Going back to the request already posed also cancels one still waiting, since the bones have
    // not moved yet.
    _pending = !(_fresh && request == _posedFrom);
}

void SkeletonPose::settle() {
    reset();
    if (_request.current) {
        if (_request.previous) apply(*_request.previous, _request.previousTime);
        apply(*_request.current, _request.time, _request.alpha);
    }
    updateWorld();
    _posedFrom = _request;
    _fresh = true;
}

void SkeletonPose::reset() {
    _pending = _fresh = false; // posed by hand from here
    auto& bones = _data->bones();
    for (size_t i = 0; i < bones.size(); ++i) _bones[i] = {bones[i].position, bones[i].rotation, bones[i].scale};
    _attachments = _skinAttachments;
    _colors = _skinColors;
}

void SkeletonPose::apply(const AnimationData& animation, float time, float alpha) {
    if (alpha <= 0) return;
    time = std::clamp(time, 0.0f, animation.duration);
    for (auto& timeline : animation.bones) applyBone(timeline, time, alpha);
    for (auto& timeline : animation.slots) applySlot(timeline, time, alpha);
}

void SkeletonPose::applyBone(const BoneTimeline& timeline, float time, float alpha) {
    const BoneData& setup = _data->bones()[static_cast<size_t>(timeline.bone)];
    BonePose& pose = _bones[static_cast<size_t>(timeline.bone)];
    // The target is built from the setup pose, and only the mix starts at the pose there: setup
    // 10, key 20, pose 0 and alpha 0.5 give 15.
    if (!timeline.rotate.empty())
        pose.rotation = mixAngle(pose.rotation, setup.rotation + sample(timeline.rotate, time).x, alpha);
    if (!timeline.translate.empty())
        pose.position = lerp(pose.position, setup.position + sample(timeline.translate, time), alpha);
    if (!timeline.scale.empty()) pose.scale = lerp(pose.scale, setup.scale * sample(timeline.scale, time), alpha);
}

void SkeletonPose::applySlot(const SlotTimeline& timeline, float time, float alpha) {
    size_t slot = static_cast<size_t>(timeline.slot);
    size_t from, to;
    float f;
    auto& keys = timeline.attachment;
    if (!keys.empty() && time >= keys.front().t) { // a sprite holds from its key to the next
        auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, auto& k) { return t < k.t; });
        const std::string* sprite = (after - 1)->sprite;
        // Sprites cannot blend, so the new one shows at any alpha above zero; a null stands for
        // the skin's sprite.
        _attachments[slot] = sprite ? sprite : _skinAttachments[slot];
    }
    if (!timeline.color.empty()) {
        bracket(timeline.color, time, from, to, f);
        Color keyed = _skinColors[slot] * lerp(timeline.color[from].color, timeline.color[to].color, f);
        _colors[slot] = lerp(_colors[slot], keyed, std::min(alpha, 1.0f));
    }
}

void SkeletonPose::updateWorld() {
    auto& bones = _data->bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose& p = _bones[i];
        Affine local = Affine::trs(p.position, p.rotation, p.scale);
        // Parents come before their children, so one pass in order finds the parent's transform
        // already made.
        _world[i] = bones[i].parent < 0 ? local : _world[static_cast<size_t>(bones[i].parent)] * local;
    }
}

} // namespace wg
