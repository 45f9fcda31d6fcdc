#pragma once
// Packs rectangles onto square pages with a skyline, bottom-left first, so that an atlas wastes little room.
// Rectangles keep a gap of `padding` pixels to one another and to the page edges.

#include <cstdint>
#include <string>
#include <vector>

namespace wg::bake {

struct PackSize {
    int w = 0;
    int h = 0;
};

struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct PackResult {
    std::vector<Placement> placements; // one per input, in input order
    std::vector<PackSize> pageSizes;   // the used extent of each page, padding included
    std::vector<int> oversized;        // inputs that fit on no page; they have no placement
};

// Packs the sizes onto as few pages of pageSize x pageSize as this greedy packer manages.
PackResult pack(const std::vector<PackSize>& sizes, int pageSize, int padding);

} // namespace wg::bake
