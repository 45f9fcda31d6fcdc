#include "engine/render/CallMerge.h"

#include <algorithm>
#include <limits>

namespace wg {

namespace {

// How many calls back a batch looks for its like: enough for a field of units between interface layers, and a
// bound on the work of a list of thousands of batches.
constexpr size_t kLookBack = 32;

bool sameState(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.texture == b.texture && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

// The pixels a batch can change: its vertices' box within its clip and the canvas, widened by the margin; false
// when that is empty (the batch lies wholly off the canvas or outside its clip, and draws nothing).
bool boxOf(const DrawList& list, const DrawList::Batch& batch, float margin, CallMerge::Call& box) {
    const auto& vertices = list.vertices();
    box.left = box.bottom = std::numeric_limits<float>::max();
    box.right = box.top = std::numeric_limits<float>::lowest();
    for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
        Vec2 p = vertices[i].pos;
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.bottom = std::min(box.bottom, p.y);
        box.top = std::max(box.top, p.y);
    }
    Rect clip = batch.reach();
    box.left = std::max(box.left, clip.x) - margin;
    box.bottom = std::max(box.bottom, clip.y) - margin;
    box.right = std::min(box.right, clip.x + clip.w) + margin;
    box.top = std::min(box.top, clip.y + clip.h) + margin;
    return box.left + 2 * margin < box.right && box.bottom + 2 * margin < box.top;
}

bool overlap(const CallMerge::Call& a, const CallMerge::Call& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

void widen(CallMerge::Call& call, const CallMerge::Call& box) {
    call.left = std::min(call.left, box.left);
    call.bottom = std::min(call.bottom, box.bottom);
    call.right = std::max(call.right, box.right);
    call.top = std::max(call.top, box.top);
}

} // namespace

void CallMerge::build(const DrawList& list, float margin) {
    const auto& batches = list.batches();
    _calls.clear();
    _next.assign(batches.size(), kEnd);
    for (uint32_t b = 0; b < batches.size(); ++b) {
        Call box;
        if (!boxOf(list, batches[b], margin, box)) continue;
        Call* joined = nullptr;
        for (size_t back = 0; back < std::min(kLookBack, _calls.size()); ++back) {
            Call& call = _calls[_calls.size() - 1 - back];
            if (sameState(batches[call.firstBatch], batches[b])) {
                joined = &call;
                break;
            }
            if (overlap(call, box)) break; // it must stay drawn over this call
        }
        if (!joined) {
            box.firstBatch = box.lastBatch = b;
            _calls.push_back(box);
            continue;
        }
        _next[joined->lastBatch] = b;
        joined->lastBatch = b;
        widen(*joined, box);
    }
}

} // namespace wg
