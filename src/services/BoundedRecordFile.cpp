#include "services/BoundedRecordFile.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// A bound below this could not hold even one full record.
constexpr size_t kSmallestBound = 2 * BoundedRecordFile::kMaxLineBytes;
constexpr size_t kFarTooBig = 4;
} // namespace

BoundedRecordFile::BoundedRecordFile(fs::path file, size_t maxBytes)
    : _file(std::move(file)), _maxBytes(std::max(maxBytes, kSmallestBound)) {}

void BoundedRecordFile::append(std::string line) {
    if (_file.empty()) return;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    if (line.size() > kMaxLineBytes) line.resize(kMaxLineBytes);
    line += '\n';
    if (!trimForNewLine(line.size())) return; // rather lose the record than the bound
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    if (!(out << line)) {
        warnOnce("cannot write");
        return;
    }
    _size += line.size();
}

std::vector<std::string> BoundedRecordFile::lines() const {
    std::vector<std::string> out;
    std::ifstream in(_file, std::ios::binary);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Drops the oldest records when the new one would pass the bound; rewritten through a second file, so that a
// crash in between leaves the old records or the new ones, not a torn file.
bool BoundedRecordFile::trimForNewLine(size_t incoming) {
    if (!_sizeKnown) {
        std::error_code error;
        auto size = fs::file_size(_file, error);
        _size = error ? 0 : static_cast<size_t>(size);
        _sizeKnown = true;
    }
    if (_size + incoming <= _maxBytes) return true;
    // A file grown far past the bound by someone else is started afresh rather than read whole.
    std::vector<std::string> kept = _size <= kFarTooBig * _maxBytes ? lines() : std::vector<std::string>{};
    size_t keptBytes = 0, first = kept.size();
    while (first > 0 && keptBytes + kept[first - 1].size() + 1 <= _maxBytes / 2) keptBytes += kept[--first].size() + 1;
    fs::path next = _file;
    next += ".new";
    {
        std::ofstream out(next, std::ios::trunc | std::ios::binary);
        for (size_t i = first; i < kept.size(); ++i) out << kept[i] << '\n';
        if (!out) {
            warnOnce("cannot shorten");
            return false;
        }
    }
    std::error_code error;
    fs::rename(next, _file, error);
    if (error) {
        warnOnce("cannot shorten");
        return false;
    }
    _size = keptBytes;
    return true;
}

void BoundedRecordFile::warnOnce(const std::string& what) {
    if (_warned) return;
    _warned = true;
    wg::log().warn("records: {} {}", what, _file.string());
}
