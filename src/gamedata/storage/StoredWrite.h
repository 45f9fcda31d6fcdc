/*
 * Turns typed values into records by choosing a branch per type at compile time: `writeValue`
 * serves a member or element position, `writeObject` the body of an object whose id is known. A
 * value not written in place gets a new id, a reference where it is used and a queued call that
 * writes the body later. Those calls capture the writer and the values by reference, so both must
 * stay alive and in place until the queue has run.
 */
#pragma once
// Writes a stored value into a StreamWriter: its object records, the values of its members, and the objects it
// holds by reference, which are queued and written after it.

#include "gamedata/storage/NrbfWriter.h"
#include "gamedata/storage/StoredTypes.h"

#include <algorithm>
#include <cstdint>

namespace wg::nrbf {

template <class T> void writeObject(StreamWriter& out, const T& value, std::int32_t id);

// A value in a member or element position.
template <class T> void writeValue(StreamWriter& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        out.boolean(value);
    else if constexpr (std::is_same_v<T, std::int32_t>)
        out.int32(value);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        out.int64(value);
    else if constexpr (std::is_same_v<T, float>)
        out.single(value);
    else if constexpr (std::is_same_v<T, double>)
        out.float64(value);
    else if constexpr (StoredString<T>)
        out.string(value);
    else if constexpr (StoredOptional<T>) {
        static_assert(StoredString<typename T::value_type> || StoredObject<typename T::value_type>,
                      "only texts and objects held by reference can be null");
        if (value)
            writeValue(out, *value);
        else
            out.nulls(1);
    } else if constexpr (writtenInPlace<T>()) {
        writeObject(out, value, out.newId());
    } else {
        std::int32_t id = out.newId();
        out.reference(id);
        // The id is copied into the call so that the body carries the number the reference
        // announced. Nothing looks for an earlier id of the same value: visited twice, it is
        // written as two objects.
        out.defer([&out, &value, id] { writeObject(out, value, id); });
    }
}

template <class T> struct MemberWriter {
    StreamWriter& out;
    const T& record;
    // The name is unused because the values go out bare, in the order `T::members` visits them;
    // that order must agree with `layoutOf<T>()`.
    template <class M, class C> void operator()(std::string_view, M C::*member) { writeValue(out, record.*member); }
};

// The elements of a list or array, with neighbouring nulls written as one run.
template <class Range> void writeElements(StreamWriter& out, const Range& items) {
    // For A, null, null, B, null this writes A, a run of 2, B and a run of 1. A present optional
    // with no null before it passes a run of 0.
    std::size_t nullRun = 0;
    for (const auto& item : items) {
        if constexpr (StoredOptional<std::decay_t<decltype(item)>>) {
            if (!item) {
                ++nullRun;
                continue;
            }
            out.nulls(nullRun);
            nullRun = 0;
        }
        writeValue(out, item);
    }
    // Nulls at the end have no later item to write their run.
    out.nulls(nullRun);
}

template <class Range> void writeArray(StreamWriter& out, const Range& items, std::int32_t id) {
    using T = typename Range::value_type;
    if constexpr (StoredPrimitive<T>) {
        out.beginPrimitiveArray(id, items.size(), primitiveTypeOf<T>());
        for (T item : items) writeValue(out, item);
    } else {
        if constexpr (StoredString<T> || std::is_same_v<T, std::optional<std::string>>)
            out.beginStringArray(id, items.size());
        else
            out.beginObjectArray(id, items.size(), memberTypeOf<T>());
        writeElements(out, items);
    }
}

// The smallest prime at least the entry count, as a hashed dictionary's bucket count would be.
inline std::int32_t hashSizeFor(std::size_t count) {
    if (count == 0) return 0;
    constexpr std::size_t smallestSize = 3;
    // For 8 entries: 8 is even, 9 divides by 3, 10 is even and 11 passes, so the result is 11. One
    // or two entries give 3.
    for (std::size_t n = std::max(count, smallestSize);; ++n) {
        bool prime = n % 2 != 0;
        for (std::size_t d = 3; prime && d * d <= n; d += 2) prime = n % d != 0;
        if (prime) return std::int32_t(n);
    }
}

template <class Map> void writeDictionary(StreamWriter& out, const Map& map, std::int32_t id) {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    static_assert(StoredKey<K>, "dictionary keys are integers, texts or enums");
    out.beginClass(id, layoutOf<Map>());
    out.int32(std::int32_t(map.size())); // Version: counts changes; a map read back has seen one per entry
    std::int32_t comparerId = out.newId();
    out.reference(comparerId);
    out.defer([&out, comparerId] { out.beginClass(comparerId, comparerLayout<K>()); });
    out.int32(hashSizeFor(map.size()));
    std::int32_t pairsId = out.newId();
    out.reference(pairsId);
    // Runs from the queue and can itself queue the map's values, so the writer has to accept new
    // calls while it works through the queue.
    out.defer([&out, &map, pairsId] {
        out.beginObjectArray(pairsId, map.size(),
                             {BinaryType::SystemClass, PrimitiveType::None, keyValuePairName<K, V>()});
        for (const auto& [key, value] : map) {
            out.beginClass(out.newId(), keyValuePairLayout<K, V>());
            writeValue(out, key);
            writeValue(out, value);
        }
    });
}

template <class T> void writeObject(StreamWriter& out, const T& value, std::int32_t id) {
    if constexpr (StoredEnum<T>) {
        static_assert(sizeof(T) <= sizeof(std::int32_t), "enums are stored as Int32");
        out.beginClass(id, layoutOf<T>());
        out.int32(static_cast<std::int32_t>(value));
    } else if constexpr (StoredRecord<T>) {
        out.beginClass(id, layoutOf<T>());
        MemberWriter<T> writer{out, value};
        T::members(writer);
    } else if constexpr (StoredList<T>) {
        out.beginClass(id, layoutOf<T>());
        std::int32_t itemsId = out.newId();
        out.reference(itemsId);
        // Queued rather than written here, since the array's records would otherwise land between
        // this list's reference and its two remaining integers.
        out.defer([&out, &value, itemsId] { writeArray(out, value, itemsId); });
        out.int32(std::int32_t(value.size()));
        out.int32(0); // _version
    } else if constexpr (StoredArray<T>) {
        writeArray(out, value, id);
    } else if constexpr (StoredMap<T>) {
        writeDictionary(out, value, id);
    } else {
        // The condition depends on `T` so that it is checked only when this branch is
        // instantiated.
        static_assert(sizeof(T) == 0, "not a storable object");
    }
}

} // namespace wg::nrbf
