#pragma once
// How a crowd of effects shares the mix. One clip sounds only a few times at once (a volley of arrows is heard as
// a volley, not as forty copies stacked into a roar), and past a few voices every effect is turned down a little
// more with each one that joins, so a busy battle stays clear and its sum stays under full scale.
namespace wg {

struct AudioCrowd {
    static constexpr int kMaxVoicesOfOneClip = 3; // more of one clip at once play unheard
    static constexpr int kVoicesAtFullVolume = 3; // up to this many effects sound at their own volume

    // The gain on every effect while `heard` effects sound together: their summed power stays level as more join.
    static float gain(int heard);
};

} // namespace wg
