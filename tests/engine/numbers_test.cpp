// The number forms that the game shows, its rounding and its saturating arithmetic.
#include "engine/core/Numbers.h"

#include <cmath>
#include <gtest/gtest.h>

namespace wg {
namespace {

TEST(Numbers, RoundingGoesHalfToEven) {
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}, {-0.4, 0}};
    for (auto [in, out] : cases) EXPECT_EQ(roundHalfEven(in), out) << in;
}

TEST(Numbers, SaturationNeverWraps) {
    EXPECT_EQ(saturate<int32_t>(1e20), INT32_MAX);
    EXPECT_EQ(saturate<int32_t>(-1e20), INT32_MIN);
    EXPECT_EQ(saturate<int32_t>(std::nan("")), 0);
    EXPECT_EQ(saturate<int32_t>(int64_t{1} << 40), INT32_MAX);
    EXPECT_EQ(saturatingMul(100000, 100000), INT32_MAX);
    EXPECT_EQ(saturatingAdd(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(truncToInt(-3.9), -3);
}

TEST(Numbers, TextForms) {
    EXPECT_EQ(formatNumber(12.0), "12");
    EXPECT_EQ(formatNumber(0.1), "0.1");
    EXPECT_EQ(formatNumber(int64_t{-7}), "-7");
    EXPECT_EQ(formatFixed(1.25, 1), "1.2"); // 1.25 is exact: the tie goes to even
    EXPECT_EQ(formatFixed(1.35, 1), "1.4"); // 1.35 is a little above in binary
    EXPECT_EQ(formatFixed(-0.01, 1), "0.0");
    EXPECT_EQ(formatUpTo(2.0, 1), "2");
    EXPECT_EQ(formatUpTo(2.46, 1), "2.5");
    EXPECT_EQ(formatText("WAVE {0}", {int64_t{12}}), "WAVE 12");
    EXPECT_EQ(formatText("{0:F1}s {1} {{x}} {2}", {3.14159, std::string("ok")}), "3.1s ok {x} {2}");
    EXPECT_EQ(formatText("{0:0.#}%", {12.04}), "12%");
}

} // namespace
} // namespace wg
