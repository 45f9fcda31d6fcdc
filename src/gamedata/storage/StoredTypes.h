#pragma once
// Which C++ types can be stored, and the names and declared types they get in the record stream.
//
// A record states its stored class name and its members once, for writing and reading alike:
//
//     struct StageData {
//         std::int32_t _idx = 0;
//         bool _clear = false;
//         static constexpr std::string_view storedName = "StageData";
//         template <class M> static void members(M& m) {
//             m("_idx", &StageData::_idx);
//             m("_clear", &StageData::_clear);
//         }
//     };
//
// Records are held by reference in the stream (written after the object that refers to them) unless they set
// `static constexpr bool storedAsValue = true;`, for small value records that are written in place. An enum
// is stored as its own class with one Int32 member `value__`; it needs a fixed underlying type and a function
// `constexpr std::string_view storedName(MyEnum)` beside it, found by argument-dependent lookup.
//
// Member types: bool, std::int32_t, std::int64_t, float, double, std::string, enums, records, std::vector<T>
// (a list), wg::OrderedMap<K, V> (a dictionary; keys are integers, texts or enums), std::array<T, N> (an array
// of fixed length) and std::optional<T> of texts and objects held by reference (may be null).

#include "gamedata/storage/NrbfFormat.h"
#include "gamedata/storage/OrderedMap.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace wg::nrbf {

namespace detail {
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V> struct IsMap<OrderedMap<K, V>> : std::true_type {};
} // namespace detail

template <class T> constexpr PrimitiveType primitiveTypeOf() {
    if constexpr (std::is_same_v<T, bool>)
        return PrimitiveType::Boolean;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return PrimitiveType::Int32;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return PrimitiveType::Int64;
    else if constexpr (std::is_same_v<T, float>)
        return PrimitiveType::Single;
    else if constexpr (std::is_same_v<T, double>)
        return PrimitiveType::Double;
    else
        return PrimitiveType::None;
}

template <class T>
concept StoredPrimitive = (primitiveTypeOf<T>() != PrimitiveType::None);
template <class T>
concept StoredString = std::is_same_v<T, std::string>;
template <class T>
concept StoredEnum = std::is_enum_v<T> && requires(T value) {
    { storedName(value) } -> std::convertible_to<std::string_view>;
};
template <class T>
concept StoredRecord = std::is_class_v<T> && requires {
    { T::storedName } -> std::convertible_to<std::string_view>;
};
template <class T>
concept StoredList = detail::IsVector<T>::value;
template <class T>
concept StoredArray = detail::IsArray<T>::value;
template <class T>
concept StoredMap = detail::IsMap<T>::value;
template <class T>
concept StoredOptional = detail::IsOptional<T>::value;

template <class T> constexpr bool storedAsValue() {
    if constexpr (requires { T::storedAsValue; })
        return T::storedAsValue;
    else
        return false;
}
// Written in place where they are used: primitives, texts, enums and value records.
template <class T> constexpr bool writtenInPlace() {
    if constexpr (StoredRecord<T>)
        return storedAsValue<T>();
    else
        return StoredPrimitive<T> || StoredString<T> || StoredEnum<T>;
}
template <class T>
concept StoredObject = (StoredRecord<T> && !storedAsValue<T>()) || StoredList<T> || StoredArray<T> || StoredMap<T>;
template <class T>
concept StoredKey =
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> || StoredString<T> || StoredEnum<T>;

template <class T> constexpr bool inGameLibrary() {
    if constexpr (StoredOptional<T> || StoredArray<T>)
        return inGameLibrary<typename T::value_type>();
    else
        return StoredEnum<T> || StoredRecord<T>;
}

template <class T> std::string typeName();

template <class T> std::string qualifiedName() {
    return typeName<T>() + ", " + (inGameLibrary<T>() ? gameLibrary : systemLibrary);
}

template <class K, class V> std::string keyValuePairName() {
    return std::string(keyValuePairTypePrefix) + "[[" + qualifiedName<K>() + "],[" + qualifiedName<V>() + "]]";
}

