#pragma once
// What every balance row has besides its own fields: its row key, the name of the row inside its data set
// (read from the column "Key"). No lookup uses it; it names the row in messages about bad data.
#include <memory>
#include <string>

struct TableRow {
    std::string RowKey;
};

// A row handed out by a lookup. It keeps its table alive, so a row kept past a reload of the tables stays
// valid (the old, equal row) instead of dangling. Empty when no row matched.
template <class Row> using RowRef = std::shared_ptr<const Row>;
