/*
 * Changes values over time. The makers wrap a property or setter in a node, put it in a static
 * store and return a handle whose settings write to that node. Tweens::step advances each node of
 * the store that is neither ended nor part of a sequence, and removes those two kinds afterwards.
 * A sequence takes over the nodes given to it and renders them from its own clock. Nodes hold life
 * blocks of the objects they touch, and a node stops silently when one of these is gone. The store
 * has no lock, so it belongs to a single thread.
 */
#include "engine/scene/Tween.h"

#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/scene/Alpha.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace wg {

namespace {

// As a full length it is never reached: the cap in advance then leaves the time as it is, and the
// tween does not end by itself.
constexpr float kForever = std::numeric_limits<float>::infinity();

// A callback that is dropped, not called, once its owner is gone.
struct Callback {
    // Null means that the callback has no owner and is called regardless.
    std::shared_ptr<LifeBlock> owner;
    std::function<void()> fn;
    void set(const Tracked* who, std::function<void()> f) {
        owner = who ? who->life() : nullptr;
        fn = std::move(f);
    }
    void operator()() const {
        if (fn && (!owner || owner->target)) fn();
    }
};

} // namespace

// What a handle points at: the timing that every tween shares, and how it renders a moment of itself.
struct TweenNode {
    virtual ~TweenNode() = default;

    std::string id;
    std::shared_ptr<LifeBlock> target;             // for killTarget; also one of the lives
    std::vector<std::shared_ptr<LifeBlock>> lives; // it dies when any of these is gone
    // elapsed counts the delay too, so timeScale also acts on the delay: at 2, a delay of one
    // second is over in half a second.
    float delay = 0, duration = 0, timeScale = 1;
    // Negative means for ever; otherwise Tween::loops keeps it at 1 or more.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease curve = Ease::Linear;
    bool unscaled = false, paused = false;
    float elapsed = 0; // since it was made, its delay included (top level only)
    // `begun` is set by the first render, `ended` stops further advances, and `adopted` says that
    // a sequence drives the node in place of Tweens::step.
    bool begun = false, ended = false, adopted = false;
    Callback completed, stepped;

    // With no lives at all this is true, so a tween that is tied to nothing runs to its end.
    bool alive() const {
        return std::all_of(lives.begin(), lives.end(), [](auto& life) { return life->target != nullptr; });
    }
    // The length over all loops, without the delay.
    float full() const { return loops < 0 ? kForever : oneLoop() * static_cast<float>(loops); }
    int passOf(float t) const {
        float len = oneLoop();
        // A tween without length has a single pass; this also avoids the division by zero.
        if (len <= 0) return 0;
        int pass = static_cast<int>(std::floor(t / len));
        // The last moment belongs to the last pass. With a length of 2 and 3 loops, t = 6 would
        // give pass 3, the start of a fourth, and is held at 2.
        return loops > 0 ? std::min(pass, loops - 1) : pass;
    }
    // The end of the pass that `t` falls in: where a tween that loops for ever stops when completed.
    float passEnd(float t) const { return oneLoop() * static_cast<float>(passOf(t) + 1); }

    virtual float oneLoop() const { return duration; }
    virtual void render(float t) = 0; // t: seconds since it began, 0..full()
    // A property does nothing here: it stays begun and keeps the start value it read first, so
    // each round of a looping sequence begins from the same place.
    virtual void rewind() {}          // back to its start, for a sequence that loops
};

namespace {

// A property moved from its value at the start to a goal.
struct PropertyNode final : TweenNode {
    // Empty for tweens that were given their start value by the caller.
    std::function<void()> start;
    std::function<void(float eased, float linear)> apply;

