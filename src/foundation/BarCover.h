#pragma once
// The top bar and the town bar stand over the lobby. A popup that lies over one of them sends it behind the
// lobby while it shows, so that none of the bar's buttons shows or takes a press over the popup. Each bar counts
// the popups that cover it and comes back over the lobby only when the last of them closes, so a popup closed over
// another never brings a bar back over the one still open. This is the one place where the bars change places
// for popups; a popup holds a BarCover and says which bars it covers.
#include <cstdint>

namespace bars {

enum class Covers : std::uint8_t { TopBar = 1, TownBar = 2, Both = 3 };

// How many shown popups cover the top bar, and the town bar.
int topBarCovers();
int townBarCovers();

// Puts each bar in its place after the lobby side was rebuilt or moved its screens: a covered bar behind the
// lobby, an uncovered one over it (the town bar under the top bar).
void placeBars();

} // namespace bars

// Held by a popup: covers its bars once while it shows and gives them back once when it closes, however often
// either is asked.
class BarCover {
public:
    BarCover() = default;
    BarCover(const BarCover&) = delete;
    BarCover& operator=(const BarCover&) = delete;
    ~BarCover() { uncover(); }

    void cover(bars::Covers which);
    void uncover();
    bool covering() const { return _covering; }

private:
    bars::Covers _which = bars::Covers::Both;
    bool _covering = false;
};
