/*
 * Turns controller JSON into shared state machines and runs them on objects. ControllerParser
 * resolves state and parameter names to indices while loading, and the result is cached by name;
 * an Animator keeps just a pointer to it, plus its own parameter values, clocks and track targets.
 * Setters only store values. The per-frame advance moves the clocks, writes the current clip to
 * the objects, then looks for a transition, and enter starts the next state and its crossfade.
 * Awake must come before play or advance can have an effect, since it loads the controller and
 * enters the first state.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Alpha.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace wg {

using json = nlohmann::json;

namespace {

constexpr float kActiveThreshold = 0.5f; // an active key of 1 or 0, blended, switches half way
// currentState returns a reference, so the answer for "no state yet" has to be an object that
// outlives the call.
const std::string kNoState;

// Owns the loaded controllers. A reference handed out by get or add lasts until clearCache, or
// until add stores another controller under the same name; animators hold such pointers from awake
// on.
std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>>& controllers() {
    static std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> map;
    return map;
}

// Brings the accepted spellings to one cache key: "animators/door.json" loses 10 characters in
// front and 5 at the end and becomes "door", the same as a plain "door".
std::string canonicalName(std::string name) {
    if (name.starts_with("animators/")) name = name.substr(10);
    if (name.ends_with(".json")) name.resize(name.size() - 5);
    return name;
}

// Reads a controller; every complaint names the file and the place.
class ControllerParser {
public:
    ControllerParser(AnimatorController& out, std::string label) : _out(out), _label(std::move(label)) {}

    // The order matters: conditions look up parameters and transitions look up states, so
    // parameters are read first and the state names are known before any transition is.
    void run(const json& root) {
        keys(root, {"parameters", "entry", "states", "any"}, "");
        if (root.contains("parameters"))
            for (auto& [name, item] : root["parameters"].items()) readParam(name, item);
        WG_CHECK(root.contains("states") && root["states"].is_object() && !root["states"].empty(),
                 _label + ": a controller needs states");
        // Names go in first, bodies after, so that a state may lead to one that comes later. The
        // list does not grow in the second loop, which keeps the reference passed to readState
        // valid.
        for (auto& [name, item] : root["states"].items()) _out.states.push_back({name, {}, 1, {}});
        for (auto& [name, item] : root["states"].items()) readState(_out.states[_out.findState(name)], item);
        if (root.contains("any"))
            for (auto& t : root["any"]) _out.anyState.push_back(readTransition(t, "any"));
        // The JSON library sorts object keys by name, so without "entry" the start is the
        // alphabetically first state, not the first one written: of "Shown" and "Hidden" it is
        // "Hidden".
        std::string entry = root.value("entry", _out.states.front().name);
        _out.entry = stateIndex(entry, "entry");
    }

private:
    [[noreturn]] void bad(const std::string& where, const std::string& what) const {
        fail(_label + ": " + (where.empty() ? "" : where + ": ") + what);
    }
    // An unknown field is an error rather than ignored, so a misspelt "transitons" stops the load
    // instead of silently dropping the transitions. A new field must be added to the list of its
    // caller.
    void keys(const json& j, std::initializer_list<std::string_view> allowed, const std::string& where) const {
        if (!j.is_object()) bad(where, "wants an object");
        for (auto& [key, value] : j.items())
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                bad(where, "unknown field '" + key + "'");
    }
    int stateIndex(const std::string& name, const std::string& where) const {
        int i = _out.findState(name);
        if (i < 0) bad(where, "no state named '" + name + "'");
        return i;
    }
    template <typename E>
    E pick(const std::string& text, std::initializer_list<std::pair<const char*, E>> options,
           const std::string& where) const {
        for (auto& [name, value] : options)
            if (text == name) return value;
        bad(where, "unknown '" + text + "'");
    }

    // Takes the short form, "show": "trigger", or an object with a type and a default. Whatever
    // the type, the value is kept as a float, so a default of true becomes 1 and a missing one 0.
    void readParam(const std::string& name, const json& item) {
        std::string where = "parameter '" + name + "'";
        std::string type = item.is_string() ? item.get<std::string>() : item.value("type", "");
        AnimatorParam p{name,
                        pick<AnimatorParamType>(type,
                                                {{"bool", AnimatorParamType::Bool},
                                                 {"int", AnimatorParamType::Int},
                                                 {"float", AnimatorParamType::Float},
                                                 {"trigger", AnimatorParamType::Trigger}},
                                                where),
                        0};
        if (item.is_object()) {
            keys(item, {"type", "default"}, where);
            if (item.contains("default"))
                p.initial = item["default"].is_boolean() ? item["default"].get<bool>() : item["default"].get<float>();
        }
        _out.params.push_back(p);
    }

    // A state without a clip keeps an empty one of length 0. normalizedTime reports 1 for it, so a
    // transition without conditions leaves it at the next advance.
    void readState(AnimatorState& state, const json& item) {
        std::string where = "state '" + state.name + "'";
        keys(item, {"clip", "speed", "transitions"}, where);
        state.speed = item.value("speed", 1.0f);
        if (item.contains("clip")) state.clip = readClip(item["clip"], where);
        if (item.contains("transitions"))
            for (auto& t : item["transitions"]) state.transitions.push_back(readTransition(t, where));
    }

    AnimatorClip readClip(const json& item, const std::string& where) const {
        keys(item, {"duration", "loop", "tracks"}, where + ": clip");
        AnimatorClip clip;
        clip.loop = item.value("loop", false);
        // Without a "duration" the clip lasts as long as its longest track: tracks whose last keys
        // are at 0.2 and 0.5 give 0.5. The last key is taken as the latest, so keys must be
        // written in rising time; nothing here sorts them.
        float last = 0;
        for (auto& track : item.value("tracks", json::array())) {
            keys(track, {"path", "property", "keys"}, where + ": track");
            ClipTrack t;
            t.path = track.value("path", "");
            t.property = pick<ClipProperty>(track.value("property", ""),
                                            {{"x", ClipProperty::X},
                                             {"y", ClipProperty::Y},
                                             {"scaleX", ClipProperty::ScaleX},
                                             {"scaleY", ClipProperty::ScaleY},
                                             {"rotation", ClipProperty::Rotation},
                                             {"alpha", ClipProperty::Alpha},
                                             {"active", ClipProperty::Active}},
                                            where + ": track");
            for (auto& key : track.value("keys", json::array())) t.keys.push_back(readKey(key, where + ": key"));
            // sampleKeys reads the front and back key without asking whether there is one, so an
            // empty track must not get past this point.
            if (t.keys.empty()) bad(where, "a track without keys");
            last = std::max(last, t.keys.back().t);
            clip.tracks.push_back(std::move(t));
        }
        clip.duration = item.value("duration", last);
        return clip;
    }

    CurveKey readKey(const json& key, const std::string& where) const {
        keys(key, {"t", "v", "ease"}, where);
        CurveKey k;
        k.t = key.value("t", 0.0f);
        // The value is the one field a key must have: at() throws when it is absent, and add
        // reports that under the controller's name. The time falls back to 0 and the ease to
        // linear.
        const json& v = key.at("v");
        k.x = v.is_boolean() ? (v.get<bool>() ? 1.0f : 0.0f) : v.get<float>();
        std::string ease = key.value("ease", "linear");
        if (!parseEase(ease, k.ease)) bad(where, "unknown ease '" + ease + "'");
        return k;
    }

    AnimatorTransition readTransition(const json& item, const std::string& where) const {
        keys(item, {"to", "conditions", "exitTime", "duration"}, where + ": transition");
        AnimatorTransition t;
        t.to = stateIndex(item.value("to", ""), where + ": transition");
        t.duration = item.value("duration", 0.0f);
        for (auto& c : item.value("conditions", json::array())) t.conditions.push_back(readCondition(c, where));
        // An exit time given in the file wins. Otherwise it is 1 without conditions and -1,
        // meaning no wait, with them. It may exceed 1, as the time keeps counting through loops:
        // 2.5 leaves in the middle of the third round.
        t.exitTime = item.contains("exitTime") ? item["exitTime"].get<float>() : t.conditions.empty() ? 1.0f : -1.0f;
        return t;
    }

    AnimatorCondition readCondition(const json& item, const std::string& where) const {
        keys(item, {"param", "op", "value"}, where + ": condition");
        std::string name = item.value("param", "");
        int index = _out.findParam(name);
        if (index < 0) bad(where, "no parameter named '" + name + "'");
        // With neither op nor value the test is "== 1", which is what a set trigger or a true bool
        // holds, so {"param": "show"} is enough for those.
        AnimatorCondition c{index, CompareOp::Equal, 1};
        c.op = pick<CompareOp>(item.value("op", "=="),
                               {{"==", CompareOp::Equal},
                                {"!=", CompareOp::NotEqual},
                                {">", CompareOp::Greater},
                                {"<", CompareOp::Less},
                                {">=", CompareOp::GreaterOrEqual},
                                {"<=", CompareOp::LessOrEqual}},
                               where);
        if (item.contains("value"))
            c.value =
                item["value"].is_boolean() ? (item["value"].get<bool>() ? 1.0f : 0.0f) : item["value"].get<float>();
        return c;
    }

    AnimatorController& _out;
    std::string _label;
};

// Before the first key and after the last the value stays at that key's. Between two keys the ease
// of the earlier one shapes the way: with 0 at 0 s and 1 at 0.2 s, linear, a time of 0.05 gives
// 0.25. Of two keys at the same time the later in the list counts from that moment on, which makes
// a sudden step.
float sampleKeys(const std::vector<CurveKey>& keys, float t) {
    auto after = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const CurveKey& k) { return x < k.t; });
    if (after == keys.begin()) return keys.front().x;
    if (after == keys.end()) return keys.back().x;
    const CurveKey& a = *(after - 1);
    const CurveKey& b = *after;
    float span = b.t - a.t;
    return lerp(a.x, b.x, span > 0 ? ease(a.ease, (t - a.t) / span) : 1);
}

} // namespace

int AnimatorController::findParam(std::string_view n) const {
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].name == n) return static_cast<int>(i);
    return -1;
}

int AnimatorController::findState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

const AnimatorController& AnimatorController::add(const std::string& rawName, const std::string& jsonText) {
    std::string name = canonicalName(rawName);
    // Built aside and stored last, so a text that fails to load leaves an earlier controller of
    // that name in place.
    auto made = std::make_unique<AnimatorController>();
    made->name = name;
    try {
        // The last two arguments of parse let it throw on bad input and skip comments in the text.
        ControllerParser(*made, "animators/" + name).run(json::parse(jsonText, nullptr, true, true));
    } catch (const json::exception& e) {
        fail("animators/" + name + ": " + e.what());
    }
    auto& slot = controllers()[name];
    slot = std::move(made);
    return *slot;
}

const AnimatorController& AnimatorController::get(const std::string& rawName) {
    std::string name = canonicalName(rawName);
    // The cache is asked before the disk, so a controller given to add as text is found here
    // without a file. A failed load stores nothing, and the next call tries again.
    if (auto it = controllers().find(name); it != controllers().end()) return *it->second;
    auto path = paths::contentFolder() / "animators" / (name + ".json");
    std::ifstream in(path, std::ios::binary);
    WG_CHECK(in, "no animator controller " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return add(name, text.str());
}

// Loads through get, so a controller that passes is in the cache afterwards. The name is put in
// front of a complaint that does not already contain it.
std::string AnimatorController::check(const std::string& name) {
    try {
        get(name);
        return {};
    } catch (const std::exception& e) {
        std::string what = e.what();
        return what.find(name) == std::string::npos ? "animator '" + name + "': " + what : what;
    }
}

void AnimatorController::clearCache() { controllers().clear(); }

// ---- the component ----

void Animator::describe(Describe& d) {
    d.field("controller", controller, FieldKind::Asset);
    d.field("speed", speed);
    d.field("unscaled", unscaled);
}

void Animator::awake() {
    // Without a controller _state stays at -1, and advance returns at once.
    if (controller.empty()) return;
    _controller = &AnimatorController::get(controller);
    _values.clear();
    // The controller is shared between animators while the values are not, so each animator takes
    // its own copy of the defaults. The position in _values equals that in params, which is how
    // conditions find them.
    for (auto& p : _controller->params) _values.push_back(p.initial);
    // One empty list per state has to exist before enter, which indexes into it. The entry state
    // also raises onStateEnter, from within awake.
    _bindings.assign(_controller->states.size(), {});
    enter(_controller->entry, 0, 0);
}

// Finds the slot of a parameter, or warns and gives -1 when there is no controller yet, no such
// name or another type. Types are not converted: setFloat on an int parameter changes nothing, and
// the getters fall back to false or 0.
int Animator::param(const std::string& name, AnimatorParamType type) const {
    int index = _controller ? _controller->findParam(name) : -1;
    if (index < 0 || _controller->params[static_cast<size_t>(index)].type != type) {
        // Indexed by the enum's value, so the words must keep the order of AnimatorParamType.
        constexpr const char* kKinds[] = {"bool", "int", "float", "trigger"};
        log().warn("animator on '{}' has no {} parameter '{}'", object().name(), kKinds[static_cast<int>(type)], name);
        return -1;
    }
    return index;
}

// The value stays at 1 until a transition that tests this trigger fires. Setting it twice before
// that counts once, and one set too early waits for a state that uses it.
void Animator::setTrigger(const std::string& name) {
    if (int i = param(name, AnimatorParamType::Trigger); i >= 0) _values[static_cast<size_t>(i)] = 1;
}
void Animator::setBool(const std::string& name, bool value) {
    if (int i = param(name, AnimatorParamType::Bool); i >= 0) _values[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
// Kept as a float, which holds whole numbers exactly up to 16,777,216; beyond that neighbouring
// numbers may compare equal.
void Animator::setInteger(const std::string& name, int value) {
    if (int i = param(name, AnimatorParamType::Int); i >= 0)
        _values[static_cast<size_t>(i)] = static_cast<float>(value);
}
void Animator::setFloat(const std::string& name, float value) {
    if (int i = param(name, AnimatorParamType::Float); i >= 0) _values[static_cast<size_t>(i)] = value;
}
bool Animator::getBool(const std::string& name) const {
    int i = param(name, AnimatorParamType::Bool);
    return i >= 0 && _values[static_cast<size_t>(i)] != 0;
}
int Animator::getInteger(const std::string& name) const {
    int i = param(name, AnimatorParamType::Int);
    return i >= 0 ? static_cast<int>(_values[static_cast<size_t>(i)]) : 0;
}
float Animator::getFloat(const std::string& name) const {
    int i = param(name, AnimatorParamType::Float);
    return i >= 0 ? _values[static_cast<size_t>(i)] : 0;
}

// The time is a share of the clip: 0.5 in a clip of 2 seconds starts at 1 second. Conditions are
// not asked and triggers stay set. An unknown state is a failed check here, not a warning as with
// parameters.
void Animator::play(const std::string& state, float normalizedTime) {
    WG_CHECK(_controller, "animator on '" + object().name() + "' has no controller");
    int index = _controller->findState(state);
    WG_CHECK(index >= 0, "animator '" + _controller->name + "' has no state '" + state + "'");
    enter(index, normalizedTime, 0);
}

const std::string& Animator::currentState() const {
    return _state >= 0 ? _controller->states[static_cast<size_t>(_state)].name : kNoState;
}

float Animator::normalizedTime() const {
    if (_state < 0) return 0;
    float length = _controller->states[static_cast<size_t>(_state)].clip.duration;
    // A clip without length counts as finished, which avoids a division by zero and lets exit
    // times up to 1 pass.
    return length > 0 ? _time / length : 1;
}

// The exit time and the conditions must hold together; there is no "or" within a transition, so
// alternatives are written as several transitions. With an exit time of 0.5 and one condition, a
// condition that is true at 0.4 still has to be true once 0.5 is reached.
bool Animator::holds(const AnimatorTransition& t) const {
    if (t.exitTime >= 0 && normalizedTime() < t.exitTime) return false;
    for (auto& c : t.conditions) {
        float v = _values[static_cast<size_t>(c.param)];
        bool ok = false;
        switch (c.op) {
        case CompareOp::Equal:
            ok = v == c.value;
            break;
        case CompareOp::NotEqual:
            ok = v != c.value;
            break;
        case CompareOp::Greater:
            ok = v > c.value;
            break;
        case CompareOp::Less:
            ok = v < c.value;
            break;
        case CompareOp::GreaterOrEqual:
            ok = v >= c.value;
            break;
        case CompareOp::LessOrEqual:
            ok = v <= c.value;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// Those from any state go before the state's own, and within each list the first that holds wins,
// so their order in the file is their priority. Without the check on the current state, a bool
// that stays true would enter its state anew on each advance and hold the clip at its start.
const AnimatorTransition* Animator::pickTransition() const {
    auto usesTrigger = [&](const AnimatorTransition& t) {
        return std::any_of(t.conditions.begin(), t.conditions.end(), [&](auto& c) {
            return _controller->params[static_cast<size_t>(c.param)].type == AnimatorParamType::Trigger;
        });
    };
    // From any state, but not back into the state it is in unless a trigger asks for it.
    for (auto& t : _controller->anyState)
        if ((t.to != _state || usesTrigger(t)) && holds(t)) return &t;
    for (auto& t : _controller->states[static_cast<size_t>(_state)].transitions)
        if (holds(t)) return &t;
    return nullptr;
}

void Animator::advance() { advance(unscaled ? Time::unscaledDelta() : Time::delta()); }

void Animator::advance(float seconds) {
    if (_state < 0) return;
    // A negative animator speed stands still instead of running back. The state's own speed scales
    // its clip but not the crossfade: 0.1 seconds at speed 2 in a state of speed 0.5 move the clip
    // by 0.1 and the blend by 0.2.
    float dt = std::max(0.0f, seconds * speed);
    _time += dt * _controller->states[static_cast<size_t>(_state)].speed;
    _blend += dt;
    applyClip(); // the state it leaves ends where this step takes it, not a frame short
    // At most one transition fires per call, and the new state starts at 0, without the time left
    // over from the old one. Triggers are cleared before enter because it calls the listeners: one
    // that sets the same trigger again must not have it wiped afterwards.
    if (const AnimatorTransition* t = pickTransition()) {
        for (auto& c : t->conditions) // a trigger is spent by the transition it fires
            if (_controller->params[static_cast<size_t>(c.param)].type == AnimatorParamType::Trigger)
                _values[static_cast<size_t>(c.param)] = 0;
        enter(t->to, 0, t->duration);
    }
}

// Gives the targets of a state's tracks, in the order of the tracks. A track whose path leads
// nowhere still gets an empty entry: this keeps the two lists in step, and the equal sizes mark
// the search as done, so the warning comes once. An object that appears at the path later is not
// picked up.
std::vector<Animator::Binding>& Animator::bindings(int state) {
    auto& list = _bindings[static_cast<size_t>(state)];
    auto& tracks = _controller->states[static_cast<size_t>(state)].clip.tracks;
    if (list.size() == tracks.size()) return list; // found once; a target destroyed since is skipped
    for (auto& track : tracks) {
        Object* target = track.path.empty() ? &object() : object().find(track.path);
        Binding b;
        if (!target)
            log().warn("animator '{}' on '{}': nothing at '{}'", _controller->name, object().name(), track.path);
        b.object = target;
        Component* owner = nullptr;
        if (target && track.property == ClipProperty::Alpha) b.alpha = findAlpha(*target, &owner);
        // The alpha pointer is a plain one, so its component is kept beside it as a weak
        // reference; users must ask that first and drop the pointer when the component is gone.
        b.alphaOwner = owner;
        list.push_back(b);
    }
    return list;
}

namespace {
float readProperty(Object& o, IAlpha* alpha, ClipProperty p) {
    switch (p) {
    case ClipProperty::X:
        return o.localPosition().x;
    case ClipProperty::Y:
        return o.localPosition().y;
    case ClipProperty::ScaleX:
        return o.localScale().x;
    case ClipProperty::ScaleY:
        return o.localScale().y;
    case ClipProperty::Rotation:
        return o.localRotation();
    case ClipProperty::Alpha:
        // Without anything that carries an opacity, the object counts as fully opaque.
        return alpha ? alpha->alpha() : 1;
    case ClipProperty::Active:
        return o.activeSelf() ? 1.0f : 0.0f;
    }
    return 0;
}

// An axis is written together with the other's present value, so separate tracks for x and y, or
// for the two scales, can move one object without undoing each other.
void writeProperty(Object& o, IAlpha* alpha, ClipProperty p, float v) {
    switch (p) {
    case ClipProperty::X:
        o.setLocalPosition(Vec2{v, o.localPosition().y});
        break;
    case ClipProperty::Y:
        o.setLocalPosition(Vec2{o.localPosition().x, v});
        break;
    case ClipProperty::ScaleX:
        o.setLocalScale({v, o.localScale().y});
        break;
    case ClipProperty::ScaleY:
        o.setLocalScale({o.localScale().x, v});
        break;
    case ClipProperty::Rotation:
        o.setLocalRotation(v);
        break;
    case ClipProperty::Alpha:
        if (alpha) alpha->setAlpha(v);
        break;
    case ClipProperty::Active:
        // Keys of this property are interpolated like the others: from 1 at 0 s to 0 at 1 s,
        // linear, the object goes inactive just after 0.5 s, not at the second key. Exactly half
        // still counts as active.
        o.setActive(v >= kActiveThreshold);
        break;
    }
}
} // namespace

// Starts a state. The clock and the blend must be set before applyClip, which works from them.
void Animator::enter(int state, float normalizedTime, float blend) {
    _state = state;
    const AnimatorState& s = _controller->states[static_cast<size_t>(state)];
    _time = normalizedTime * s.clip.duration;
    _blend = 0;
    _blendLength = blend;
    auto& list = bindings(state);
    _blendFrom.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        Object* o = list[i].object.get();
        IAlpha* alpha = list[i].alphaOwner ? list[i].alpha : nullptr;
        // The crossfade begins at what the objects show now, not at the old clip's values, so a
        // change in the middle of another crossfade does not jump. Only the new state's tracks are
        // recorded; a property that the old state moved and the new one does not name stays where
        // it was left.
        _blendFrom[i] = o ? readProperty(*o, alpha, s.clip.tracks[i].property) : 0;
    }
    // With a crossfade the weight is 0 here and this writes the recorded values back; without one
    // the new clip shows at once. Listeners come last, so they see the new state in place and may
    // call play themselves.
    applyClip();
    onStateEnter.invoke(s.name);
}

void Animator::applyClip() {
    const AnimatorClip& clip = _controller->states[static_cast<size_t>(_state)].clip;
    auto& list = bindings(_state);
    // A looping clip wraps, so 2.5 seconds into a clip of 1 second shows 0.5, and its exact end
    // shows the start again. A single play holds its last moment, though _time goes on counting.
    float t = clip.loop && clip.duration > 0 ? std::fmod(_time, clip.duration) : std::min(_time, clip.duration);
    // The weight of the new clip: 0.05 seconds into a crossfade of 0.1 it is 0.5, and a value
    // recorded as 0 with a key value of 1 is written as 0.5. The clip already runs during the
    // crossfade, so the target itself may move.
    float w = _blendLength > 0 ? std::min(_blend / _blendLength, 1.0f) : 1;
    for (size_t i = 0; i < list.size() && i < clip.tracks.size(); ++i) {
        Object* o = list[i].object.get();
        if (!o) continue;
        IAlpha* alpha = list[i].alphaOwner ? list[i].alpha : nullptr;
        float v = sampleKeys(clip.tracks[i].keys, t);
        writeProperty(*o, alpha, clip.tracks[i].property, w < 1 ? lerp(_blendFrom[i], v, w) : v);
    }
}

} // namespace wg
