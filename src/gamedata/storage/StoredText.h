#pragma once
// The one text value under which a whole record or collection of the player's state is kept: Base64 of an
// MS-NRBF record stream. Reading returns none, never a partial value, for text that does not decode to the
// requested type; what to do then is the caller's choice.

#include "gamedata/storage/Base64.h"
#include "gamedata/storage/StoredRead.h"
#include "gamedata/storage/StoredWrite.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wg::nrbf {

// What can be stored under a key on its own: any record, a list, an array or a dictionary.
template <class T>
concept StoredRoot = StoredRecord<T> || StoredObject<T>;

// The writer's whole buffer: the stream, its end record, then zeros up to the buffer's size.
template <StoredRoot T> std::vector<std::uint8_t> toStoredBytes(const T& value) {
    StreamWriter out;
    writeObject(out, value, out.newId());
    out.writeDeferred();
    return out.finish();
}

template <StoredRoot T> std::string toStoredText(const T& value) { return encodeBase64(toStoredBytes(value)); }

// `error`, when given, receives the reason for a failure, for the log.
template <StoredRoot T>
std::optional<T> fromStoredBytes(std::span<const std::uint8_t> bytes, std::string* error = nullptr) {
    try {
        Graph graph = Graph::parse(bytes);
        Binder binder(graph);
        T value{};
        readValue(binder, graph.root(), value);
        return value;
    } catch (const DecodeError& e) {
        if (error != nullptr) *error = e.what();
        return std::nullopt;
    }
}

template <StoredRoot T> std::optional<T> fromStoredText(std::string_view text, std::string* error = nullptr) {
    auto bytes = decodeBase64(text);
    if (!bytes) {
        if (error != nullptr) *error = "not Base64 text";
        return std::nullopt;
    }
    return fromStoredBytes<T>(*bytes, error);
}

} // namespace wg::nrbf
