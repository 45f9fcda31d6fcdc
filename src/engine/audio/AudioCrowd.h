#pragma once
// How a crowd of effects shares the mix. One clip sounds only a few times at once, and never twice within a few
// hundredths of a second, where the copies would only stack into one louder sound (a volley of arrows is heard as
// a volley, not as forty copies stacked into a roar). From the second voice on every effect is turned down a
// little more with each one that joins, so a busy battle stays clear and its sum, over the music, stays under full
// scale: with two effects at their own volume, bursts of three to six over the battle music went past it.
namespace wg {

struct AudioCrowd {
    static constexpr int kMaxVoicesOfOneClip = 3;       // more of one clip at once play unheard
    static constexpr double kSameClipGapSeconds = 0.04; // a clip again this soon after itself plays unheard
    static constexpr int kVoicesAtFullVolume = 1;       // up to this many effects sound at their own volume

    // The gain on every effect while `heard` effects sound together: their summed power stays level as more join.
    static float gain(int heard);
};

} // namespace wg
