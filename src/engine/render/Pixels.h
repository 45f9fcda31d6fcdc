#pragma once
// Pixels in memory (straight-alpha RGBA, rows from the top) and their PNG files: atlas pages on the way in,
// screenshots on the way out.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace wg {

struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes

    Pixels() = default;
    Pixels(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Nothing when the file is missing or not an image.
std::optional<Pixels> readPng(const std::filesystem::path& path);
bool writePng(const std::filesystem::path& path, const Pixels& image);

// The same picture without colour: the luminance of each pixel, its alpha unchanged.
Pixels greyCopy(const Pixels& image);

// The width and height from a PNG file's header, without decoding it; nothing when it is not a PNG.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& path);

} // namespace wg
