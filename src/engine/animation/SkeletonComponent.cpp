/*
 * Keeps the clock of the playing animation and of the one fading out, fires events along the way
 * and hands both times to the pose. play sets up that state and advance moves it, calling
 * listeners that may themselves call play; the _serial counter tells advance that this happened.
 * The skeleton is loaded on first need, and drawSlots reads the finished pose without changing the
 * clock.
 */
#include "engine/animation/SkeletonComponent.h"

#include "engine/core/Check.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace wg {

namespace {
constexpr int kMaxPassesPerStep = 10000; // a frame longer than this many loops drops the rest
// currentAnimation returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNone;
} // namespace

void SkeletonComponent::describe(Describe& d) {
    d.field("skeleton", skeleton, FieldKind::Skeleton);
    d.field("animation", animation);
    d.field("loop", loop);
    d.field("skin", skin);
    d.field("timeScale", timeScale);
    d.field("color", tint);
    d.field("scale", scale);
    d.field("flipX", flipX);
    d.field("order", order);
    d.field("mix", mix);
    d.action("play", [this](const ActionArg& name) { play(actionText(name), true); });
    d.action("playOnce", [this](const ActionArg& name) { playOnce(actionText(name)); });
}

void SkeletonComponent::playOnce(const std::string& name) {
    // Read before play, which overwrites `animation` and `loop`; _returnTo is set after it,
    // because play clears that.
    std::string back = _current && loop ? currentAnimation() : animation;
    play(name, false);
    _returnTo = back == name ? std::string{} : back;
}

void SkeletonComponent::awake() {
    if (skeleton.empty()) return;
    ensureLoaded();
    // An animation started before waking is kept.
    if (!animation.empty() && !_current) play(animation, loop);
}

void SkeletonComponent::ensureLoaded() {
    if (_data || skeleton.empty()) return;
    _data = &SkeletonData::get(skeleton);
    _pose = std::make_unique<SkeletonPose>(*_data);
    // These point into the former skeleton and must go before setSkin asks for a pose. Nothing
    // plays on the new skeleton until the next play.
    _current = _previous = nullptr;
    setSkin(skin);
}

void SkeletonComponent::setSkeleton(const std::string& name) {
    if (name == skeleton && _data) return;
    skeleton = name;
    _data = nullptr;
    _pose.reset();
    ensureLoaded();
}

void SkeletonComponent::setSkin(const std::string& skins) {
    skin = skins;
    // Without a skeleton the text is just remembered; ensureLoaded applies it later.
    if (!_data) return;
    _skins.clear();
    // For "knight+royal-cape", `plus` is 6 and then 17, the length; start becomes 18 and the loop
    // ends. Empty names between or after plus signs are skipped.
    for (size_t start = 0; start <= skins.size();) {
        size_t plus = std::min(skins.find('+', start), skins.size());
        std::string name = skins.substr(start, plus - start);
        if (!name.empty()) {
            const SkinData* found = _data->findSkin(name);
            WG_CHECK(found, "skeleton '" + skeleton + "' has no skin '" + name + "'");
            _skins.push_back(found);
        }
        start = plus + 1;
    }
    _pose->setSkins(_skins);
    updatePose();
}

void SkeletonComponent::play(const std::string& name, bool loops) {
    _returnTo.clear();
    ensureLoaded();
    WG_CHECK(_data, "play '" + name + "': the component has no skeleton");
    const AnimationData* next = _data->findAnimation(name);
    WG_CHECK(next, "skeleton '" + skeleton + "' has no animation '" + name + "'");
    // `loop` still belongs to the old animation here, so it is saved before being overwritten
    // below. A play during a fade drops the animation that was already fading out.
    if (_current && mix > 0) {
        _previous = _current;
        _previousTime = _time;
        _previousLoops = loop;
        _mixTime = 0;
        _mixLength = mix;
    } else {
        _previous = nullptr;
    }
    _current = next;
    animation = name;
    loop = loops;
    _time = 0;
    _atPassStart = true;
    _complete = false;
    // Counts a restart of the same animation too, so that advance abandons the older run.
    ++_serial;
    updatePose();
}

float SkeletonComponent::duration(const std::string& name) const {
    // Answers before the figure has loaded, by fetching the skeleton through the cache, while
    // hasAnimation says false until then.
    const SkeletonData* data = _data ? _data : skeleton.empty() ? nullptr : &SkeletonData::get(skeleton);
    const AnimationData* a = data ? data->findAnimation(name) : nullptr;
    return a ? a->duration : 0;
}

bool SkeletonComponent::hasAnimation(const std::string& name) const {
    return _data && _data->findAnimation(name) != nullptr;
}

const std::string& SkeletonComponent::currentAnimation() const { return _current ? _current->name : kNone; }

