/*
 * Checks a file's header and row shapes before any cell is converted. `placeColumns` runs once per
 * table and maps the wanted names to file positions, so the file may order its columns freely;
 * `checkRowShape` then runs for each row. Both rely on `table.fail` not returning, which is why no
 * branch follows a failed check.
 */
#include "gamedata/tables/TableColumns.h"

#include <algorithm>
#include <fmt/format.h>

namespace detail {

ColumnPlaces placeColumns(const TsvTable& table, const std::vector<std::string_view>& wanted) {
    const std::vector<std::string>& header = table.header();
    const int line = table.headerLine();
    // The keys are views into the header strings, so the map must not outlive `table`.
    std::unordered_map<std::string_view, size_t> inFile;
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i].empty()) table.fail(line, fmt::format("header cell {} is empty", i + 1));
        if (!inFile.emplace(header[i], i).second) table.fail(line, "column " + header[i] + " appears twice");
        bool known = header[i] == kRowKeyColumn ||
                     std::find(wanted.begin(), wanted.end(), std::string_view(header[i])) != wanted.end();
        if (!known) table.fail(line, "unknown column " + header[i]);
    }
    ColumnPlaces places;
    auto key = inFile.find(kRowKeyColumn);
    if (key == inFile.end()) table.fail(line, "missing column " + std::string(kRowKeyColumn) + " (the row key)");
    places.key = key->second;
    for (std::string_view name : wanted) {
        auto found = inFile.find(name);
        if (found == inFile.end()) table.fail(line, "missing column " + std::string(name));
        // Entry i belongs to `wanted[i]`; `readRows` pairs the two by index.
        places.place.push_back(found->second);
    }
    return places;
}

void checkRowShape(const TsvTable& table, const TsvRow& row, size_t keyPlace,
                   std::unordered_map<std::string, int>& keysSeen) {
    // Must come first: it ensures that `keyPlace` and the other column positions exist in this
    // row.
    if (row.cells.size() != table.header().size())
        table.fail(row.line,
                   fmt::format("the row has {} cells, the header {}", row.cells.size(), table.header().size()));
    const std::string& key = row.cells[keyPlace];
    if (key.empty()) table.fail(row.line, "the row has no key");
    auto [seen, fresh] = keysSeen.emplace(key, row.line);
    if (!fresh) table.fail(row.line, fmt::format("key {} is already the key of line {}", key, seen->second));
}

} // namespace detail
