#pragma once
// Turns a table file into typed rows. A row kind names its columns once, and that one list serves reading and
// checking alike:
//
//     struct TowerGatchaDt : TableRow {
//         std::int32_t Chance = 0;
//         std::string Name;
//         static constexpr std::string_view tableName = "TowerGatchaDt";
//         template <class C> static void columns(C& c) {
//             c("Chance", &TowerGatchaDt::Chance);
//             c("Name", &TowerGatchaDt::Name);
//         }
//     };
//
// Besides its own columns every table has the column "Key", the row key (`TableRow::RowKey`). A column the row
// kind does not know, a column it needs that the file lacks, a row of the wrong width, a repeated row key or a
// cell of the wrong type stops the load with `file:line: what is wrong`.
#include "gamedata/tables/TableCells.h"
#include "gamedata/tables/TableRow.h"
#include "gamedata/tables/TsvTable.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

inline constexpr std::string_view kRowKeyColumn = "Key";

template <class Row>
concept TableRowKind = std::is_base_of_v<TableRow, Row> && requires {
    { Row::tableName } -> std::convertible_to<std::string_view>;
};

template <class Row> class TableColumns {
public:
    struct Column {
        std::string_view name;
        std::function<bool(Row&, std::string_view, std::string&)> read;
    };

    static const std::vector<Column>& all() {
        static const std::vector<Column> columns = collect();
        return columns;
    }

private:
    struct Collector {
        std::vector<Column>& out;
        template <class Field> void operator()(std::string_view name, Field Row::*member) {
            out.push_back({name, [member](Row& row, std::string_view text, std::string& why) {
                               return readCell(text, row.*member, why);
                           }});
        }
    };
    static std::vector<Column> collect() {
        std::vector<Column> columns;
        Collector collector{columns};
        Row::columns(collector);
        return columns;
    }
};

namespace detail {

// Where each column of the row kind stands in the file, and the position of "Key".
struct ColumnPlaces {
    std::vector<size_t> place;
    size_t key = 0;
};

ColumnPlaces placeColumns(const TsvTable& table, const std::vector<std::string_view>& wanted);
// Checks a row's width and its key (present, not seen before in this file).
void checkRowShape(const TsvTable& table, const TsvRow& row, size_t keyPlace,
                   std::unordered_map<std::string, int>& keysSeen);

} // namespace detail

// The names of a row kind's columns, in the order it declares them.
template <TableRowKind Row> std::vector<std::string_view> columnNames() {
    std::vector<std::string_view> names;
    for (const auto& column : TableColumns<Row>::all()) names.push_back(column.name);
    return names;
}

template <TableRowKind Row> std::vector<Row> readRows(const TsvTable& table) {
    const auto& columns = TableColumns<Row>::all();
    detail::ColumnPlaces places = detail::placeColumns(table, columnNames<Row>());
    std::unordered_map<std::string, int> keysSeen;
    std::vector<Row> rows;
    rows.reserve(table.rows().size());
    for (const TsvRow& line : table.rows()) {
        detail::checkRowShape(table, line, places.key, keysSeen);
        Row row;
        row.RowKey = line.cells[places.key];
        for (size_t c = 0; c < columns.size(); ++c) {
            std::string why;
            if (!columns[c].read(row, line.cells[places.place[c]], why))
                table.fail(line.line, "column " + std::string(columns[c].name) + ": " + why);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
