#pragma once
// The one table of easing curves, shared by tweens, skeleton keys and animator clips: each maps the fraction of a
// transition (0..1) to the fraction of the change (0 at 0 and 1 at 1; Back and Elastic overshoot in between).
#include <string_view>

namespace wg {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Step, // holds the start value until the end: for cut-out keys that snap
    Count
};

// The eased fraction; `t` is clamped to 0..1 first.
float ease(Ease curve, float t);
// The curve's name as content writes it: "linear", "outBack", "inOutQuad", "step".
std::string_view easeName(Ease curve);
// Reads a name, ignoring case, '-' and '_' ("OutBack", "out-back"; "stepped" for "step"); false when there is
// no such curve.
bool parseEase(std::string_view name, Ease& out);

} // namespace wg
