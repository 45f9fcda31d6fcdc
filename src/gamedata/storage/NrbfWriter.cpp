#include "gamedata/storage/NrbfWriter.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace wg::nrbf {
namespace {

constexpr std::size_t initialCapacity = 256;
constexpr std::size_t maxShortNullRun = 255;
constexpr std::uint8_t writerMoreLengthBits = 0x80;
constexpr std::uint8_t lengthBitsPerByte = 7;

bool needsLibrary(const MemberType& type) { return type.binary == BinaryType::Class; }

} // namespace

StreamWriter::StreamWriter() : buffer_(initialCapacity, 0) {
    byte(std::uint8_t(RecordType::SerializedStreamHeader));
    int32(rootObjectId);
    int32(noHeaderId);
    int32(majorVersion);
    int32(minorVersion);
}

void StreamWriter::writeDeferred() {
    while (!pending_.empty()) {
        auto write = std::move(pending_.front());
        pending_.pop_front();
        write();
    }
}

void StreamWriter::beginClass(std::int32_t id, const ClassLayout& layout) {
    if (auto known = classIds_.find(layout.name); known != classIds_.end()) {
        byte(std::uint8_t(RecordType::ClassWithId));
        int32(id);
        int32(known->second);
        return;
    }
    needGameLibrary(layout);
    byte(std::uint8_t(layout.inGameLibrary ? RecordType::ClassWithMembersAndTypes
                                           : RecordType::SystemClassWithMembersAndTypes));
    int32(id);
    lengthPrefixed(layout.name);
    int32(std::int32_t(layout.members.size()));
    for (const auto& member : layout.members) lengthPrefixed(member.name);
    for (const auto& member : layout.members) byte(std::uint8_t(member.type.binary));
    for (const auto& member : layout.members) additionalInfo(member.type);
    if (layout.inGameLibrary) int32(gameLibraryId());
    classIds_.emplace(layout.name, id);
}

void StreamWriter::beginPrimitiveArray(std::int32_t id, std::size_t length, PrimitiveType element) {
    byte(std::uint8_t(RecordType::ArraySinglePrimitive));
    int32(id);
    int32(std::int32_t(length));
    byte(std::uint8_t(element));
}

void StreamWriter::beginStringArray(std::int32_t id, std::size_t length) {
    byte(std::uint8_t(RecordType::ArraySingleString));
    int32(id);
    int32(std::int32_t(length));
}

void StreamWriter::beginObjectArray(std::int32_t id, std::size_t length, const MemberType& element) {
    needGameLibrary(element);
    byte(std::uint8_t(RecordType::BinaryArray));
    int32(id);
    byte(std::uint8_t(BinaryArrayType::Single));
    int32(1); // rank
    int32(std::int32_t(length));
    byte(std::uint8_t(element.binary));
    additionalInfo(element);
}

void StreamWriter::string(const std::string& text) {
    if (auto known = stringIds_.find(text); known != stringIds_.end()) return reference(known->second);
    std::int32_t id = newId();
    byte(std::uint8_t(RecordType::BinaryObjectString));
    int32(id);
    lengthPrefixed(text);
    stringIds_.emplace(text, id);
}

void StreamWriter::reference(std::int32_t id) {
    byte(std::uint8_t(RecordType::MemberReference));
    int32(id);
}

void StreamWriter::nulls(std::size_t count) {
    while (count > 0) {
        std::size_t run = std::min<std::size_t>(count, std::numeric_limits<std::int32_t>::max());
        if (run == 1) {
            byte(std::uint8_t(RecordType::ObjectNull));
        } else if (run <= maxShortNullRun) {
            byte(std::uint8_t(RecordType::ObjectNullMultiple256));
            byte(std::uint8_t(run));
        } else {
            byte(std::uint8_t(RecordType::ObjectNullMultiple));
            int32(std::int32_t(run));
        }
        count -= run;
    }
}

void StreamWriter::single(float value) { little(std::bit_cast<std::uint32_t>(value), 4); }
void StreamWriter::float64(double value) { little(std::bit_cast<std::uint64_t>(value), 8); }

std::vector<std::uint8_t> StreamWriter::finish() {
    byte(std::uint8_t(RecordType::MessageEnd));
    return std::move(buffer_);
}

void StreamWriter::byte(std::uint8_t value) {
    if (used_ == buffer_.size()) buffer_.resize(buffer_.size() * 2, 0);
    buffer_[used_++] = value;
}

void StreamWriter::little(std::uint64_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) byte(std::uint8_t(value >> (8 * i)));
}

void StreamWriter::lengthPrefixed(std::string_view text) {
    std::size_t length = text.size();
    do {
        std::uint8_t low = length & (writerMoreLengthBits - 1);
        length >>= lengthBitsPerByte;
        byte(length > 0 ? low | writerMoreLengthBits : low);
    } while (length > 0);
    for (char c : text) byte(std::uint8_t(c));
}

void StreamWriter::additionalInfo(const MemberType& type) {
    switch (type.binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        byte(std::uint8_t(type.primitive));
        break;
    case BinaryType::SystemClass:
        lengthPrefixed(type.className);
        break;
    case BinaryType::Class:
        lengthPrefixed(type.className);
        int32(gameLibraryId());
        break;
    default:
        break;
    }
}

void StreamWriter::needGameLibrary(const ClassLayout& layout) {
    bool needed =
        layout.inGameLibrary || std::any_of(layout.members.begin(), layout.members.end(),
                                            [](const MemberLayout& member) { return needsLibrary(member.type); });
    if (needed) gameLibraryId();
}

void StreamWriter::needGameLibrary(const MemberType& type) {
    if (needsLibrary(type)) gameLibraryId();
}

// The library record goes just before the first record that names it, wherever that is.
std::int32_t StreamWriter::gameLibraryId() {
    if (gameLibraryId_ == 0) {
        gameLibraryId_ = newId();
        byte(std::uint8_t(RecordType::BinaryLibrary));
        int32(gameLibraryId_);
        lengthPrefixed(gameLibrary);
    }
    return gameLibraryId_;
}

} // namespace wg::nrbf
