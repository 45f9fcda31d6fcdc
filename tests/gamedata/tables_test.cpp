// The balance tables: the reader, the lookups, loading the two data sets, and the shipped data's promises.
#include "engine/TempFolder.h"
#include "engine/core/Check.h"
#include "foundation/Global.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/DataRules.h"
#include "gamedata/tables/TableColumns.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

using testing::HasSubstr;

namespace {

// The source directory of the shipped tables. A test that alters data must work on a copy, as
// BrokenPromisesAreNamed does, because the tests on the shipped data read this same folder.
const std::filesystem::path kShippedData = std::filesystem::path(WG_TEST_CONTENT_DIR) / "data";

// The enum behind the Tint column. It stands for the enum columns of real row kinds, so the
// reader's name lookup can be tested without depending on a game enum.
enum class Colour { Red, Blue };
// The parameter has no name because its type alone picks the overload; its value is not used. The
// array must be static, since the returned span only points at it. The order of the entries shows
// in the reader's message, "'Green' is none of Red, Blue".
std::span<const TableEnumName<Colour>> tableEnumNames(Colour) {
    static constexpr TableEnumName<Colour> names[] = {{"Red", Colour::Red}, {"Blue", Colour::Blue}};
    return names;
}

// A row kind with a column of every type the reader knows.
struct SampleDt : TableRow {
    std::int32_t Count = 0;
    float Rate = 0;
    double Gold = 0;
    bool Open = false;
    std::string Name;
    std::vector<std::int32_t> Waves;
    std::vector<float> Odds;
    std::vector<std::string> Kinds;
    Colour Tint = Colour::Red;
    static constexpr std::string_view tableName = "SampleDt";
    // Pairs each header name with the member it fills. A header name that is not listed here is
    // reported as unknown, and a listed name absent from the header as missing, so a new field
    // needs a line here, a cell in kSampleHeader and a cell in each sample row.
    template <class C> static void columns(C& c) {
        c("Count", &SampleDt::Count);
        c("Rate", &SampleDt::Rate);
        c("Gold", &SampleDt::Gold);
        c("Open", &SampleDt::Open);
        c("Name", &SampleDt::Name);
        c("Waves", &SampleDt::Waves);
        c("Odds", &SampleDt::Odds);
        c("Kinds", &SampleDt::Kinds);
        c("Tint", &SampleDt::Tint);
    }
};

constexpr std::string_view kSampleHeader = "Key\tCount\tRate\tGold\tOpen\tName\tWaves\tOdds\tKinds\tTint\n";

std::vector<SampleDt> readSample(std::string_view body) {
    return readRows<SampleDt>(TsvTable::parse("sample.tsv", std::string(kSampleHeader) + std::string(body)));
}

// Turns an expected failure into text that can be matched. Only EngineError is caught, so an
// exception of another type still fails the test. When nothing is thrown, the fixed text cannot
// contain the expected message, and the match fails with a readable reason.
std::string failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const wg::EngineError& error) {
        return error.what();
    }
    return "(no failure)";
}

// Creates the parent folders first, because a stream does not make them. Binary mode keeps "\n" as
// a single byte on every platform. The stream is a temporary, so the file is flushed and closed
// when the statement ends and can be loaded straight afterwards.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Binary mode returns the bytes unchanged, line ends included. A file that cannot be opened gives
// an empty string rather than a failure; in BrokenPromisesAreNamed that ends at the check that the
// column exists.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using AllRows = std::tuple<GameVersionDt, LayerDt, BonusWPDt, CharacterBasicDt, CharacterGrowthDt, ChampWaveDt,
                           AutoWaveDt, WavePatternDt, UpgradeDt, RewardDt, StringTableDt, ExtraValueDt, TowerGatchaDt,
                           ShopDt, BldgDt, SkillDt, TalentsDt, TalentsExpDt, NeedStoneDt, ItemDt, EquipmentDt, GemDt,
                           PrefixDt, SuffixDt, OptionsDt, AbiltiesDt, ItemBoxDt, BossBoxDt, GemBoxDt, EtcValuesDt,
                           MonDropRateDt, SkinShopDt, StageDt, EtcStageDt, InfinityRewardDt>;

