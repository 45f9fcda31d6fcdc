#include "foundation/BarCover.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Counts {
    int top, town;
    bool operator==(const Counts&) const = default;
};

Counts counts() { return {bars::topBarCovers(), bars::townBarCovers()}; }

} // namespace

// A bar stays covered while any popup that covers it shows, whichever of them closes first, and each holder
// counts once however often it is asked to cover or to give back.
TEST(BarCover, CountsEachShownPopupOnceUntilTheLastCloses) {
    const Counts before = counts();
    auto shade = std::make_unique<BarCover>();
    BarCover topOnly, townOnly;
    shade->cover(bars::Covers::Both);
    shade->cover(bars::Covers::Both);
    topOnly.cover(bars::Covers::TopBar);
    townOnly.cover(bars::Covers::TownBar);
    EXPECT_EQ(counts(), (Counts{before.top + 2, before.town + 2}));

    shade->uncover();
    shade->uncover();
    EXPECT_EQ(counts(), (Counts{before.top + 1, before.town + 1})) << "the popups under it still cover the bars";
    EXPECT_FALSE(shade->covering());

    // A holder gives back what it covered even when it goes away while shown.
    shade->cover(bars::Covers::TownBar);
    shade.reset();
    topOnly.uncover();
    townOnly.uncover();
    EXPECT_EQ(counts(), before);
}
