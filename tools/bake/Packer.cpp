/*
 * Places boxes one after another, tallest first, each on the first page with room for it. A page
 * is modelled by its skyline, a list of segments that runs without gaps from the left padding to
 * the page's right edge; find picks a spot and place raises the skyline over it. The index from
 * find holds just until the next place on that page, so the two are called as a pair.
 */
#include "Packer.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace wg::bake {
namespace {

// The top edge of the packed area, as runs of equal height from left to right.
struct Segment {
    int x;
    int y;
    int w;
};

class Skyline {
public:
    Skyline(int pageSize, int padding) : size_(pageSize), pad_(padding) {
        // The padding on the left and at the low end of y is set aside once, here. After that a
        // box brings its own gap on the far sides, which also parts it from the next box.
        segments_.push_back({pad_, pad_, size_ - pad_});
    }

    // Finds the lowest spot (then the leftmost) for a box of w x h, gap included on its right and top.
    bool find(int w, int h, int& outX, int& outY, size_t& outIndex) const {
        int bestY = std::numeric_limits<int>::max();
        for (size_t i = 0; i < segments_.size(); ++i) {
            int y = 0;
            if (!fits(i, w + pad_, y) || y + h + pad_ > size_) continue;
            // Strictly less, so on a tie the earlier segment, which lies further left, stays
            // chosen.
            if (y < bestY) {
                bestY = y;
                outX = segments_[i].x;
                outIndex = i;
            }
        }
        outY = bestY;
        return bestY != std::numeric_limits<int>::max();
    }

    void place(size_t index, int x, int y, int w, int h) {
        int width = std::min(w + pad_, size_ - x);
        // The new run goes in before the ones it covers, which are then cut back from the left.
        // With a page of 64 and a padding of 2, a 10 x 8 box at (2, 2) turns {2, 2, 62} into {2,
        // 12, 12} and {14, 2, 50}.
        segments_.insert(segments_.begin() + static_cast<long>(index), {x, y + h + pad_, width});
        int right = x + width;
        for (size_t i = index + 1; i < segments_.size();) {
            Segment& s = segments_[i];
            if (s.x >= right) break;
            int overlap = right - s.x;
            if (overlap >= s.w) {
                segments_.erase(segments_.begin() + static_cast<long>(i));
                continue;
            }
            s.x += overlap;
            s.w -= overlap;
            break;
        }
        merge();
    }

private:
    // The height a box of width w reaches when its left edge sits on segment i.
    bool fits(size_t i, int w, int& y) const {
        if (segments_[i].x + w > size_) return false;
        y = 0;
        int left = w;
        for (size_t j = i; j < segments_.size() && left > 0; ++j) {
            // The box rests on the highest run beneath it; the room above lower runs under it is
            // given up.
            y = std::max(y, segments_[j].y);
            left -= segments_[j].w;
        }
        return left <= 0;
    }

    void merge() {
        for (size_t i = 0; i + 1 < segments_.size();) {
            if (segments_[i].y == segments_[i + 1].y) {
                segments_[i].w += segments_[i + 1].w;
                // i stays put, so that a third run of the same height joins as well.
                segments_.erase(segments_.begin() + static_cast<long>(i) + 1);
            } else {
                ++i;
            }
        }
    }

    int size_;
    int pad_;
    std::vector<Segment> segments_;
};

// Tall boxes first, then wide ones: the skyline stays flat and fills well.
std::vector<int> packingOrder(const std::vector<PackSize>& sizes) {
    std::vector<int> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so boxes of equal size keep their input order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
        return sizes[a].w > sizes[b].w;
    });
    return order;
}

} // namespace

PackResult pack(const std::vector<PackSize>& sizes, int pageSize, int padding) {
    PackResult result;
    result.placements.resize(sizes.size());
    std::vector<Skyline> pages;
    for (int index : packingOrder(sizes)) {
        const PackSize& s = sizes[index];
        // A box needs the gap on both sides: with a page of 64 and a padding of 2, a width of 60
        // fits and 61 does not. What passes here fits an empty page, so the find on a new page
        // succeeds.
        if (s.w + 2 * padding > pageSize || s.h + 2 * padding > pageSize) {
            result.oversized.push_back(index);
            continue;
        }
        int x = 0, y = 0;
        size_t seg = 0;
        size_t page = 0;
        for (; page < pages.size(); ++page)
            if (pages[page].find(s.w, s.h, x, y, seg)) break;
        if (page == pages.size()) {
            pages.emplace_back(pageSize, padding);
            result.pageSizes.push_back({0, 0});
            pages.back().find(s.w, s.h, x, y, seg);
        }
        pages[page].place(seg, x, y, s.w, s.h);
        result.placements[index] = {static_cast<int>(page), x, y};
        PackSize& used = result.pageSizes[page];
        used.w = std::max(used.w, std::min(pageSize, x + s.w + padding));
        used.h = std::max(used.h, std::min(pageSize, y + s.h + padding));
    }
    // Collected in packing order, so put back into input order.
    std::sort(result.oversized.begin(), result.oversized.end());
    return result;
}

} // namespace wg::bake