    void render(float t) override {
        // Needed for parts of a sequence: the sequence does not watch the lives of its parts, so a
        // part has to notice by itself that its target is gone.
        if (!alive()) return;
        // The start value is read at the first render, after the delay or when a sequence reaches
        // the part, so it includes what earlier tweens have done by then.
        if (!begun) {
            begun = true;
            if (start) start();
        }
        // Without a duration the first render goes straight to the goal.
        float fraction = 1;
        if (duration > 0) {
            int pass = passOf(t);
            fraction = std::clamp((t - duration * static_cast<float>(pass)) / duration, 0.0f, 1.0f);
            // Odd passes run backwards. With a duration of 2, t = 2.5 is a quarter into pass 1 and
            // gives 1 - 0.25 = 0.75. After an even number of loops the property is thus back at
            // its start.
            if (loopType == LoopType::Yoyo && pass % 2 == 1) fraction = 1 - fraction;
        }
        apply(ease(curve, fraction), fraction);
        stepped();
    }
};

struct SequenceItem {
    float at = 0;
    std::shared_ptr<TweenNode> node; // null for a callback
    Callback call;
    // Used for tweens alone: the part has reached its end and is left out until a rewind or a
    // backward run clears this.
    bool done = false;
};

struct SequenceNode final : TweenNode {
    std::vector<SequenceItem> items;
    // lastStart is where the latest appended part was placed, for join; length is where the next
    // append goes.
    float lastStart = 0, length = 0;
    float position = 0;    // where the last render left it
    bool inclusive = true; // a callback at the very start of a pass still fires

    float oneLoop() const override { return length; }

    // The part's delay becomes part of its place. At 2 with a delay of 0.5 and a duration of 1 it
    // starts at 2.5, and the sequence grows to 3.5. The length is taken from the part's loops as
    // they are now.
    void add(float at, std::shared_ptr<TweenNode> part) {
        WG_CHECK(!begun, "a sequence cannot take parts once it has begun");
        WG_CHECK(part->loops >= 0, "a tween in a sequence cannot loop for ever");
        at += part->delay;
        part->delay = 0;
        // From here on Tweens::step passes the part over and drops it from the store; the item's
        // pointer keeps it alive.
        part->adopted = true;
        length = std::max(length, at + part->full());
        items.push_back({at, std::move(part), {}, false});
    }

    void rewind() override {
        position = 0;
        inclusive = true;
        for (auto& item : items) {
            item.done = false;
            if (item.node) item.node->rewind();
        }
    }

    // Time within the pass, mirrored on the odd passes of a Yoyo. With a length of 3, t = 4 is 1
    // into pass 1 and gives 3 - 1 = 2.
    float local(int pass, float t) const {
        float u = std::clamp(t - length * static_cast<float>(pass), 0.0f, length);
        return loopType == LoopType::Yoyo && pass % 2 == 1 ? length - u : u;
    }

    // Walks pass by pass from where it was to `t`, so that each crossed part and call is met once per pass.
    void render(float t) override {
        if (!alive()) return;
        begun = true;
        int from = passOf(position), to = passOf(t);
        int dir = to >= from ? 1 : -1;
        // With a length of 2, Restart, at least 3 loops and a step from 1.5 to 4.5, the segments
        // played are 1.5 to 2, then 0 to 2, then 0 to 0.5. A long frame thus loses no callback.
        for (int pass = from;; pass += dir) {
            if (pass != from) {
                if (loopType == LoopType::Restart) rewind();
                // After a restart a callback at 0 has to fire again. A Yoyo turns round at a point
                // that the segment before has already reached, so a callback there must not fire
                // twice.
                inclusive = loopType == LoopType::Restart;
            }
            float a = pass == from ? position : length * static_cast<float>(dir > 0 ? pass : pass + 1);
            float b = pass == to ? t : length * static_cast<float>(dir > 0 ? pass + 1 : pass);
            playSegment(local(pass, a), local(pass, b));
            // The next segment, in this render or a later one, begins where this one ended, and
            // callbacks at that point have been met.
            inclusive = false;
            if (pass == to) break;
        }
        position = t;
        stepped();
    }

