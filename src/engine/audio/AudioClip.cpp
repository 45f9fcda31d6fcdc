/*
 * Finds sound clips by name, works out a WAV's length from its chunk headers, and caches what it
 * loads. wavDuration walks the file chunk by chunk, filling a WavShape from the format block; that
 * block must come before the data block, because the length needs both. load goes through fileOf
 * and duration first, so a bad name or a broken file throws before the mixer decodes anything.
 * Once cached, a clip answers for its name without another look at the disk.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Check.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace wg {

namespace {

constexpr uint16_t kFormatPcm = 1, kFormatFloat = 3, kFormatExtensible = 0xFFFE;
constexpr size_t kFmtMinSize = 16;

// The top byte is widened to unsigned before its shift, because a byte of 0x80 or more moved up 24
// bits does not fit a signed int.
uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

struct WavShape {
    uint16_t format = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    bool haveFormat = false;
};

[[noreturn]] void badWav(const std::filesystem::path& file, const std::string& why) {
    fail("sound clip " + file.string() + " is no usable WAV: " + why);
}

void readFormat(std::ifstream& in, uint32_t size, WavShape& shape, const std::filesystem::path& file) {
    if (size < kFmtMinSize) badWav(file, "its format block is too short");
    std::array<unsigned char, kFmtMinSize> fmt{};
    in.read(reinterpret_cast<char*>(fmt.data()), fmt.size());
    shape.format = le16(&fmt[0]);
    shape.sampleRate = le32(&fmt[4]);
    shape.blockAlign = le16(&fmt[12]);
    shape.haveFormat = true;
    // Sixteen bytes are already read, so this skips the rest of the block and the pad byte that
    // follows an odd size: 18 skips 2, 19 skips 4. The length check above keeps the subtraction
    // from wrapping.
    in.seekg(size - kFmtMinSize + (size & 1), std::ios::cur);
}

// A clip name is a name, not a path: nothing outside the sound folder can be reached through it.
bool plainName(const std::string& name) {
    // A slash after the first character passes, so "ui/click" names a file in a subfolder; two
    // dots in a row are refused anywhere, even in "a..b".
    return !name.empty() && name.find("..") == std::string::npos && name.front() != '/' &&
           name.find('\\') == std::string::npos;
}

// The rate and the block size are divisors in dataDuration, so a zero in either is refused here.
bool validShape(const WavShape& s) {
    bool pcm = s.format == kFormatPcm || s.format == kFormatFloat || s.format == kFormatExtensible;
    return pcm && s.sampleRate > 0 && s.blockAlign > 0;
}

void readRiffHeader(std::ifstream& in, const std::filesystem::path& file) {
    std::array<char, 12> riff{};
    in.read(riff.data(), riff.size());
    if (!in || std::string(riff.data(), 4) != "RIFF" || std::string(riff.data() + 8, 4) != "WAVE")
        badWav(file, "it has no RIFF/WAVE header");
}

float dataDuration(std::ifstream& in, uint32_t size, const WavShape& shape, const std::filesystem::path& file) {
    if (!shape.haveFormat || !validShape(shape)) badWav(file, "its samples are not plain PCM");
    // A writer that streamed the file may leave the size open; the file's end bounds it.
    uint64_t available = std::filesystem::file_size(file) - static_cast<uint64_t>(in.tellg());
    // With 4 bytes a frame, 176400 bytes are 44100 frames, one second at 44100 Hz; a partial frame
    // at the end is dropped.
    uint64_t frames = std::min<uint64_t>(size, available) / shape.blockAlign;
    return static_cast<float>(static_cast<double>(frames) / shape.sampleRate);
}

} // namespace

float wavDuration(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) fail("cannot open sound clip " + file.string());
    readRiffHeader(in, file);
    WavShape shape;
    std::array<unsigned char, 8> head{};
    // Each pass must start on a chunk header, so both branches below leave the stream just past
    // their chunk and its padding. Fewer than eight bytes left ends the walk.
    while (in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        std::string id(head.begin(), head.begin() + 4);
        uint32_t size = le32(&head[4]);
        if (id == "data") return dataDuration(in, size, shape, file);
        if (id == "fmt ")
            readFormat(in, size, shape, file);
        else
            in.seekg(size + (size & 1), std::ios::cur);
    }
    badWav(file, "it has no data block");
}

AudioClips::AudioClips(const std::filesystem::path& bakedFolder, bool decode)
    : _folder(bakedFolder / "sound"), _decode(decode) {}

// AudioClip does not free its samples itself; they go here, and the references that load gave out
// end with them.
AudioClips::~AudioClips() {
    for (auto& [name, clip] : _cache)
        if (clip->_chunk) Mix_FreeChunk(clip->_chunk);
}

std::filesystem::path AudioClips::fileOf(const std::string& name) const {
    WG_CHECK(plainName(name), "\"" + name + "\" is no valid sound clip name");
    return _folder / (name + ".wav");
}

// Answers false for a bad name or an unreadable folder, where fileOf and duration would throw.
bool AudioClips::exists(const std::string& name) const {
    if (_cache.count(name)) return true;
    std::error_code ignored;
    return plainName(name) && std::filesystem::is_regular_file(_folder / (name + ".wav"), ignored);
}

float AudioClips::duration(const std::string& name) const {
    if (auto it = _cache.find(name); it != _cache.end()) return it->second->_duration;
    // The message is built only when the check fails; for an invalid name fileOf then throws its
    // own error first.
    WG_CHECK(exists(name), "no sound clip \"" + name + "\" (looked for " + fileOf(name).string() + ")");
    return wavDuration(fileOf(name));
}

// The clip enters the cache as the last step, so a failed load leaves nothing behind and the next
// call tries again. The reference stays good while more clips are loaded, since each clip has its
// own allocation.
const AudioClip& AudioClips::load(const std::string& name) {
    if (auto it = _cache.find(name); it != _cache.end()) return *it->second;
    auto clip = std::make_unique<AudioClip>();
    clip->_name = name;
    clip->_file = fileOf(name);
    clip->_duration = duration(name);
    if (_decode) {
        clip->_chunk = Mix_LoadWAV(clip->_file.string().c_str());
        WG_CHECK(clip->_chunk, "cannot decode sound clip " + clip->_file.string() + ": " + Mix_GetError());
    }
    return *_cache.emplace(name, std::move(clip)).first->second;
}

// A missing folder gives an empty list, and subfolders are not searched.
std::vector<std::string> AudioClips::names() const {
    std::vector<std::string> out;
    std::error_code ignored;
    for (auto& entry : std::filesystem::directory_iterator(_folder, ignored))
        if (entry.is_regular_file() && entry.path().extension() == ".wav") out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace wg
