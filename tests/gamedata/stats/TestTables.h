#pragma once
// A small balance data set for a test: rows given as values are written as the table files of one data set in a
// temporary folder (every other table with its header only), and loaded as the only set. The rows go through
// the same reading as the shipped data, so a test cannot set a field that the files could not hold.
#include "engine/TempFolder.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/TableColumns.h"

#include <cstdint>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace wg::test {

class TestTables {
public:
    template <TableRowKind Row> TestTables& add(const Row& row) {
        std::string line = fmt::format("r{}", ++_rowKeys);
        CellWriter<Row> writer{row, line};
        Row::columns(writer);
        lines<Row>().push_back(std::move(line));
        return *this;
    }

    // Writes the set and makes it the only one the tables hold.
    void load() {
        std::filesystem::path set = _folder / "test";
        std::filesystem::create_directories(set);
        writeAll(set);
        DBLoader::Init();
        DBLoader::Load("test", _folder.path());
    }

private:
    template <class Row> struct CellWriter {
        const Row& row;
        std::string& line;
        template <class Field> void operator()(std::string_view, Field Row::*member) {
            line += '\t';
            line += cell(row.*member);
        }
    };
    static std::string cell(std::int32_t v) { return fmt::format("{}", v); }
    static std::string cell(std::int64_t v) { return fmt::format("{}", v); }
    static std::string cell(float v) { return fmt::format("{}", v); }
    static std::string cell(double v) { return fmt::format("{}", v); }
    static std::string cell(bool v) { return v ? "true" : "false"; }
    static std::string cell(const std::string& v) {
        std::string out;
        for (char c : v) out += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string(1, c);
        return out;
    }
    template <class T> static std::string cell(const std::vector<T>& list) {
        std::string out;
        for (const T& item : list) out += (out.empty() ? "" : ",") + cell(item);
        return out;
    }

    template <class Row> std::vector<std::string>& lines() { return _lines[std::string(Row::tableName)]; }

    template <class Row> void write(const std::filesystem::path& set) {
        std::ofstream out(set / (std::string(Row::tableName) + ".tsv"));
        out << kRowKeyColumn;
        for (std::string_view name : columnNames<Row>()) out << '\t' << name;
        out << '\n';
        for (const std::string& line : lines<Row>()) out << line << '\n';
    }

    void writeAll(const std::filesystem::path& set) {
        write<GameVersionDt>(set), write<LayerDt>(set), write<BonusWPDt>(set), write<CharacterBasicDt>(set);
        write<CharacterGrowthDt>(set), write<ChampWaveDt>(set), write<AutoWaveDt>(set), write<WavePatternDt>(set);
        write<UpgradeDt>(set), write<RewardDt>(set), write<StringTableDt>(set), write<ExtraValueDt>(set);
        write<TowerGatchaDt>(set), write<ShopDt>(set), write<BldgDt>(set), write<SkillDt>(set);
        write<TalentsDt>(set), write<TalentsExpDt>(set), write<NeedStoneDt>(set), write<ItemDt>(set);
        write<EquipmentDt>(set), write<GemDt>(set), write<PrefixDt>(set), write<SuffixDt>(set);
        write<OptionsDt>(set), write<AbiltiesDt>(set), write<ItemBoxDt>(set), write<BossBoxDt>(set);
        write<GemBoxDt>(set), write<EtcValuesDt>(set), write<MonDropRateDt>(set), write<SkinShopDt>(set);
        write<StageDt>(set), write<EtcStageDt>(set), write<InfinityRewardDt>(set);
    }

    TempFolder _folder;
    std::map<std::string, std::vector<std::string>> _lines;
    int _rowKeys = 0;
};

} // namespace wg::test