    // Goes through the items in the order they were added, not by their times. The list cannot
    // grow through add or insertCallback meanwhile, as both refuse once the sequence has begun.
    void playSegment(float a, float b) {
        bool forward = b >= a;
        for (auto& item : items) {
            if (!item.node) {
                // The end of the segment counts and its start does not, unless `inclusive` is set,
                // so two segments that meet at a callback call it once.
                float x = item.at;
                bool hit =
                    forward ? (x > a || (inclusive && x == a)) && x <= b : (x < a || (inclusive && x == a)) && x >= b;
                if (hit) item.call();
                continue;
            }
            float partEnd = item.node->full();
            // Clamped so that a large step still renders the part at exactly its end: a part at 1
            // lasting 0.5 gets 0.5 when b is 3.
            float partTime = std::clamp(b - item.at, 0.0f, partEnd);
            if (forward) {
                // Rendering a finished part again would overwrite what a later part does to the
                // same property.
                if (item.done || b < item.at) continue;
                item.node->render(partTime);
                if (partTime >= partEnd) {
                    item.done = true;
                    item.node->completed();
                }
            } else if (a >= item.at && b <= item.at + partEnd) { // running back through it
                item.done = false;
                item.node->render(partTime);
            }
        }
    }
};

// Owns the nodes. They are advanced in the order in which they were made.
std::vector<std::shared_ptr<TweenNode>>& store() {
    static std::vector<std::shared_ptr<TweenNode>> tweens;
    return tweens;
}

void finish(TweenNode& node, bool complete) {
    if (node.ended) return;
    // Marked before the callbacks below run, so a kill from inside one of them returns at once.
    // Without `complete`, or with a life gone, the property stays where it is and nothing is
    // called.
    node.ended = true;
    if (!complete || !node.alive()) return;
    float full = node.full();
    float elapsed = std::max(0.0f, node.elapsed - node.delay);
    node.render(std::isinf(full) ? node.passEnd(elapsed) : full);
    node.completed();
}

// The node enters the store at once, so a tween runs from the next step without being started by
// hand.
std::shared_ptr<PropertyNode> property(const Tracked& target, float duration) {
    auto node = std::make_shared<PropertyNode>();
    node->target = target.life();
    node->lives.push_back(target.life());
    node->duration = std::max(0.0f, duration);
    store().push_back(node);
    return node;
}

} // namespace

Tween::Tween(const std::shared_ptr<TweenNode>& node) : _node(node) {}

namespace {
// A tween of an object's property: `get` reads it when the tween begins, `set` writes it.
template <typename T, typename Get, typename Set>
std::shared_ptr<PropertyNode> makeObjectTween(Object& o, T to, float duration, Get get, Set set) {
    auto node = property(o, duration);
    // Shared, because start writes the value and apply reads it, and each closure holds its own
    // copy of what it captured.
    auto from = std::make_shared<T>();
    Object* target = &o; // read only while the node's lives hold
    node->start = [=] { *from = get(*target); };
    node->apply = [=](float e, float) { set(*target, lerp(*from, to, e)); };
    return node;
}
} // namespace

// The makers build a node and hand out a handle; the store keeps the node alive until it ends.
#define WG_TWEEN(expr) Tween(std::static_pointer_cast<TweenNode>(expr))

Tween Tween::move(Object& o, Vec2 to, float duration) {
    return WG_TWEEN(makeObjectTween(
        o, to, duration, [](Object& t) { return t.position().xy(); }, [](Object& t, Vec2 v) { t.setPosition(v); }));
}
Tween Tween::moveX(Object& o, float x, float duration) {
    return WG_TWEEN(makeObjectTween(
        o, x, duration, [](Object& t) { return t.position().x; },
        [](Object& t, float v) {
            // y is read afresh at each step, so moveX and moveY can run on one object together
            // without undoing each other.
            t.setPosition(Vec2{v, t.position().y});
        }));
}
Tween Tween::moveY(Object& o, float y, float duration) {
    return WG_TWEEN(makeObjectTween(
        o, y, duration, [](Object& t) { return t.position().y; },
        [](Object& t, float v) {
            t.setPosition(Vec2{t.position().x, v});
        }));
}
Tween Tween::moveLocalX(Object& o, float x, float duration) {
    return WG_TWEEN(makeObjectTween(
        o, x, duration, [](Object& t) { return t.localPosition().x; },
        [](Object& t, float v) {
            t.setLocalPosition(Vec2{v, t.localPosition().y});
        }));
}
Tween Tween::moveLocalY(Object& o, float y, float duration) {
    return WG_TWEEN(makeObjectTween(
        o, y, duration, [](Object& t) { return t.localPosition().y; },
        [](Object& t, float v) {
            t.setLocalPosition(Vec2{t.localPosition().x, v});
        }));
}
Tween Tween::scale(Object& o, Vec2 to, float duration) {
    return WG_TWEEN(makeObjectTween(
        o, to, duration, [](Object& t) { return t.localScale(); }, [](Object& t, Vec2 v) { t.setLocalScale(v); }));
}
Tween Tween::scale(Object& o, float to, float duration) { return scale(o, Vec2{to, to}, duration); }
// Degrees are blended as a plain number: from 350 to 10 the object turns back through 180, not
// forward over 360.
Tween Tween::rotate(Object& o, float degrees, float duration) {
    return WG_TWEEN(makeObjectTween(
        o, degrees, duration, [](Object& t) { return t.localRotation(); },
        [](Object& t, float v) { t.setLocalRotation(v); }));
}

