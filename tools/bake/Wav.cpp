/*
 * Builds a whole WAV file in memory, a 44-byte header and then the samples, and puts finished
 * bytes on disk through a temporary file. The helpers append the low byte first whatever the
 * host's byte order, as RIFF wants. Since they only append, the order of the calls is the file's
 * layout.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace wg::bake {
namespace {

constexpr int kBitsPerSample = 16;
constexpr float kFullScale = 32767.0f;

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

} // namespace

std::vector<uint8_t> encodeWav(const Audio& audio) {
    const uint32_t channels = static_cast<uint32_t>(audio.channels);
    // Bytes in one frame: stereo gives 2 * 16 / 8 = 4.
    const uint32_t blockAlign = channels * kBitsPerSample / 8;
    const uint32_t dataBytes = static_cast<uint32_t>(audio.samples.size()) * kBitsPerSample / 8;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out the tag and itself: 44 - 8 = 36, plus the samples.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, channels);
    put32(out, kSampleRate);
    put32(out, kSampleRate * blockAlign);
    put16(out, blockAlign);
    put16(out, kBitsPerSample);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : audio.samples) {
        // Clamping comes first so that the result fits 16 bits: 1.5 becomes 32767, and -1 becomes
        // -32767.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * kFullScale);
        put16(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xffff);
    }
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string temp = path + ".part";
    {
        // The inner scope closes the stream, and so flushes it, before the rename.
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

} // namespace wg::bake
