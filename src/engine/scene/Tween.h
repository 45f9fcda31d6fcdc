#pragma once
// Tweens: a property of an object (position, scale, rotation, opacity, colour) or any value moved to a goal over
// time along an easing curve, with delay, loops, callbacks and ids; sequences chain and overlap them. A tween dies
// with its target and with the objects it is linked to: it never touches a destroyed object, and a callback is not
// called once its owner is gone. All tweens step once a frame in the animation pass, after the skeletons.
//
//     Tween::move(panel, {0, 120}, 0.3f).ease(Ease::OutBack).onComplete(this, [this] { shown(); }).id("slide");
#include "engine/core/Ease.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>

namespace wg {

class Object;
class Component;
class Tracked;
class Sequence;
struct TweenNode;

enum class LoopType { Restart, Yoyo };

// A handle to a tween or a sequence. It reads empty (and its setters do nothing) once the tween has ended.
class Tween {
public:
    Tween() = default;

    // Each starts from the value its target has when it begins (after its delay), and steps from the next
    // animation pass on. Positions are world ones unless named local; rotation is the local one, in degrees.
    static Tween move(Object& target, Vec2 to, float duration);
    static Tween moveX(Object& target, float x, float duration);
    static Tween moveY(Object& target, float y, float duration);
    static Tween moveLocalX(Object& target, float x, float duration);
    static Tween moveLocalY(Object& target, float y, float duration);
    static Tween scale(Object& target, Vec2 to, float duration);
    static Tween scale(Object& target, float to, float duration);
    static Tween rotate(Object& target, float degrees, float duration);
    // Hops to a world point: `jumps` arcs of `power` world units high, the way there eased.
    static Tween jump(Object& target, Vec2 to, float power, int jumps, float duration);
    // The opacity of the object's first IAlpha component, or of a component that is one.
    static Tween fade(Object& target, float to, float duration);
    static Tween fade(Component& target, float to, float duration);
    // The colour of the object's first IColor component.
    static Tween color(Object& target, Color to, float duration);
    // A value handed to a setter. Link the tween to whatever the setter touches (`link`), so that it dies with it.
    static Tween to(float from, float to, float duration, std::function<void(float)> setter);
    static Tween to(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter);
    static Tween to(Color from, Color to, float duration, std::function<void(Color)> setter);
    // Calls `fn` after `delay` seconds, unless `owner` is gone by then.
    static Tween call(float delay, const Tracked* owner, std::function<void()> fn);
    static Sequence sequence();

    Tween& ease(Ease curve);
    Tween& delay(float seconds);
    Tween& loops(int count, LoopType type = LoopType::Restart); // -1: for ever
    Tween& setUpdate(bool unscaled);                            // true: real time, whatever the game's speed
    Tween& timeScale(float scale);
    Tween& id(std::string id);
    Tween& link(const Tracked* owner); // the tween also dies with this
    // Called when the tween ends (or is killed with completion). A null owner: as long as the tween lives.
    Tween& onComplete(const Tracked* owner, std::function<void()> fn);
    Tween& onStep(const Tracked* owner, std::function<void()> fn); // after every step that moved it
    Tween& pause();
    Tween& play();

    // Ends it; with `complete`, it first jumps to its end and calls its completion.
    void kill(bool complete = false);
    void complete() { kill(true); }
    bool active() const;    // still waiting or running
    float duration() const; // of one loop (a sequence: of all its parts)
    float elapsed() const;  // seconds since it began, its delay not counted
    explicit operator bool() const { return active(); }

protected:
    friend class Sequence;
    explicit Tween(const std::shared_ptr<TweenNode>& node);
    std::shared_ptr<TweenNode> node() const { return _node.lock(); }
    std::weak_ptr<TweenNode> _node;
};

// Tweens and calls on one timeline. A part starts from the value its target has when the timeline reaches it.
class Sequence : public Tween {
public:
    Sequence() = default;
    Sequence& append(Tween tween);           // after everything so far
    Sequence& join(Tween tween);             // beside the last appended one, starting with it
    Sequence& insert(float at, Tween tween); // at a time of its own
    Sequence& appendInterval(float seconds); // a pause
    Sequence& appendCallback(const Tracked* owner, std::function<void()> fn);
    Sequence& insertCallback(float at, const Tracked* owner, std::function<void()> fn);

private:
    friend class Tween;
    using Tween::Tween;
};

// The running tweens of the game.
class Tweens {
public:
    static void step(); // the animation pass, once a frame
    // Each returns how many it ended.
    static int kill(const std::string& id, bool complete = false);
    static int killTarget(const Tracked* target, bool complete = false);
    static int killTarget(const Tracked& target, bool complete = false) { return killTarget(&target, complete); }
    static void killAll(bool complete = false);
    static bool isTweening(const std::string& id);
    static size_t count(); // running, sequences counted once
};

} // namespace wg