Tween Tween::jump(Object& o, Vec2 to, float power, int jumps, float duration) {
    auto node = property(o, duration);
    auto from = std::make_shared<Vec2>();
    Object* target = &o;
    // At least one hop, also for zero or a negative count.
    float hops = static_cast<float>(std::max(1, jumps));
    node->start = [=] { *from = target->position().xy(); };
    node->apply = [=](float e, float linear) {
        // The hops follow the linear time, so the ease shapes the travel but not the arcs. With 2
        // jumps, a linear 0.25 gives hop = 0.5 and a height of power * 4 * 0.25 = power, the top
        // of the first arc.
        float hop = linear >= 1 ? 0 : linear * hops - std::floor(linear * hops);
        Vec2 p = lerp(*from, to, e);
        target->setPosition(Vec2{p.x, p.y + power * 4 * hop * (1 - hop)}); // a parabola over each hop
    };
    return WG_TWEEN(node);
}

Tween Tween::fade(Object& o, float to, float duration) {
    Component* component = nullptr;
    WG_CHECK(findAlpha(o, &component), "fade: '" + o.name() + "' has nothing with an opacity");
    return fade(*component, to, duration);
}

// The target is the component, not its object, so killTarget has to be given the component to find
// this tween. The same goes for color.
Tween Tween::fade(Component& c, float to, float duration) {
    auto* alpha = dynamic_cast<IAlpha*>(&c);
    WG_CHECK(alpha, "fade: the component has no opacity");
    auto node = property(c, duration);
    auto from = std::make_shared<float>();
    node->start = [=] { *from = alpha->alpha(); };
    node->apply = [=](float e, float) { alpha->setAlpha(lerp(*from, to, e)); };
    return WG_TWEEN(node);
}

Tween Tween::color(Object& o, Color to, float duration) {
    Component* component = nullptr;
    IColor* colored = findColor(o, &component);
    WG_CHECK(colored, "color: '" + o.name() + "' has nothing with a colour");
    auto node = property(*component, duration);
    auto from = std::make_shared<Color>();
    node->start = [=] { *from = colored->color(); };
    node->apply = [=](float e, float) { colored->setColor(lerp(*from, to, e)); };
    return WG_TWEEN(node);
}

namespace {
template <typename T>
std::shared_ptr<TweenNode> valueTween(T from, T to, float duration, std::function<void(T)> setter);
}

// Has no target and no lives. If the setter touches something that may be destroyed, tie the tween
// to it with link.
Tween Tween::to(float from, float to, float duration, std::function<void(float)> setter) {
    return WG_TWEEN(valueTween(from, to, duration, std::move(setter)));
}
Tween Tween::to(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter) {
    return WG_TWEEN(valueTween(from, to, duration, std::move(setter)));
}
Tween Tween::to(Color from, Color to, float duration, std::function<void(Color)> setter) {
    return WG_TWEEN(valueTween(from, to, duration, std::move(setter)));
}

// A node without duration, whose delay does the waiting and whose completed callback is the call
// itself. Even with a delay of 0 the function runs in a later step, not here. If the owner goes
// first, it is dropped.
Tween Tween::call(float delay, const Tracked* owner, std::function<void()> fn) {
    auto node = std::make_shared<PropertyNode>();
    node->apply = [](float, float) {};
    node->delay = std::max(0.0f, delay);
    node->completed.set(owner, std::move(fn));
    if (owner) node->lives.push_back(owner->life());
    store().push_back(node);
    return WG_TWEEN(node);
}

