// The game's music as the build bakes it: every piece lasts long enough not to wear on the ear, and its end runs
// into its start as smoothly as any two samples within it, so the loop never clicks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kShortestPieceSeconds = 30.0;
// A click is a jump far beyond what the music does from one sample to the next; a smooth seam is one of many.
constexpr int kSeamStepShareOfTypical = 3;

struct Pcm {
    int channels = 0;
    std::vector<int16_t> samples; // interleaved
};

uint32_t le(const std::vector<char>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}

Pcm readWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), {});
    Pcm pcm;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = le(b, at + 4, 4);
        if (std::memcmp(&b[at], "fmt ", 4) == 0) pcm.channels = static_cast<int>(le(b, at + 10, 2));
        if (std::memcmp(&b[at], "data", 4) == 0) {
            pcm.samples.resize(size / 2);
            std::memcpy(pcm.samples.data(), &b[at + 8], pcm.samples.size() * 2);
        }
        at += 8 + size + (size & 1);
    }
    return pcm;
}

// The median size of a step between neighbouring samples of one channel.
int typicalStep(const std::vector<int>& x) {
    std::vector<int> steps;
    for (size_t i = 1; i < x.size(); ++i) steps.push_back(std::abs(x[i] - x[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() / 2), steps.end());
    return steps[steps.size() / 2];
}

TEST(Music, EveryPieceIsLongAndLoopsWithoutAClick) {
    fs::path sound = fs::path(WG_TEST_BAKED_DIR) / "sound";
    std::ifstream index(sound / "index.json");
    ASSERT_TRUE(index) << "the build bakes the sound before the tests run";
    const nlohmann::json clips = nlohmann::json::parse(index).at("clips");
    int pieces = 0;
    for (const auto& [name, clip] : clips.items()) {
        if (!clip["loop"].get<bool>()) continue;
        ++pieces;
        EXPECT_GE(clip["seconds"].get<double>(), kShortestPieceSeconds) << name;
        Pcm pcm = readWav(sound / clip["file"].get<std::string>());
        ASSERT_GT(pcm.channels, 0) << name;
        for (int c = 0; c < pcm.channels; ++c) {
            std::vector<int> x;
            for (size_t i = static_cast<size_t>(c); i < pcm.samples.size(); i += static_cast<size_t>(pcm.channels))
                x.push_back(pcm.samples[i]);
            ASSERT_GT(x.size(), 3u) << name;
            int typical = std::max(typicalStep(x), 1), n = static_cast<int>(x.size());
            // The last sample runs on into the first, and the slope runs on as well.
            EXPECT_LE(std::abs(x[0] - x[n - 1]), kSeamStepShareOfTypical * typical) << name << " channel " << c;
            int slopeChange = std::abs((x[1] - x[0]) - (x[n - 1] - x[n - 2]));
            EXPECT_LE(slopeChange, kSeamStepShareOfTypical * typical) << name << " channel " << c;
        }
    }
    EXPECT_GE(pieces, 5);
}

} // namespace
