/*
 * Turns cells of the balance tables into the names they stand for and words a message for each
 * name that does not exist. namesInTables goes through the set folders, reads a needed table once
 * per set and runs the column declarations over its rows: kept filters a row, split cuts its cell
 * into entries, and filled puts each entry into each name form. The caller hands the collected
 * names to missingNames, which asks a callback about them. Gaps in the tables are gathered as
 * fault texts beside the names, so one missing column does not stop the rest.
 */
#include "check-content/TableNames.h"

#include "gamedata/tables/TableCells.h"
#include "gamedata/tables/TsvTable.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace checks {

namespace {

using K = NameKind;

// The forms follow the screens that show the rows: the town's cells, figures and opening sounds, the hero and
// tower popups, the shop's cells, the boss popup and the boxes bosses drop, the stage map's chests and jewels, the
// endless mode's box, the skin shop's castle pictures, skins and prices and the item board's sounds.
constexpr NameColumn kShipped[] = {
    {"BldgDt", "IndexName", K::Text},
    {"BldgDt", "IndexName", K::Sprite, "ui/icontown/Icon_{0}", "Type=upgrade"},
    {"BldgDt", "IndexName", K::Text, "{0}_desc", "Type=upgrade"},
    {"BldgDt", "IndexName", K::Skeleton, "town/{0}", "Type=bldg"},
    {"BldgDt", "IndexName", K::Clip, "{0}", "Type=bldg"},
    {"BldgDt", "BldgType", K::Text, "{0}_desc {0}_desc2", "Type=bldg"},
    {"CharacterBasicDt", "IndexName", K::Text, "UI_Hero_Name_{0} UI_Hero_Skill_Name_{0} UI_Hero_Skill_{0} UI_Hero_{0}",
     "Type=Hero"},
    {"CharacterBasicDt", "IndexName", K::Sprite, "ui/heroes/{0}", "Type=Hero"},
    {"CharacterBasicDt", "IndexName", K::Text,
     "UI_Tower_Name_{0} UI_Tower_Description_{0} UI_Tower_Set_Name_{0} UI_Tower_Set_List1{0} UI_Tower_Set_List2{0} "
     "UI_Tower_Set_{0}",
     "Type=Tower*"},
    {"CharacterBasicDt", "IndexName", K::Skeleton, "{0}", "Type=Tower*"},
    {"CharacterBasicDt", "Reinforce1", K::Text, "UI_Detail_Popup_RF_{0}", "Type=Tower*"},
    {"CharacterBasicDt", "Reinforce2", K::Text, "UI_Detail_Popup_RF_{0}", "Type=Tower*"},
    {"ShopDt", "Name", K::Text, "{0}_title {0}_desc", "TapKind=BATTLE Name=work_*|bldg_*"},
    {"ShopDt", "Name", K::Text, "UI_ShopItemName_{0}", "TapKind=GOODS|BATTLE Name!=work_*|bldg_*"},
    {"ShopDt", "Name", K::Text, "{0}", "TapKind=PACKAGE"},
    {"ShopDt", "BasicVal", K::Text, "SHOP_BOX_{0}", "TapKind=BOX"},
    {"ChampWaveDt", "ChampName", K::Text, "Champ_{0}"},
    {"ChampWaveDt", "Difficulty", K::Text, "UI_Difficulty_{0}"},
    {"SkinShopDt", "SkelName", K::Sprite, "world/castle/{0}", "Type=BaseBlank"},
    // The rigs that the castle's and the troops' figures wear (their templates name them).
    {"SkinShopDt", "SkinName", K::Skin, "castle:{0}", "Type=BaseBlank"},
    {"SkinShopDt", "SkinName", K::Skin, "bowman:{0}", "Type=MinionHumanBow"},
    {"SkinShopDt", "SkinName", K::Skin, "footman:{0}", "Type=MinionHumanSword"},
    {"SkinShopDt", "SkinName", K::Skin, "bomber:{0}", "Type=MinionHumanBomb"},
    {"SkinShopDt", "SkinName", K::Skin, "catapult:{0}", "Type=MinionCatapult"},
    {"ItemDt", "Index", K::Sprite, "items/{0}"},
    {"StageDt", "StageRewardChest", K::Sprite, "items/{0}", "StageRewardChest!=-1"},
    {"StageDt", "GetGemList", K::Sprite, "items/{0}"},
    {"EtcStageDt", "StarBoxList", K::Sprite, "items/{0}"},
    {"EtcStageDt", "StarBoxList2", K::Sprite, "items/{0}"},
    {"EtcStageDt", "StarBoxList3", K::Sprite, "items/{0}"},
    {"ChampWaveDt", "DropBoxList", K::Sprite, "items/{0}"},
    {"InfinityRewardDt", "BoxNo", K::Sprite, "items/{0}"},
    {"BossBoxDt", "BoxNo1", K::Sprite, "items/{0}"},
    {"BossBoxDt", "BoxNo2", K::Sprite, "items/{0}"},
    {"SkinShopDt", "NeedIndex", K::Sprite, "items/{0}", "NeedIndex=0|5"},
    {"ItemDt", "SoundName", K::Clip},
};

// The parts are views into `text`, so the characters behind it must outlive them. Empty parts are
// dropped: "a,,b" gives "a" and "b", and an empty text gives none, which is why an empty cell
// names nothing.
std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        // With no separator left, find returns npos; the minimum turns that into the text's size,
        // so the rest becomes the last part.
        size_t end = std::min(text.find(by), text.size());
        if (end > 0) parts.push_back(text.substr(0, end));
        // After the last part, end + 1 would lie past the end, and remove_prefix must not be given
        // more than the size.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

// One fitting alternative is enough. For "work_*|bldg_*" the cell "work_3" fits because it starts
// with "work_"; a value without a star must equal the whole cell.
bool matches(std::string_view cell, std::string_view values) {
    return std::ranges::any_of(split(values, '|'), [cell](std::string_view value) {
        return value.ends_with('*') ? cell.starts_with(value.substr(0, value.size() - 1)) : cell == value;
    });
}

// Only the first "{0}" is replaced, so a form can hold the cell once: "castle:{0}" with "Blue"
// gives "castle:Blue". A form without it comes back unchanged.
std::string filled(std::string_view form, std::string_view cell) {
    std::string name(form);
    if (size_t hole = name.find("{0}"); hole != std::string::npos) name.replace(hole, 3, cell);
    return name;
}

// A table of one set, with its columns found by name.
class SetTable {
public:
    explicit SetTable(TsvTable table) : _table(std::move(table)) {}