// In the store from the start, so the parts have to be added before the step that first renders
// it; without a delay or a pause that is the next one.
Sequence Tween::sequence() {
    auto node = std::make_shared<SequenceNode>();
    store().push_back(node);
    return Sequence(node);
}

namespace {
template <typename T>
std::shared_ptr<TweenNode> valueTween(T from, T to, float duration, std::function<void(T)> setter) {
    auto node = std::make_shared<PropertyNode>();
    node->duration = std::max(0.0f, duration);
    node->apply = [=, set = std::move(setter)](float e, float) { set(lerp(from, to, e)); };
    store().push_back(node);
    return node;
}
} // namespace

#undef WG_TWEEN

// ---- settings: each does nothing on a handle whose tween has ended ----

#define WG_SET(statement)                                                                                              \
    if (auto n = node()) {                                                                                             \
        statement;                                                                                                     \
    }                                                                                                                  \
    return *this

Tween& Tween::ease(Ease curve) { WG_SET(n->curve = curve); }
Tween& Tween::delay(float seconds) { WG_SET(n->delay = std::max(0.0f, seconds)); }
// A count of 0 is read as 1, a negative one as for ever.
Tween& Tween::loops(int count, LoopType type) {
    WG_SET(n->loops = count < 0 ? -1 : std::max(count, 1); n->loopType = type);
}
Tween& Tween::setUpdate(bool unscaled) { WG_SET(n->unscaled = unscaled); }
// Negative scales become 0, which holds the tween still. Like pause and setUpdate, this is read in
// advance, which parts of a sequence do not go through; there the sequence's own settings count.
Tween& Tween::timeScale(float scale) { WG_SET(n->timeScale = std::max(0.0f, scale)); }
Tween& Tween::id(std::string id) { WG_SET(n->id = std::move(id)); }
// May be used several times: each owner is one more life whose end stops the tween.
Tween& Tween::link(const Tracked* owner) { WG_SET(if (owner) n->lives.push_back(owner->life())); }
// There is one slot, so a second call replaces the first. On a tween made by Tween::call it
// replaces the function that was to be called.
Tween& Tween::onComplete(const Tracked* owner, std::function<void()> fn) {
    WG_SET(n->completed.set(owner, std::move(fn)));
}
Tween& Tween::onStep(const Tracked* owner, std::function<void()> fn) { WG_SET(n->stepped.set(owner, std::move(fn))); }
Tween& Tween::pause() { WG_SET(n->paused = true); }
Tween& Tween::play() { WG_SET(n->paused = false); }

#undef WG_SET

// Only marks the node; the next step takes it out of the store.
void Tween::kill(bool complete) {
    if (auto n = node()) finish(*n, complete);
}

// A tween that is paused or still in its delay counts as active.
bool Tween::active() const {
    auto n = node();
    return n && !n->ended && n->alive();
}

float Tween::duration() const {
    auto n = node();
    return n ? n->oneLoop() : 0;
}

// 0 during the delay, then counting on across the loops.
float Tween::elapsed() const {
    auto n = node();
    return n ? std::max(0.0f, n->elapsed - n->delay) : 0;
}

// ---- sequences ----

namespace {
std::shared_ptr<TweenNode> adopt(const std::shared_ptr<TweenNode>& part) {
    WG_CHECK(part && !part->ended && !part->adopted, "a sequence takes a live tween that has no other sequence");
    WG_CHECK(!part->begun && part->elapsed == 0, "a sequence takes only tweens that have not begun");
    return part;
}
} // namespace

Sequence& Sequence::append(Tween tween) {
    auto seq = std::static_pointer_cast<SequenceNode>(node());
    auto part = tween.node();
    if (!seq || !part) return *this;
    // Has to be noted before add moves the length. After parts of 1 and 2 seconds lastStart is 1
    // and the length 3, so a join starts at 1, beside the second part.
    seq->lastStart = seq->length;
    seq->add(seq->length, adopt(part));
    return *this;
}

Sequence& Sequence::join(Tween tween) {
    auto seq = std::static_pointer_cast<SequenceNode>(node());
    auto part = tween.node();
    if (seq && part) seq->add(seq->lastStart, adopt(part));
    return *this;
}

