#pragma once
// Names of the game's enumerations, both ways. Templates, tables and saved records name kinds, states and
// ratings by text, so every shared enumeration lists its values with their names once, beside its declaration,
// through a function `enumInfo(E)` that argument-dependent lookup finds:
//
//     enum class eRating : std::int32_t { Normal = 1, Magic = 2, Rare = 3, Unique = 4 };
//     inline constexpr EnumEntry<eRating> kRatingNames[] = {{eRating::Normal, "Normal"}, ...};
//     constexpr EnumInfo<eRating> enumInfo(eRating) { return {"eRating", kRatingNames}; }
#include "engine/core/Check.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

template <class E> struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E> struct EnumInfo {
    std::string_view typeName;
    std::span<const EnumEntry<E>> entries; // in value order
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { enumInfo(value) } -> std::same_as<EnumInfo<E>>;
};

// The whole number behind a value (kinds are compared by range: "1300 to 1508").
template <class E>
requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> enumValue(E value) { return static_cast<std::underlying_type_t<E>>(value); }

// The listed name of a value; the empty text for a value that the enumeration does not list.
template <NamedEnum E> constexpr std::string_view enumName(E value) {
    for (const EnumEntry<E>& entry : enumInfo(E{}).entries)
        if (entry.value == value) return entry.name;
    return {};
}

// The value of an exact name (case matters: "CatapuIt" is not "Catapult"); none for an unknown name.
template <NamedEnum E> constexpr std::optional<E> parseEnum(std::string_view name) {
    for (const EnumEntry<E>& entry : enumInfo(E{}).entries)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// Whether the enumeration lists this value (a number read from a table or a save may be anything).
template <NamedEnum E> constexpr bool isListed(E value) { return !enumName(value).empty(); }

// The value of a name that content must get right; stops, naming the file or table and the name, when it is not.
template <NamedEnum E> E parseEnumOrFail(std::string_view name, std::string_view where) {
    if (std::optional<E> value = parseEnum<E>(name)) return *value;
    wg::fail(std::string(where) + ": \"" + std::string(name) + "\" is no " + std::string(enumInfo(E{}).typeName) +
             " value");
}
