/*
 * Carries images between PNG files and tightly packed RGBA bytes by way of SDL surfaces, and makes
 * grey copies of them. Failures come back as an empty optional or false, not as exceptions from
 * SDL. pngSize goes without SDL and reads just the fixed start of the file.
 */
#include "engine/render/Pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace wg {

namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kBitsPerPixel = 32;
constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kHeaderBytes = 24; // signature, chunk length, "IHDR", width, height

// The weights of the eye's sensitivity to red, green and blue.
constexpr float kLumaRed = 0.299f, kLumaGreen = 0.587f, kLumaBlue = 0.114f;

uint32_t bigEndian(const uint8_t* p) {
    // Widening before the shift keeps a high first byte out of the sign bit of int. The bytes 0,
    // 0, 5, 0 give 1280.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

} // namespace

std::optional<Pixels> readPng(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) return std::nullopt;
    // RGBA32 means the byte order red, green, blue, alpha in memory on any platform, which
    // greyCopy relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Pixels image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    size_t rowBytes = static_cast<size_t>(rgba->w) * kBytesPerPixel;
    // SDL may pad its rows, so pitch can exceed rowBytes; one copy of the whole block would then
    // skew the picture.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.pixel(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool writePng(const std::filesystem::path& path, const Pixels& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    // The surface borrows the image's bytes without copying them, and freeing it leaves them
    // alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                           kBitsPerPixel, image.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

Pixels greyCopy(const Pixels& image) {
    Pixels grey = image;
    for (size_t i = 0; i < grey.rgba.size(); i += kBytesPerPixel) {
        uint8_t* p = &grey.rgba[i];
        float luma = kLumaRed * p[0] + kLumaGreen * p[1] + kLumaBlue * p[2];
        // Adding 0.5 rounds to nearest: pure red gives 76.245 and becomes 76. The cap keeps white
        // at 255.
        p[0] = p[1] = p[2] = static_cast<uint8_t>(std::min(255.0f, luma + 0.5f));
    }
    return grey;
}

std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<uint8_t, kHeaderBytes> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (!std::equal(kPngSignature.begin(), kPngSignature.end(), header.begin())) return std::nullopt;
    // The chunk name follows the 8 signature bytes and a 4-byte length; width and height sit at 16
    // and 20.
    if (std::memcmp(&header[12], "IHDR", 4) != 0) return std::nullopt;
    return std::pair<int, int>(static_cast<int>(bigEndian(&header[16])), static_cast<int>(bigEndian(&header[20])));
}

} // namespace wg
