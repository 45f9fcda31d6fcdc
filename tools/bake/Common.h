#pragma once
// Small helpers that the bakers share: content hashing, file reading and the list of problems found.

#include <cstdint>
#include <cstdio>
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

// Each problem is one line, "file: what is wrong", on the error stream.
class Problems {
public:
    void add(const std::string& file, const std::string& what) {
        fmt::print(stderr, "{}: {}\n", file, what);
        ++count_;
    }
    bool any() const { return count_ > 0; }
    int count() const { return count_; }

private:
    int count_ = 0;
};

} // namespace wg::bake
