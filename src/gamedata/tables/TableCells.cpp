/*
 * Turns the text of one cell into a typed value, or into a reason for refusing it. The numeric
 * overloads share `readNumber`; the list overloads share `readList`, which cuts at commas and
 * hands each piece back to the `readCell` of its element type. Numbers and booleans leave `out`
 * untouched on failure, while texts and lists clear it first and may leave it half filled, so it
 * is only meaningful after a true result.
 */
#include "gamedata/tables/TableCells.h"

#include <charconv>
#include <cmath>

namespace {

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// from_chars takes no leading '+', and neither do we: one spelling of each number keeps the data diffable.
template <class Number> bool readNumber(std::string_view text, Number& out, std::string& why, const char* kind) {
    if (text.empty()) {
        why = std::string("the cell is empty, a ") + kind + " is needed";
        return false;
    }
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Tested before the general error so that 3000000000 in a 32-bit column is reported as too
    // large and not as "not a whole number".
    if (error == std::errc::result_out_of_range) {
        why = quoted(text) + " is out of range for a " + kind;
        return false;
    }
    // Parsing ends at the first character that does not fit, so "12a" yields 12 without an error;
    // the end pointer is what exposes the leftover "a".
    if (error != std::errc{} || end != text.data() + text.size()) {
        why = quoted(text) + " is not a " + kind;
        return false;
    }
    // `from_chars` accepts "inf" and "nan" for floating-point types.
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) {
            why = quoted(text) + " is not a finite " + kind;
            return false;
        }
    }
    out = value;
    return true;
}

template <class Element> bool readList(std::string_view text, std::vector<Element>& out, std::string& why) {
    out.clear();
    if (text.empty()) return true;
    for (size_t start = 0;;) {
        size_t comma = text.find(kListSeparator, start);
        std::string_view item =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        Element value{};
        // Catches "1,,2" and also "1,2,": after the last comma `start` equals the text's length,
        // which `substr` allows, and the item is empty.
        if (item.empty()) {
            why = "list " + quoted(text) + " has an empty entry";
            return false;
        }
        if (!readCell(item, value, why)) {
            // `out.size()` is the number of entries already read, so positions count from 0: in
            // "5,x" the bad entry is 1.
            why = "list entry " + std::to_string(out.size()) + ": " + why;
            return false;
        }
        out.push_back(std::move(value));
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

} // namespace

bool readCell(std::string_view text, std::int32_t& out, std::string& why) {
    return readNumber(text, out, why, "whole number");
}
bool readCell(std::string_view text, std::int64_t& out, std::string& why) {
    return readNumber(text, out, why, "whole number");
}
bool readCell(std::string_view text, float& out, std::string& why) { return readNumber(text, out, why, "number"); }
bool readCell(std::string_view text, double& out, std::string& why) { return readNumber(text, out, why, "number"); }

bool readCell(std::string_view text, bool& out, std::string& why) {
    if (text == "true" || text == "TRUE" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "FALSE" || text == "0") {
        out = false;
        return true;
    }
    why = quoted(text) + " is not true or false";
    return false;
}

bool readCell(std::string_view text, std::string& out, std::string& why) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end gets '\0' as its partner, which matches no escape and is
        // refused below.
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (next == 'n')
            out += '\n';
        else if (next == 't')
            out += '\t';
        else if (next == '\\')
            out += '\\';
        else {
            why = quoted(text) + " has a backslash that is not \\n, \\t or \\\\";
            return false;
        }
        // Steps over the escape letter; otherwise "\n" would give a line break followed by an "n".
        ++i;
    }
    return true;
}

bool readCell(std::string_view text, std::vector<std::int32_t>& out, std::string& why) {
    return readList(text, out, why);
}
bool readCell(std::string_view text, std::vector<float>& out, std::string& why) { return readList(text, out, why); }
bool readCell(std::string_view text, std::vector<std::string>& out, std::string& why) {
    return readList(text, out, why);
}
