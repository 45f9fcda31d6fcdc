#pragma once
// Writes one object graph as an MS-NRBF record stream into a growable buffer. It knows records, ids and layouts,
// not the game's types: StoredTypes.h walks a value and calls it. Objects held by reference are given an id where
// they are referred to and written after the object that refers to them, in the order they were met.

#include "gamedata/storage/NrbfFormat.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wg::nrbf {

class StreamWriter {
public:
    StreamWriter();

    std::int32_t newId() { return nextId_++; }
    void defer(std::function<void()> write) { pending_.push_back(std::move(write)); }
    void writeDeferred();

    // The record that opens an object of this layout; its member values follow, in the layout's order.
    void beginClass(std::int32_t id, const ClassLayout& layout);
    void beginPrimitiveArray(std::int32_t id, std::size_t length, PrimitiveType element);
    void beginStringArray(std::int32_t id, std::size_t length);
    void beginObjectArray(std::int32_t id, std::size_t length, const MemberType& element);

    // A text in a member or element position; a text written before is referred to by its id.
    void string(const std::string& text);
    void reference(std::int32_t id);
    void nulls(std::size_t count);

    void boolean(bool value) { byte(value ? 1 : 0); }
    void int32(std::int32_t value) { little(std::uint32_t(value), 4); }
    void int64(std::int64_t value) { little(std::uint64_t(value), 8); }
    void single(float value);
    void float64(double value);

    // Ends the stream and gives the buffer's whole content: the end record is followed by zeros up to its size.
    std::vector<std::uint8_t> finish();

private:
    void byte(std::uint8_t value);
    void little(std::uint64_t value, int byteCount);
    void lengthPrefixed(std::string_view text);
    void additionalInfo(const MemberType& type);
    void needGameLibrary(const ClassLayout& layout);
    void needGameLibrary(const MemberType& type);
    std::int32_t gameLibraryId();

    std::vector<std::uint8_t> buffer_;
    std::size_t used_ = 0;
    std::int32_t nextId_ = rootObjectId;
    std::int32_t gameLibraryId_ = 0; // 0 until its record is written
    std::unordered_map<std::string, std::int32_t> classIds_;
    std::unordered_map<std::string, std::int32_t> stringIds_;
    std::deque<std::function<void()>> pending_;
};

} // namespace wg::nrbf
