#pragma once
// The device calls for a draw list. A batch joins an earlier call of the same texture and clip when nothing drawn
// between the two overlaps it: draws that touch no common pixel may trade places, so the picture stays exactly
// what the list's order gives while the device gets far fewer calls (the sprites of one atlas, drawn between the
// texts and bars of other pages, go out together).
#include "engine/render/Draw.h"

#include <cstdint>
#include <vector>

namespace wg {

class CallMerge {
public:
    static constexpr uint32_t kEnd = UINT32_MAX;
    // One device call: its state is that of its first batch; its batches, in list order, chained by `next`.
    struct Call {
        uint32_t firstBatch = kEnd, lastBatch = kEnd;
        float left = 0, bottom = 0, right = 0, top = 0; // what its batches cover, in canvas pixels
    };

    // Groups the list's batches into calls, leaving out those that draw nothing on the canvas. `margin` (canvas pixels)
    // widens each batch's box, so that two boxes that round to a shared device pixel count as overlapping.
    void build(const DrawList& list, float margin);
    const std::vector<Call>& calls() const { return _calls; }
    // The batch drawn after `batch` in its call; kEnd after its last.
    uint32_t next(uint32_t batch) const { return _next[batch]; }

private:
    std::vector<Call> _calls; // reused from frame to frame
    std::vector<uint32_t> _next;
};

} // namespace wg
