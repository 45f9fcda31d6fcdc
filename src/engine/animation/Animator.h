#pragma once
// A small state machine for interface and effect animations. Its controller file (content/animators/<name>.json)
// names parameters (bool, int, float, trigger) and states; each state plays a clip of keyed properties of objects
// found by path below the animator's object (local x and y, scale x and y, rotation, opacity, the active flag),
// and leaves by the first of its transitions whose conditions hold, crossfading over the transition's duration.
//
//   {"parameters": {"show": "trigger", "open": "bool", "count": {"type": "int", "default": 0}},
//    "entry": "Hidden",
//    "states": {
//      "Hidden": {"clip": {"duration": 0.2, "tracks": [{"path": "Panel", "property": "alpha",
//                                                       "keys": [{"t": 0, "v": 0}]}]},
//                 "transitions": [{"to": "Shown", "conditions": [{"param": "show"}], "duration": 0.1}]},
//      "Shown": {"clip": {...}, "speed": 1,
//                "transitions": [{"to": "Hidden", "conditions": [{"param": "count", "op": ">", "value": 2}],
//                                 "exitTime": 1}]}},
//    "any": [ transitions that leave from every state ]}
//
// A transition without conditions waits for the end of its state's clip (exit time 1) unless it names another.
#include "engine/animation/SkeletonData.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace wg {

enum class AnimatorParamType { Bool, Int, Float, Trigger };
enum class ClipProperty { X, Y, ScaleX, ScaleY, Rotation, Alpha, Active };
enum class CompareOp { Equal, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual };

struct AnimatorParam {
    std::string name;
    AnimatorParamType type = AnimatorParamType::Bool;
    float initial = 0;
};

struct ClipTrack {
    std::string path; // below the animator's object; empty: the object itself
    ClipProperty property = ClipProperty::X;
    std::vector<CurveKey> keys; // the value in x
};

struct AnimatorClip {
    float duration = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
};

struct AnimatorCondition {
    int param = 0;
    CompareOp op = CompareOp::Equal;
    float value = 1;
};

struct AnimatorTransition {
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1; // in normalized time; negative: none
    float duration = 0;  // seconds of crossfade
};

struct AnimatorState {
    std::string name;
    AnimatorClip clip;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParam> params;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
    int entry = 0;

    int findParam(std::string_view name) const;
    int findState(std::string_view name) const;

    // content/animators/<name>.json (a leading "animators/" and a trailing ".json" are allowed), read once.
    static const AnimatorController& get(const std::string& name);
    static const AnimatorController& add(const std::string& name, const std::string& jsonText);
    static std::string check(const std::string& name); // empty when it loads, else what is wrong
    static void clearCache();
};

class Object;
class IAlpha;

class Animator final : public Component {
public:
    std::string controller;
    float speed = 1;
    bool unscaled = false; // true: real time, for menus that run while the game is paused

    void describe(Describe& d) override;

    void setTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    void setInteger(const std::string& name, int value);
    void setFloat(const std::string& name, float value);
    bool getBool(const std::string& name) const;
    int getInteger(const std::string& name) const;
    float getFloat(const std::string& name) const;

    // Jumps to a state at once, without a crossfade.
    void play(const std::string& state, float normalizedTime = 0);
    const std::string& currentState() const;
    // Time in the state over its clip's length: 1 at the end of a single play (it keeps counting after).
    float normalizedTime() const;
    bool isInTransition() const { return _blendLength > 0 && _blend < _blendLength; }
    Event<const std::string&> onStateEnter;

    // The animation pass.
    void advance();
    void advance(float seconds);

protected:
    void awake() override;

private:
    // A track's target, found once: weak, so that an object destroyed under the animator is skipped.
    struct Binding {
        Weak<Object> object;
        Weak<Component> alphaOwner;
        IAlpha* alpha = nullptr;
    };
    int param(const std::string& name, AnimatorParamType type) const;
    bool holds(const AnimatorTransition& t) const;
    const AnimatorTransition* pickTransition() const;
    void enter(int state, float normalizedTime, float blend);
    void applyClip();
    std::vector<Binding>& bindings(int state);

    const AnimatorController* _controller = nullptr;
    std::vector<float> _values;
    int _state = -1;
    float _time = 0, _blend = 0, _blendLength = 0;
    std::vector<float> _blendFrom;               // the values of the state's tracks when its crossfade began
    std::vector<std::vector<Binding>> _bindings; // per state, found on first entry
};

} // namespace wg
