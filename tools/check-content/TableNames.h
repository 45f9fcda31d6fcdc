#pragma once
// The names that the balance tables hand to the game: a text id, a sprite, a skeleton, a skin or a sound clip that
// the code makes from a cell (a building's name is its text, "ui/icontown/Icon_" + the name its icon). One list
// says which column of which table names what, and how the code turns the cell into the name; the content check
// reads every row of every data set through it, so that a row naming a thing that is not there stops before play.
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace checks {

// A skin is named as "rig:skin", the skeleton that wears it and the skin's own name.
enum class NameKind { Text, Sprite, Skeleton, Clip, Skin };

// A column that names something. `names` holds the forms the code makes, split by spaces, with "{0}" for the
// cell; a list cell ("a,b") names each of its entries. `when` keeps only some rows, as conditions split by
// spaces: "Type=Hero" (one of values split by '|'), "Name!=work_*|bldg_*" (none of them); a value ending in '*'
// is a prefix. An empty cell names nothing.
struct NameColumn {
    std::string_view table;
    std::string_view column;
    NameKind kind;
    std::string_view names = "{0}";
    std::string_view when = {};
};

// One name a row hands out, with where it stands ("relic/ShopDt.tsv:12 Name").
struct TableName {
    NameKind kind;
    std::string name;
    std::string where;
};

struct TableNames {
    std::vector<TableName> names;
    // A declared column or table that a data set does not have: the list is out of date.
    std::vector<std::string> faults;
};

// The columns of the shipped tables that name something.
std::span<const NameColumn> shippedNameColumns();

// Reads the names of every data set below `dataFolder` (one folder per set, one TSV file per table).
TableNames namesInTables(const std::filesystem::path& dataFolder, std::span<const NameColumn> columns);

// One message for each name that `exists` does not know.
std::vector<std::string> missingNames(const std::vector<TableName>& names,
                                      const std::function<bool(NameKind, const std::string&)>& exists);

} // namespace checks
