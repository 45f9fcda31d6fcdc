/*
 * Cuts a table file into a header and rows of raw cell strings. `read` loads the whole file and
 * passes it to `parse`, which takes the first non-blank line as the header and all later ones as
 * rows. Cell counts are not compared here.
 */
#include "gamedata/tables/TsvTable.h"

#include "engine/core/Check.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> splitCells(std::string_view line) {
    std::vector<std::string> cells;
    for (size_t start = 0;;) {
        size_t tab = line.find('\t', start);
        // Every tab separates two cells, so "a\t\tb" gives three with an empty middle, and a tab
        // at the end adds an empty last cell.
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

} // namespace

TsvTable TsvTable::parse(std::string fileName, std::string_view text) {
    TsvTable table;
    table.fileName_ = std::move(fileName);
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int lineNo = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank lines are skipped, so line numbers match a text editor's.
        ++lineNo;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue; // blank, or only empty cells
        if (table.headerLine_ == 0) {
            table.header_ = splitCells(line);
            table.headerLine_ = lineNo;
        } else {
            table.rows_.push_back({lineNo, splitCells(line)});
        }
    }
    if (table.headerLine_ == 0) table.fail(1, "the file has no header row");
    return table;
}

TsvTable TsvTable::read(const std::filesystem::path& file, std::string fileName) {
    std::ifstream in(file, std::ios::binary);
    if (!in) wg::fail(fmt::format("{}: the table file cannot be read", fileName));
    std::ostringstream text;
    // An empty file sets only the stream's fail state; `str()` still returns "", and `parse` then
    // reports the absent header.
    text << in.rdbuf();
    return parse(std::move(fileName), text.str());
}

void TsvTable::fail(int line, std::string_view what) const {
    wg::fail(fmt::format("{}:{}: {}", fileName_, line, what));
}
