#pragma once
// A small text file of records, one a line, that never grows past its bound: when a new line would pass it, the
// oldest lines go, so that about half the bound is left for new ones. The services keep what a phone would have
// sent away (analytics events, scheduled notifications) in such files beside the save. A file that cannot be
// written costs the records, never the game.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

class BoundedRecordFile {
public:
    static constexpr size_t kDefaultMaxBytes = 64 * 1024;
    static constexpr size_t kMaxLineBytes = 1024;

    // An empty path keeps nothing on disk.
    BoundedRecordFile(std::filesystem::path file, size_t maxBytes = kDefaultMaxBytes);

    // Appends one record; line breaks in it become blanks and a record longer than kMaxLineBytes is cut.
    void append(std::string line);
    // The records on disk, oldest first.
    std::vector<std::string> lines() const;

    const std::filesystem::path& file() const { return _file; }
    size_t maxBytes() const { return _maxBytes; }

private:
    bool trimForNewLine(size_t incoming); // false when the file could not be shortened
    void warnOnce(const std::string& what);

    std::filesystem::path _file;
    size_t _maxBytes;
    size_t _size = 0;
    bool _sizeKnown = false;
    bool _warned = false;
};