const Affine& SkeletonComponent::boneTransform(const std::string& bone) const {
    int index = _data ? _data->findBone(bone) : -1;
    WG_CHECK(index >= 0, "skeleton '" + skeleton + "' has no bone '" + bone + "'");
    return _pose->boneWorld(index);
}

// The events whose time lies in (from, to], or [from, to] at the start of a pass. False when a listener started
// another animation or switched the figure off: the rest belong to a play that has ended.
bool SkeletonComponent::fireEvents(float from, float to, uint64_t serial) {
    for (auto& e : _current->events) {
        // readAnimation sorts the events by time, so the first one beyond `to` ends the search.
        if (e.t > to) break;
        if (e.t > from || (_atPassStart && e.t == from)) {
            // Only a switch-off during the call counts: a figure that was already inactive goes on
            // getting its events.
            bool live = isActiveAndEnabled();
            onEvent.invoke(e.name);
            if (serial != _serial || (live && !isActiveAndEnabled())) return false; // replaced, or switched off
        }
    }
    return true;
}

void SkeletonComponent::advance(float seconds) {
    if (!_current) return;
    // A negative step or time scale stands still instead of running backwards.
    float dt = std::max(0.0f, seconds * timeScale);
    if (_previous) {
        _mixTime += dt;
        _previousTime += dt;
        if (_previousLoops && _previous->duration > 0) _previousTime = std::fmod(_previousTime, _previous->duration);
        if (_mixTime >= _mixLength) _previous = nullptr;
    }
    uint64_t serial = _serial;
    float length = _current->duration;
    bool loops = loop && length > 0;
    float target = _time + dt;
    // With length 1, _time 0.9 and dt 1.3 the target is 2.2: events fire over 0.9 to 1, 0 to 1 and
    // 0 to 0.2, and onComplete fires twice.
    for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
        float end = std::min(target, length);
        if (!fireEvents(_time, end, serial)) return;
        _time = end;
        _atPassStart = false;
        if (target < length) break;
        // A single play stays at its end and reaches this point on each later step; `first` keeps
        // onComplete from repeating.
        bool first = !_complete;
        _complete = true;
        if (loops || first) {
            onComplete.invoke(_current->name);
            // The listener has started another play, whose time and flags must not be overwritten
            // below.
            if (serial != _serial) return;
        }
        if (!loops) break;
        target -= length;
        _time = 0;
        _atPassStart = true;
    }
    if (_complete && !loop && !_returnTo.empty()) {
        // The name is moved out first: play clears _returnTo, and a reference to it would turn
        // empty before being looked up.
        std::string back = std::exchange(_returnTo, {});
        play(back, true);
        return;
    }
    updatePose();
}

void SkeletonComponent::updatePose() {
    if (!_pose) return;
    if (!_previous) {
        _pose->request({_current, _time});
        return;
    }
    // The weight grows from 0 to 1: 0.025 seconds into a fade of 0.1 gives 0.25. _mixLength is
    // above 0 here, because play sets _previous only with a positive mix.
    _pose->request({_current, _time, _previous, _previousTime, std::clamp(_mixTime / _mixLength, 0.0f, 1.0f)});
}

Affine SkeletonComponent::figureScale(float unitsPerPixel) const {
    float s = scale * unitsPerPixel;
    // Only x is mirrored: scale 2 at 0.5 units a pixel with flipX gives -1 and 1.
    return Affine{flipX ? -s : s, 0, 0, s, 0, 0};
}

void SkeletonComponent::drawSlots(DrawList& list, const Affine& toCanvas, Color color) const {
    if (!_pose || color.a <= 0) return;
    size_t slots = _data->slots().size();
    if (_frames.size() != slots) {
        _frames.assign(slots, nullptr);
        _spriteNames.assign(slots, nullptr);
    }
    for (size_t i = 0; i < slots; ++i) {
        const std::string& name = _pose->attachment(static_cast<int>(i));
        if (name.empty()) continue;
        // Compares addresses, not texts. A sprite that was not found is looked up again at the
        // next draw.
        if (_spriteNames[i] != &name || !_frames[i]) { // found once per sprite, not every frame
            _spriteNames[i] = &name;
            _frames[i] = findSprite(name);
        }
        const SpriteFrame* frame = _frames[i];
        Color c = _pose->slotColor(static_cast<int>(i)) * color;
        if (!frame || c.a <= 0) continue;
        // The pivot is a fraction of the size: 0.5, 0.5 on a 40 by 20 frame starts the rectangle
        // at -20, -10, putting the pivot on the bone.
        Rect local{-frame->pivot.x * frame->size.x, -frame->pivot.y * frame->size.y, frame->size.x, frame->size.y};
        Affine m = toCanvas * _pose->boneWorld(_data->slots()[i].bone);
        list.sprite(*frame, local, m, c, false, false, 1);
    }
}

} // namespace wg