    // The position in the header is also the index into a row's cells. A row may be shorter than
    // the header, so callers compare it with the row's size first.
    std::optional<size_t> place(std::string_view column) const {
        const auto& header = _table.header();
        auto found = std::ranges::find(header, column);
        return found == header.end() ? std::nullopt : std::optional(size_t(found - header.begin()));
    }
    const TsvTable& table() const { return _table; }

private:
    TsvTable _table;
};

// Whether a row passes every condition of `when`; a condition on a column the table lacks is false.
bool kept(const SetTable& table, const TsvRow& row, std::string_view when) {
    // All conditions must hold, while the values inside one are alternatives. An empty `when` has
    // no conditions and keeps every row.
    for (std::string_view condition : split(when, ' ')) {
        size_t equals = condition.find('=');
        // In "Name!=work_*" the '=' is at 5 and the '!' at 4, so the column is the first 4
        // characters and the values start at 6.
        bool negated = equals > 0 && condition[equals - 1] == '!';
        std::optional<size_t> at = table.place(condition.substr(0, negated ? equals - 1 : equals));
        // A row too short to have the cell is dropped too, even by a "!=" condition.
        if (!at || *at >= row.cells.size()) return false;
        // "Type=Hero" drops a row that does not match (false == false); a "!=" condition drops one
        // that does (true == true).
        if (matches(row.cells[*at], condition.substr(equals + 1)) == negated) return false;
    }
    return true;
}

// Appends to `out`, with one name for each pair of entry and form: "work_1" under "{0}_title
// {0}_desc" gives "work_1_title" and "work_1_desc". Names are not made unique, so each row keeps
// its own place for the message.
void readColumn(const SetTable& table, const NameColumn& column, TableNames& out) {
    std::optional<size_t> at = table.place(column.column);
    if (!at) {
        // Told once for this declaration, before any row is read, instead of once a row.
        out.faults.push_back(table.table().fileName() + " has no column " + std::string(column.column) +
                             " to name a thing");
        return;
    }
    for (const TsvRow& row : table.table().rows()) {
        if (*at >= row.cells.size() || !kept(table, row, column.when)) continue;
        std::string where =
            table.table().fileName() + ":" + std::to_string(row.line) + " " + std::string(column.column);
        for (std::string_view entry : split(row.cells[*at], kListSeparator))
            for (std::string_view form : split(column.names, ' '))
                out.names.push_back({column.kind, filled(form, entry), where});
    }
}

} // namespace

// The span stays valid for the whole run, because the list it views is a constant with static
// storage.
std::span<const NameColumn> shippedNameColumns() { return kShipped; }

TableNames namesInTables(const fs::path& dataFolder, std::span<const NameColumn> columns) {
    TableNames out;
    std::vector<fs::path> sets;
    for (const auto& entry : fs::directory_iterator(dataFolder))
        if (entry.is_directory()) sets.push_back(entry.path());
    // Directory iteration has no set order; sorting keeps the messages in the same order from run
    // to run.
    std::ranges::sort(sets);
    for (const fs::path& set : sets) {
        // Both containers start afresh for each set, since the same table name means another file
        // there. Their keys are views into `columns`, which outlives them.
        std::map<std::string_view, SetTable> tables;
        std::set<std::string_view> absent;
        for (const NameColumn& column : columns) {
            // Several declarations share a table, so a missing file is remembered and reported
            // once per set, not once per declaration.
            if (absent.contains(column.table)) continue;
            auto found = tables.find(column.table);
            if (found == tables.end()) {
                std::string file = std::string(column.table) + ".tsv";
                std::string shown = set.filename().string() + "/" + file;
                if (!fs::exists(set / file)) {
                    out.faults.push_back(shown + " is missing, yet it names things");
                    absent.insert(column.table);
                    continue;
                }
                found = tables.emplace(column.table, SetTable(TsvTable::read(set / file, shown))).first;
            }
            readColumn(found->second, column, out);
        }
    }
    return out;
}

// Messages follow the order of `names`. A missing name that two rows use gives two messages, each
// with its own row.
std::vector<std::string> missingNames(const std::vector<TableName>& names,
                                      const std::function<bool(NameKind, const std::string&)>& exists) {
    // Indexed by the value of NameKind, so the words must stay in the order of its enumerators.
    static constexpr std::string_view kWhat[] = {"text", "sprite", "skeleton", "sound clip", "skin"};
    std::vector<std::string> faults;
    for (const TableName& n : names)
        if (!exists(n.kind, n.name))
            faults.push_back(n.where + " names a missing " + std::string(kWhat[size_t(n.kind)]) + " '" + n.name + "'");
    return faults;
}

} // namespace checks
