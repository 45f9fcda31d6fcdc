#pragma once
// What tells a bake that its input changed: the format's version, a content hash, and a file read whole.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include <fmt/format.h>

namespace wg::bake {

// Raised whenever what bake writes changes, so that every output is baked again.
constexpr int kBakeFormatVersion = 2;

// FNV-1a: plenty to tell whether a file changed since the last bake.
class Hasher {
public:
    Hasher& add(const std::string& bytes) {
        for (unsigned char c : bytes) h_ = (h_ ^ c) * 0x100000001b3ull;
        h_ = (h_ ^ 0xff) * 0x100000001b3ull; // keeps "ab","c" apart from "a","bc"
        return *this;
    }
    std::string hex() const { return fmt::format("{:016x}", h_); }

private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};

inline std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace wg::bake