template <class T> std::string typeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "System.Boolean";
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return "System.Int32";
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return "System.Int64";
    else if constexpr (std::is_same_v<T, float>)
        return "System.Single";
    else if constexpr (std::is_same_v<T, double>)
        return "System.Double";
    else if constexpr (StoredString<T>)
        return "System.String";
    else if constexpr (StoredEnum<T>)
        return std::string(storedName(T{}));
    else if constexpr (StoredRecord<T>)
        return std::string(T::storedName);
    else if constexpr (StoredOptional<T>)
        return typeName<typename T::value_type>();
    else if constexpr (StoredArray<T>)
        return typeName<typename T::value_type>() + "[]";
    else if constexpr (StoredList<T>)
        return std::string(listTypePrefix) + "[[" + qualifiedName<typename T::value_type>() + "]]";
    else if constexpr (StoredMap<T>) {
        return std::string(dictionaryTypePrefix) + "[[" + qualifiedName<typename T::key_type>() + "],[" +
               qualifiedName<typename T::mapped_type>() + "]]";
    } else
        static_assert(sizeof(T) == 0, "not a storable type");
}

// The declared type of an array of T, as a member or as the items of a list.
template <class T> MemberType arrayTypeOf() {
    if constexpr (StoredPrimitive<T>)
        return {BinaryType::PrimitiveArray, primitiveTypeOf<T>(), {}};
    else if constexpr (StoredString<T> || std::is_same_v<T, std::optional<std::string>>)
        return {BinaryType::StringArray};
    else
        return {inGameLibrary<T>() ? BinaryType::Class : BinaryType::SystemClass, PrimitiveType::None,
                typeName<T>() + "[]"};
}

template <class T> MemberType memberTypeOf() {
    if constexpr (StoredPrimitive<T>)
        return {BinaryType::Primitive, primitiveTypeOf<T>(), {}};
    else if constexpr (StoredString<T>)
        return {BinaryType::String};
    else if constexpr (StoredOptional<T>)
        return memberTypeOf<typename T::value_type>();
    else if constexpr (StoredArray<T>)
        return arrayTypeOf<typename T::value_type>();
    else
        return {inGameLibrary<T>() ? BinaryType::Class : BinaryType::SystemClass, PrimitiveType::None, typeName<T>()};
}

template <class K> std::string comparerName() {
    const char* comparer = StoredEnum<K> ? "System.Collections.Generic.EnumEqualityComparer`1"
                                         : "System.Collections.Generic.GenericEqualityComparer`1";
    return std::string(comparer) + "[[" + qualifiedName<K>() + "]]";
}

// Gathers a record's member names and types from its member list.
template <class T> struct LayoutCollector {
    ClassLayout& layout;
    template <class M, class C> void operator()(std::string_view name, M C::*) {
        static_assert(std::is_base_of_v<C, T>);
        layout.members.push_back({std::string(name), memberTypeOf<M>()});
    }
};

inline MemberLayout int32Member(std::string name) {
    return {std::move(name), {BinaryType::Primitive, PrimitiveType::Int32, {}}};
}

template <class T> ClassLayout makeLayout() {
    ClassLayout layout{typeName<T>(), inGameLibrary<T>(), {}};
    if constexpr (StoredEnum<T>) {
        layout.members.push_back(int32Member("value__"));
    } else if constexpr (StoredRecord<T>) {
        LayoutCollector<T> collector{layout};
        T::members(collector);
    } else if constexpr (StoredList<T>) {
        layout.members = {
            {"_items", arrayTypeOf<typename T::value_type>()}, int32Member("_size"), int32Member("_version")};
    } else if constexpr (StoredMap<T>) {
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        layout.members = {
            int32Member("Version"),
            {"Comparer", {BinaryType::SystemClass, PrimitiveType::None, comparerName<K>()}},
            int32Member("HashSize"),
            {"KeyValuePairs", {BinaryType::SystemClass, PrimitiveType::None, keyValuePairName<K, V>() + "[]"}}};
    }
    return layout;
}

// Made once per type: a layout depends on nothing but the type.
template <class T> const ClassLayout& layoutOf() {
    static const ClassLayout layout = makeLayout<T>();
    return layout;
}

template <class K, class V> const ClassLayout& keyValuePairLayout() {
    static const ClassLayout layout{
        keyValuePairName<K, V>(), false, {{"key", memberTypeOf<K>()}, {"value", memberTypeOf<V>()}}};
    return layout;
}

template <class K> const ClassLayout& comparerLayout() {
    static const ClassLayout layout{comparerName<K>(), false, {}};
    return layout;
}

} // namespace wg::nrbf