// A data set whose tables are all empty but for the given files (name -> rows under the header).
void writeSet(const std::filesystem::path& folder, const std::map<std::string, std::string>& filled) {
    // The tuple serves only as a list of types: one default row of each kind is passed so that
    // decltype can recover the kind. Every kind gets a file, even when it has no rows, because
    // loading a set stops at a table file that cannot be read.
    std::apply(
        [&](auto... rows) {
            auto one = [&](auto row) {
                using Row = decltype(row);
                std::string header(kRowKeyColumn);
                for (std::string_view name : columnNames<Row>()) header += "\t" + std::string(name);
                // The map is searched by table name, so an entry whose name matches no row kind is
                // not written anywhere and its table simply stays empty.
                auto body = filled.find(std::string(Row::tableName));
                writeFile(folder / (std::string(Row::tableName) + ".tsv"),
                          header + "\n" + (body == filled.end() ? "" : body->second));
            };
            (one(rows), ...);
        },
        AllRows{});
}

// Init must come first, since Load adds to what the tables already hold. Main goes before relic
// because the first matching row wins in lookups.
void loadShipped() {
    DBLoader::Init();
    DBLoader::Load("main", kShippedData);
    DBLoader::Load("relic", kShippedData);
}

} // namespace

// The second row gathers the lenient cases: a blank line before it is skipped, CR LF ends are
// accepted, 1e2 reads as 100, FALSE is accepted in capitals, and empty cells give an empty text or
// list. In the first row, 3000000000 is too large for 32 bits but fits the double column, and the
// two characters backslash and n become one line break.
TEST(TableReader, ReadsEveryColumnType) {
    std::vector<SampleDt> rows =
        readSample("first\t-12\t0.25\t3000000000\ttrue\tLine\\none\t1,2,3\t0.5,1.5\tSlimeGreen,Bat\tBlue\n"
                   "\r\n"
                   "second\t0\t1e2\t0\tFALSE\t\t\t\t\tRed\r\n");
    ASSERT_EQ(rows.size(), 2u);
    const SampleDt& first = rows[0];
    EXPECT_EQ(first.RowKey, "first");
    EXPECT_EQ(first.Count, -12);
    EXPECT_FLOAT_EQ(first.Rate, 0.25f);
    EXPECT_DOUBLE_EQ(first.Gold, 3e9);
    EXPECT_TRUE(first.Open);
    EXPECT_EQ(first.Name, "Line\none");
    EXPECT_EQ(first.Waves, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(first.Odds, (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(first.Kinds, (std::vector<std::string>{"SlimeGreen", "Bat"}));
    EXPECT_EQ(first.Tint, Colour::Blue);
    const SampleDt& second = rows[1];
    EXPECT_FLOAT_EQ(second.Rate, 100.f);
    EXPECT_FALSE(second.Open);
    EXPECT_TRUE(second.Name.empty() && second.Waves.empty() && second.Odds.empty() && second.Kinds.empty());
}

TEST(TableReader, BadDataNamesFileLineAndColumn) {
    const std::string good = "k\t1\t1\t1\ttrue\tn\t1\t1\tA\tRed\n";
    struct Case {
        std::string text;
        std::string expected;
    };
    // Some limits shown here are easy to miss. An empty cell is an error for a number, although it
    // is fine for a text or a list. List entries are counted from 0, so in '1,b' the bad one is
    // entry 1. The key counts as a cell: without Tint the row has 9 of 10.
    const std::vector<Case> cases = {
        {"k\tx1\t1\t1\ttrue\tn\t1\t1\tA\tRed\n", "sample.tsv:2: column Count: 'x1' is not a whole number"},
        {"k\t3000000000\t1\t1\ttrue\tn\t1\t1\tA\tRed\n", "sample.tsv:2: column Count: '3000000000' is out of range"},
        {"k\t\t1\t1\ttrue\tn\t1\t1\tA\tRed\n", "sample.tsv:2: column Count: the cell is empty"},
        {"k\t1\t1.5.2\t1\ttrue\tn\t1\t1\tA\tRed\n", "sample.tsv:2: column Rate: '1.5.2' is not a number"},
        {"k\t1\tinf\t1\ttrue\tn\t1\t1\tA\tRed\n", "sample.tsv:2: column Rate: 'inf' is not a finite number"},
        {"k\t1\t1\t1\tyes\tn\t1\t1\tA\tRed\n", "sample.tsv:2: column Open: 'yes' is not true or false"},
        {"k\t1\t1\t1\ttrue\ta\\q\t1\t1\tA\tRed\n", "sample.tsv:2: column Name:"},
        {"k\t1\t1\t1\ttrue\tn\t1,,2\t1\tA\tRed\n", "sample.tsv:2: column Waves: list '1,,2' has an empty entry"},
        {"k\t1\t1\t1\ttrue\tn\t1,b\t1\tA\tRed\n",
         "sample.tsv:2: column Waves: list entry 1: 'b' is not a whole number"},
        {"k\t1\t1\t1\ttrue\tn\t1\t1\tA\tGreen\n", "sample.tsv:2: column Tint: 'Green' is none of Red, Blue"},
        {"k\t1\t1\t1\ttrue\tn\t1\t1\tA\n", "sample.tsv:2: the row has 9 cells, the header 10"},
        {"\t1\t1\t1\ttrue\tn\t1\t1\tA\tRed\n", "sample.tsv:2: the row has no key"},
        {good + good, "sample.tsv:3: key k is already the key of line 2"},
    };
    // The row's text is attached to the check, since a failure in this loop would otherwise not
    // tell which case it came from.
    for (const Case& c : cases) EXPECT_THAT(failureOf([&] { readSample(c.text); }), HasSubstr(c.expected)) << c.text;
}

TEST(TableReader, HeaderMustMatchTheRowKind) {
    // Parses a header without any rows, so these failures show that the columns are checked even
    // for an empty table.
    auto withHeader = [](std::string header) {
        return failureOf([&] { readRows<SampleDt>(TsvTable::parse("sample.tsv", header + "\n")); });
    };
    // Drops the final newline so that further columns can be appended to the same line.
    std::string full(kSampleHeader.substr(0, kSampleHeader.size() - 1));
    EXPECT_THAT(withHeader(full + "\tColor"), HasSubstr("sample.tsv:1: unknown column Color"));
    // Cutting at the last tab removes Tint, the last column.
    EXPECT_THAT(withHeader(full.substr(0, full.rfind('\t'))), HasSubstr("sample.tsv:1: missing column Tint"));
    // The first four characters are "Key" and its tab, so the rest is a proper header that lacks
    // only the key column.
    EXPECT_THAT(withHeader(full.substr(4)), HasSubstr("sample.tsv:1: missing column Key"));
    EXPECT_THAT(withHeader(full + "\tCount"), HasSubstr("sample.tsv:1: column Count appears twice"));
    EXPECT_THAT(failureOf([] { TsvTable::parse("empty.tsv", "\n\n"); }),
                HasSubstr("empty.tsv:1: the file has no header"));
}

// Loads two small sets that overlap on purpose, so that a test can tell which set and which row an
// answer came from. Each test gets a fixture object of its own, but the tables are static in
// DBLoader, which is why they are reset before each load.
class TableLookups : public testing::Test {
protected:
    // The clashes matter to the tests: level 1 occurs twice in TalentsExpDt, shop index 1 and key
    // "a" occur in both sets, and both champions belong to stage 1 but differ in difficulty.
    // Tables that are not named here, such as StageDt, UpgradeDt and RewardDt, stay empty, and
    // some tests rely on that.
    void SetUp() override {
        writeSet(folder_ / "main",
                 {{"TalentsExpDt", "lv1\t1\t100\nlv2\t2\t200\nlv1again\t1\t999\n"},
                  {"ShopDt", "a\t1\t1\t0\tgold_1\tGOODS\tADVS\t\t100\n"},
                  {"ChampWaveDt", "c1\t101\t1\t5\t0\t1\t10\t2\t8\tNORMAL\tSlimeBlood\t3,150\t30,30,1\t5,1\t40,25,1\t5\t"
                                  "1,2,0,0\t11\t1\tSlimeBlue\n"
                                  "c2\t102\t1\t9\t0\t1\t20\t3\t8\tHARD\tSlimeBlood\t3,150\t30,30,1\t5,1\t40,25,1\t5\t"
                                  "1,2,0,0\t11\t1\tSlimeBlue\n"},
                  {"InfinityRewardDt", "w10\t10\t7\t1\nw20\t20\t8\t1\nw30\t30\t9\t1\n"},
                  {"GameVersionDt", "v\tTEST\t1.0\n"}});
        writeSet(folder_ / "relic",
                 {{"ShopDt", "a\t1\t9\t0\tgold_9\tGOODS\tADVS\t\t900\nb\t2\t2\t0\tgold_2\tGOODS\tINAPP\t\t200\n"},
                  {"ItemDt", "i1\t10001\tk\tSword\tEquipment\ts\ni2\t10002\tk\tBow\tEquipment\ts\n"
                             "g1\t50001\tk\tRuby\tGem\ts\nb7\t7\tk\tBox\tItemBox\ts\n"},
                  {"EquipmentDt", "e1\t10001\t2\t1\t20\t15\t1\td\td\t1\t0\t1\t1,2\t1,2\t1,2\t1,2\n"
                                  "e2\t10002\t1\t1\t20\t15\t1\td\td\t1\t0\t1\t1,2\t1,2\t1,2\t1,2\n"},
                  {"GemDt", "gem1\t50001\t2\t1\td\td\t12\t2\n"},
                  {"BossBoxDt", "r1\t1\t50\t7\t7\n"},
                  {"GameVersionDt", "v2\tLIVE\t2.0\n"}});
        DBLoader::Init();
        DBLoader::Load("main", folder_.path());
        DBLoader::Load("relic", folder_.path());
    }
    // Lives as long as the test, so a test can load the same sets again or add a further set
    // beside them.
    wg::test::TempFolder folder_;
};

TEST_F(TableLookups, FirstMatchWinsAndMainHidesRelic) {
    // The row lv1again also has level 1, with 999; the earlier row's 100 must be the answer. A
    // level without a row gives 0, not a failure.
    EXPECT_EQ(DBLoader::GetTalentsExpData(1), 100);
    EXPECT_EQ(DBLoader::GetTalentsExpData(3), 0);
    // One row from main and two from relic. Key "a" is in both files without an error, so keys
    // need to be unique only within one file.
    ASSERT_EQ(DBLoader::shopDts().size(), 3u);
    EXPECT_EQ(DBLoader::shopDts()[0].Name, "gold_1"); // main first, then relic
    EXPECT_EQ(DBLoader::shopDts()[1].Name, "gold_9");
    // Both sets have a shop row with index 1. The list keeps both, but a lookup stops at the
    // first, which is main's.
    EXPECT_EQ(DBLoader::GetShopData(1)->Name, "gold_1");
    EXPECT_EQ(DBLoader::GetShopData("gold_2")->Index, 2);
    EXPECT_EQ(DBLoader::GetShopData(99), nullptr);
    EXPECT_EQ(DBLoader::GetShopData("nothing"), nullptr);
    // Relic has a version row with LIVE, yet main's row is the one returned.
    EXPECT_EQ(DBLoader::gameVersion().BuildType, "TEST");
    EXPECT_EQ(DBLoader::GetStageData(1), nullptr);
}

TEST_F(TableLookups, ChampionsByStageAndDifficulty) {
    // Stage 1 has a NORMAL and a HARD row, so the difficulty has to take part in the search. A
    // missing combination gives null, while the list lookup for an unknown stage gives an empty
    // list.
    EXPECT_EQ(DBLoader::GetChampWaveData(1, eDifficulty::HARD)->Index, 102);
    EXPECT_EQ(DBLoader::GetChampWaveData(1, eDifficulty::LEGEND), nullptr);
    EXPECT_EQ(DBLoader::GetChampWaveListData(1).size(), 2u);
    EXPECT_TRUE(DBLoader::GetChampWaveListData(2).empty());
    EXPECT_EQ(DBLoader::bossWaveDts().size(), 2u); // the champion rows fill both lists
    EXPECT_EQ(DBLoader::champDts()[1].MonNames, std::vector<std::string>{"SlimeBlue"});
}

TEST_F(TableLookups, InfinityMilestonesAreTheNextOneAhead) {
    // The milestone must lie strictly ahead: reaching wave 10 already points to 20. Beyond the
    // last milestone the last row stays the answer, so wave 500 still gives 30 and the result can
    // be used without a null check.
    const std::vector<std::pair<int, int>> cases = {{5, 10}, {10, 20}, {20, 30}, {21, 30}, {500, 30}};
    for (auto [wave, milestone] : cases) EXPECT_EQ(DBLoader::GetInfinityRewardData(wave)->NeedWave, milestone) << wave;
}

TEST_F(TableLookups, TierListsAndPositions) {
    // Reduces the rows to their indexes, so that one comparison covers the content, the order and
    // the length of a list.
    auto indexes = [](const std::vector<ItemDt>& items) {
        std::vector<int> out;
        for (const ItemDt& item : items) out.push_back(item.Index);
        return out;
    };
    // The tier is in EquipmentDt and GemDt, but the result holds the ItemDt rows with the same
    // index. Equipment row e1 has tier 2 and index 10001, so the answer is the sword; e2 has tier
    // 1 and is left out.
    EXPECT_EQ(indexes(DBLoader::GetItemTierList(2)), std::vector<int>{10001});
    EXPECT_EQ(indexes(DBLoader::GetGemTierList(2)), std::vector<int>{50001});
    EXPECT_TRUE(DBLoader::GetItemTierList(3).empty());
    EXPECT_EQ(DBLoader::GetBossBoxMaxCount(), 1);
    // Positions count from 0, so with one row position 0 is valid and position 1 is already
    // outside. Access by position throws with the table's name, unlike the searches by index,
    // which return null.
    EXPECT_EQ(DBLoader::GetBossBoxData(0)->BoxNo1, 7);
    EXPECT_THAT(failureOf([] { DBLoader::GetBossBoxData(1); }), HasSubstr("BossBoxDt: no row at position 1"));
    EXPECT_THAT(failureOf([] { DBLoader::upgradeAt(0); }), HasSubstr("UpgradeDt: no row at position 0"));
    EXPECT_THAT(failureOf([] { DBLoader::reward(); }), HasSubstr("RewardDt: the single-row table has no row"));
}

TEST_F(TableLookups, ReloadingMakesTheListsAnewAndKeptRowsStayValid) {
    // Taken before the reset on purpose: the row comes from relic, and it must stay readable after
    // the lists that supplied it are emptied and filled again.
    RowRef<ShopDt> kept = DBLoader::GetShopData(2);
    DBLoader::Init();
    EXPECT_TRUE(DBLoader::shopDts().empty());
    EXPECT_EQ(kept->Name, "gold_2");
    DBLoader::Load("main", folder_.path());
    DBLoader::Load("relic", folder_.path());
    EXPECT_EQ(DBLoader::shopDts().size(), 3u); // never doubled
    EXPECT_EQ(kept->Name, "gold_2");
}

// Follows what holds compares: the names of the loaded sets, their order, the folder and the build
// type that was set. The order counts because it decides which set hides the other.
TEST_F(TableLookups, TheTablesTellWhatMadeThem) {
    const std::filesystem::path folder = folder_.path();
    EXPECT_TRUE(DBLoader::holds({"main", "relic"}, folder, ""));
    EXPECT_FALSE(DBLoader::holds({"relic", "main"}, folder, ""));
    EXPECT_FALSE(DBLoader::holds({"main"}, folder, ""));
    EXPECT_FALSE(DBLoader::holds({"main", "relic"}, folder / "elsewhere", ""));
    // The loaded version row says TEST, but an empty build type matched above. The comparison is
    // therefore with the value given to setBuildType, which is empty until it is called, and not
    // with the table.
    EXPECT_FALSE(DBLoader::holds({"main", "relic"}, folder, "LIVE"));
    DBLoader::setBuildType("LIVE");
    EXPECT_TRUE(DBLoader::holds({"main", "relic"}, folder, "LIVE"));
    EXPECT_FALSE(DBLoader::holds({"main", "relic"}, folder, ""));
    // Init forgets the loaded sets and the build type together: the empty list with an empty build
    // type matches at once, and the former combination no longer does.
    DBLoader::Init();
    EXPECT_TRUE(DBLoader::holds({}, folder, ""));
    EXPECT_FALSE(DBLoader::holds({"main", "relic"}, folder, "LIVE"));
    DBLoader::Load("main", folder);
    EXPECT_FALSE(DBLoader::holds({"main", "relic"}, folder, ""));
    EXPECT_THAT(failureOf([&] { DBLoader::Load("none", folder); }), HasSubstr("does not exist"));
    EXPECT_TRUE(DBLoader::holds({"main"}, folder, "")); // a failed load adds nothing
}

TEST_F(TableLookups, ABadFileLeavesTheTablesAsTheyWere) {
    // Only the price cell is bad; the other tables of this set are valid and empty. The set comes
    // on top of main and relic, so a load that stopped halfway could show in the lists.
    writeSet(folder_ / "broken", {{"ShopDt", "a\t1\tfree\t0\tgold_1\tGOODS\tADVS\t\t100\n"}});
    std::string message = failureOf([&] { DBLoader::Load("broken", folder_.path()); });
    EXPECT_THAT(message, HasSubstr("ShopDt.tsv:2: column Price: 'free' is not a number"));
    // Still the three rows from SetUp. The failed set contributed none, so a caller that catches
    // the error keeps the tables it had.
    EXPECT_EQ(DBLoader::shopDts().size(), 3u);
    // ShopDt in this set still has its bad price, so the new message also shows that the
    // unreadable LayerDt file is met first.
    std::filesystem::remove(folder_ / "broken" / "LayerDt.tsv");
    EXPECT_THAT(failureOf([&] { DBLoader::Load("broken", folder_.path()); }),
                HasSubstr("LayerDt.tsv: the table file cannot be read"));
    // A set without a folder gets a message of its own instead of a complaint about its first
    // table file.
    EXPECT_THAT(failureOf([&] { DBLoader::Load("none", folder_.path()); }),
                HasSubstr("the data set none does not exist"));
}

TEST(TableLookupsSplit, SplitsAtEveryDelimiter) {
    // Each character of the second argument is a delimiter by itself, not the two as a sequence.
    // Neighbouring delimiters enclose an empty piece, so "b;;c" yields three pieces.
    EXPECT_EQ(DBLoader::SplitString("a,b;;c", ",;"), (std::vector<std::string>{"a", "b", "", "c"}));
    // Empty text gives one empty piece, not an empty list. BrokenPromisesAreNamed relies on this
    // when it reads the first cell of a line without checking the size.
    EXPECT_EQ(DBLoader::SplitString("", ","), (std::vector<std::string>{""}));
}

// The first template of a kind wins, also across folders and calls; a template named after no kind stops.
TEST(AssetDictionaries, FirstTemplateOfAKindWinsAndABadNameStops) {
    // The dictionary is global to the test program, so its content is saved here and put back at
    // the end. It is cleared in between, because an entry that is already there would win over the
    // ones under test.
    std::map<ePrefabs, std::string> kept = Global::_prefabDic;
    Global::_prefabDic.clear();
    // The kind is the last part of the path, so both templates claim UIRootLobby and the first one
    // in the list gets it.
    DBLoader::setPrefabDic({"prefabs/ui/UIRootLobby", "prefabs/ui/more/UIRootLobby"});
    // The second call adds Paladin but leaves the UIRootLobby entry of the first call alone.
    DBLoader::setPrefabDic({"prefabs/game/UIRootLobby", "prefabs/game/Paladin"});
    EXPECT_EQ(Global::_prefabDic.at(ePrefabs::UIRootLobby), "prefabs/ui/UIRootLobby");
    EXPECT_EQ(Global::_prefabDic.at(ePrefabs::Paladin), "prefabs/game/Paladin");
    EXPECT_THAT(failureOf([] { DBLoader::setPrefabDic({"prefabs/ui/NoSuchKind"}); }),
                HasSubstr("template prefabs/ui/NoSuchKind: \"NoSuchKind\" is no ePrefabs value"));
    Global::_prefabDic = kept;
}

// The row begins at wave 5, stays for 2 waves and returns every 10: 5 and 6, then 15 and 16, then
// 25 and 26. Waves 1 to 4 are tested too, which shows that the pattern does not reach back before
// the start.
TEST(AutoWaveRows, JoinAtTheirStartAndRecurEveryTerm) {
    AutoWaveDt row;
    row.StartNum = 5;
    row.StreamNum = 2;
    row.Term = 10;
    std::vector<int> active;
    for (int wave = 1; wave <= 30; ++wave)
        if (autoWaveRowActive(row, wave)) active.push_back(wave);
    EXPECT_EQ(active, (std::vector<int>{5, 6, 15, 16, 25, 26}));
}

TEST(ShippedData, LoadsAndKeepsEveryPromise) {
    loadShipped();
    EXPECT_EQ(DBLoader::stageDts().size(), 150u);
    EXPECT_EQ(DBLoader::gameVersion().BuildType, "LIVE");
    EXPECT_EQ(DBLoader::extraValue().IFPlusIdx, 0);
    // The check returns one message for each broken promise instead of stopping at the first, so a
    // failure here prints the whole list.
    std::vector<std::string> broken = checkShippedData();
    EXPECT_TRUE(broken.empty()) << testing::PrintToString(broken);
}

TEST(ShippedData, EveryTextHasBothLanguagesWithTheSamePlaceholders) {
    loadShipped();
    // Matches the brace and the number but not what follows, so a placeholder with a format, such
    // as {0:N0}, counts the same as a plain {0}.
    const std::regex placeholder(R"(\{\d+)");
    auto placeholders = [&](const std::string& text) {
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        // Turning the matches into a set drops repeats. A language may use {0} twice, or in
        // another order, as long as both use the same numbers.
        return std::set<std::string>(found.begin(), found.end());
    };
    std::set<std::string> ids;
    // Without this check an empty table would pass, because the loop below would have nothing to
    // test.
    ASSERT_FALSE(DBLoader::stringDts().empty());
    for (const StringTableDt& row : DBLoader::stringDts()) {
        // insert reports false in second when the id is already there, which catches ids repeated
        // across main and relic as well.
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        EXPECT_FALSE(row.Kor.empty() || row.Eng.empty()) << row.id;
        EXPECT_EQ(placeholders(row.Kor), placeholders(row.Eng)) << row.id;
    }
}

// Each case breaks one promise in a copy of the shipped data and expects the check to name it.
TEST(ShippedData, BrokenPromisesAreNamed) {
    // One cell to replace, found by set, table, row key and column name, and a part of the message
    // that must then appear.
    struct Edit {
        std::string set, table, key, column, value, expected;
    };
    const std::vector<Edit> edits = {
        {"main", "GameVersionDt", "version", "BuildType", "TEST", "BuildType must be LIVE"},
        {"main", "ExtraValueDt", "tuning", "IFPlusIdx", "5", "IFPlusIdx must be 0"},
        {"main", "ExtraValueDt", "tuning", "CheckWave", "20,30,3,5,4,3,10,12", "like another tutorial"},
        {"main", "ExtraValueDt", "tuning", "CheckWave", "20,30,3,11,4,8,10,12", "must open before automatic battle"},
        {"main", "BldgDt", "bldg_townhall", "UpgradeCnt", "4", "the town hall's highest level is 3"},
        {"main", "BldgDt", "bldg_workerhut", "UpgradeCnt", "4", "the worker hut's highest level is 5"},
        {"main", "BldgDt", "bldg_guild", "RequiredHallLv", "3", "BldgDt row bldg_guild: needs town hall level 2"},
        {"main", "BldgDt", "bldg_lab", "RequiredHallLv", "2", "BldgDt row bldg_lab: needs town hall level 3"},
        {"main", "BldgDt", "bldg_lab_05", "Index", "30", "no row may have Index 30"},
        {"relic", "OptionsDt", "option_327", "SuffixIndex", "1", "is account-wide and must name no target"},
        {"main", "TalentsDt", "TALENTS_3", "SuffixIndex", "4", "is account-wide and must name no target"},
        {"relic", "GemDt", "gem_50001", "AbilitiesIndex", "7", "a jewel cannot carry it"},
        {"main", "AutoWaveDt", "g1_SlimeGreen", "StartNum", "2", "have no monster group (waves 1"},
        {"main", "AutoWaveDt", "g1_Goblin", "Kind", "Dragon", "Kind Dragon is no monster"},
        {"main", "StringTableDt", "Need_Res", "Kor", "{0} 부족", "Kor and Eng use different placeholders"},
        {"main", "ShopDt", "set_4", "BasicVal", "25,33", "the set contains itself"},
        {"main", "BldgDt", "bldg_storage", "MagnifyGold", "90", "leaves 32 bits"},
    };
    // Each edit starts from a fresh copy, so the damage of one case cannot cause or hide the
    // message of the next.
    for (const Edit& edit : edits) {
        wg::test::TempFolder copy;
        std::filesystem::copy(kShippedData, copy.path(), std::filesystem::copy_options::recursive);
        std::filesystem::path file = copy / edit.set / (edit.table + ".tsv");
        std::istringstream lines(readFile(file));
        std::string line, out, header;
        std::getline(lines, header);
        std::vector<std::string> columns = DBLoader::SplitString(header, "\t");
        // The column is found by its name, so reordering a table does not disturb the cases. If
        // the name is not found, the result equals the number of columns; the assertion stops
        // there, before the value is used as a position in a row.
        size_t column = std::find(columns.begin(), columns.end(), edit.column) - columns.begin();
        ASSERT_LT(column, columns.size()) << edit.column;
        bool edited = false;
        while (std::getline(lines, line)) {
            // Empty cells are kept by the split, so joining the pieces with tabs again gives back
            // each row that is not edited, cell for cell.
            std::vector<std::string> cells = DBLoader::SplitString(line, "\t");
            if (cells[0] == edit.key) {
                cells[column] = edit.value;
                edited = true;
            }
            for (size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
            out += "\n";
        }
        // A key that no longer exists would leave the copy unchanged, and the test would then
        // blame the check for staying silent. This stops earlier and names the key.
        ASSERT_TRUE(edited) << edit.key;
        writeFile(file, header + "\n" + out);
        // The tables still hold the previous case, so they are emptied before the edited copy is
        // loaded.
        DBLoader::Init();
        DBLoader::Load("main", copy.path());
        DBLoader::Load("relic", copy.path());
        std::vector<std::string> broken = checkShippedData();
        std::string all;
        // One edit can break several promises at once. The messages are joined because the
        // expected one only has to be among them.
        for (const std::string& message : broken) all += message + "\n";
        EXPECT_THAT(all, HasSubstr(edit.expected)) << edit.table << " " << edit.key << " " << edit.column;
    }
}
