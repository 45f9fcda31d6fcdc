#pragma once
// Reading one cell of a table as a value of its field's type. Whole numbers, fractions, doubles, booleans,
// texts, lists of those (comma-separated, an empty cell is an empty list) and enums by name.
//
// Each reader returns false and says why when the cell holds no value of that type; it never guesses, so a
// typo in the data stops the load instead of becoming a 0.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// An enum read by its name declares, beside itself, `std::span<const TableEnumName<E>> tableEnumNames(E)`,
// found by argument-dependent lookup.
template <class E> struct TableEnumName {
    std::string_view name;
    E value;
};

template <class E>
concept TableEnum = std::is_enum_v<E> && requires(E e) {
    { tableEnumNames(e) } -> std::convertible_to<std::span<const TableEnumName<E>>>;
};

// The separator of list cells.
inline constexpr char kListSeparator = ',';

bool readCell(std::string_view text, std::int32_t& out, std::string& why);
bool readCell(std::string_view text, std::int64_t& out, std::string& why);
bool readCell(std::string_view text, float& out, std::string& why);
bool readCell(std::string_view text, double& out, std::string& why);
bool readCell(std::string_view text, bool& out, std::string& why);
// Texts may hold "\n" (line break), "\t" (tab) and "\\" (backslash), which a table cell cannot hold as such.
bool readCell(std::string_view text, std::string& out, std::string& why);
bool readCell(std::string_view text, std::vector<std::int32_t>& out, std::string& why);
bool readCell(std::string_view text, std::vector<float>& out, std::string& why);
bool readCell(std::string_view text, std::vector<std::string>& out, std::string& why);

template <TableEnum E> bool readCell(std::string_view text, E& out, std::string& why) {
    std::string known;
    for (const TableEnumName<E>& entry : tableEnumNames(E{})) {
        if (entry.name == text) {
            out = entry.value;
            return true;
        }
        known += known.empty() ? "" : ", ";
        known += entry.name;
    }
    why = "'" + std::string(text) + "' is none of " + known;
    return false;
}
