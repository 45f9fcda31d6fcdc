#pragma once
// A table file as text: a header row of field names and rows of tab-separated cells, each row with the line it
// came from, so that every complaint about the data can say `file:line: what is wrong`.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct TsvRow {
    int line = 0;
    std::vector<std::string> cells;
};

class TsvTable {
public:
    // Splits `text` into lines and cells. A UTF-8 byte-order mark, carriage returns and blank lines are dropped;
    // cells are taken as they stand (no quoting, no trimming).
    static TsvTable parse(std::string fileName, std::string_view text);
    // The same from a file; a file that cannot be read stops with its name.
    static TsvTable read(const std::filesystem::path& file, std::string fileName);

    const std::string& fileName() const { return fileName_; }
    const std::vector<std::string>& header() const { return header_; }
    int headerLine() const { return headerLine_; }
    const std::vector<TsvRow>& rows() const { return rows_; }

    // Stops with "fileName:line: what".
    [[noreturn]] void fail(int line, std::string_view what) const;

private:
    std::string fileName_;
    std::vector<std::string> header_;
    int headerLine_ = 0;
    std::vector<TsvRow> rows_;
};