// Leaves lastStart alone, so a later join still lines up with the last appended part.
Sequence& Sequence::insert(float at, Tween tween) {
    auto seq = std::static_pointer_cast<SequenceNode>(node());
    auto part = tween.node();
    if (seq && part) seq->add(std::max(0.0f, at), adopt(part));
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    // There is no item for a pause, just a later end; at the end of a sequence it puts off the
    // completion.
    if (auto seq = std::static_pointer_cast<SequenceNode>(node())) seq->length += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::appendCallback(const Tracked* owner, std::function<void()> fn) {
    if (auto seq = std::static_pointer_cast<SequenceNode>(node())) insertCallback(seq->length, owner, std::move(fn));
    return *this;
}

Sequence& Sequence::insertCallback(float at, const Tracked* owner, std::function<void()> fn) {
    auto seq = std::static_pointer_cast<SequenceNode>(node());
    if (!seq) return *this;
    WG_CHECK(!seq->begun, "a sequence cannot take parts once it has begun");
    SequenceItem item;
    item.at = std::max(0.0f, at);
    item.call.set(owner, std::move(fn));
    // Grows the sequence where needed, so that a callback beyond the last part is still reached.
    seq->length = std::max(seq->length, item.at);
    seq->items.push_back(std::move(item));
    return *this;
}

// ---- the pass ----

namespace {
void advance(TweenNode& node) {
    if (!node.alive()) {
        node.ended = true; // its target or owner is gone: it ends without a word
        return;
    }
    // Comes after the test of the lives, so a paused tween whose target is gone is cleared away
    // too.
    if (node.paused) return;
    node.elapsed += (node.unscaled ? Time::unscaledDelta() : Time::delta()) * node.timeScale;
    if (node.elapsed < node.delay) return;
    float full = node.full();
    float t = std::min(node.elapsed - node.delay, full);
    node.render(t);
    // The step callback or a callback inside a sequence may have killed the node during render; it
    // must not be completed on top of that.
    if (t >= full && !node.ended) {
        node.ended = true;
        // Asked again because the render may have destroyed the target.
        if (node.alive()) node.completed();
    }
}
} // namespace

void Tweens::step() {
    auto& tweens = store();
    size_t count = tweens.size(); // tweens made during the pass wait for the next
    for (size_t i = 0; i < count; ++i) {
        auto node = tweens[i]; // a copy: a callback may make tweens, which moves the store
        if (!node->ended && !node->adopted) advance(*node);
    }
    // Removal waits until the walk is over, as it shifts the indices.
    std::erase_if(tweens, [](auto& n) { return n->ended || n->adopted; });
}

namespace {
// The size is read in each round, so tweens made by a completion callback are matched as well.
// Nothing is removed here, which lets a callback kill tweens while step is walking the store.
template <typename Match> int killWhere(Match match, bool complete) {
    int killed = 0;
    auto& tweens = store();
    for (size_t i = 0; i < tweens.size(); ++i) {
        auto node = tweens[i];
        if (node->ended || node->adopted || !match(*node)) continue;
        finish(*node, complete);
        ++killed;
    }
    return killed;
}
} // namespace

int Tweens::kill(const std::string& id, bool complete) {
    return killWhere([&](const TweenNode& n) { return n.id == id; }, complete);
}

// Compares life blocks. A sequence has no target and its parts are passed over as adopted, so
// tweens inside sequences are not found this way.
int Tweens::killTarget(const Tracked* target, bool complete) {
    if (!target) return 0;
    auto* life = target->life().get();
    return killWhere([&](const TweenNode& n) { return n.target.get() == life; }, complete);
}

void Tweens::killAll(bool complete) {
    killWhere([](const TweenNode&) { return true; }, complete);
}

bool Tweens::isTweening(const std::string& id) {
    auto& tweens = store();
    return std::any_of(tweens.begin(), tweens.end(),
                       [&](auto& n) { return !n->ended && !n->adopted && n->id == id && n->alive(); });
}

// A sequence counts as one, whatever it holds.
size_t Tweens::count() {
    auto& tweens = store();
    return static_cast<size_t>(
        std::count_if(tweens.begin(), tweens.end(), [](auto& n) { return !n->ended && !n->adopted && n->alive(); }));
}

} // namespace wg
