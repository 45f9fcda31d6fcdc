#include "check-content/TableNames.h"

#include "engine/TempFolder.h"
#include "gamedata/tables/DBLoader.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace {

using checks::NameColumn;
using checks::NameKind;

void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Two data sets of a shop-like table; the relic set's rows name what is not there.
class TableNames : public ::testing::Test {
protected:
    void SetUp() override {
        write(folder_ / "main/ShopDt.tsv", "Key\tName\tTapKind\tIcon\tSound\n"
                                           "a\tgold\tGOODS\t1,2\tcoin\n"
                                           "b\twork_fast\tBATTLE\t\t\n");
        write(folder_ / "relic/ShopDt.tsv", "Key\tName\tTapKind\tIcon\tSound\n"
                                            "a\tgems\tGOODS\t9\tclank\n");
    }

    static constexpr NameColumn kColumns[] = {
        {"ShopDt", "Name", NameKind::Text, "Item_{0}", "TapKind=GOODS|BATTLE Name!=work_*"},
        {"ShopDt", "Name", NameKind::Text, "{0}_title {0}_desc", "Name=work_*"},
        {"ShopDt", "Icon", NameKind::Sprite, "icons/{0}"},
        {"ShopDt", "Name", NameKind::Skeleton, "rig_{0}", "TapKind=GOODS"},
        {"ShopDt", "Sound", NameKind::Clip},
        {"ShopDt", "TapKind", NameKind::Skin, "rig:{0}", "Name=gems"},
    };

    wg::test::TempFolder folder_;
};

// Forms, filters and list cells make the names the code makes, from every set, each with its file and line.
TEST_F(TableNames, ReadsTheNamesEveryRowHandsOut) {
    checks::TableNames found = checks::namesInTables(folder_.path(), kColumns);
    EXPECT_TRUE(found.faults.empty());
    std::set<std::string> names;
    for (const checks::TableName& n : found.names) names.insert(n.name);
    EXPECT_EQ(names,
              (std::set<std::string>{"Item_gold", "work_fast_title", "work_fast_desc", "icons/1", "icons/2", "rig_gold",
                                     "coin", "Item_gems", "icons/9", "rig_gems", "clank", "rig:GOODS"}));
    EXPECT_EQ(found.names.front().where, "main/ShopDt.tsv:2 Name");
}

// Each kind is looked up as what it is; a name the content lacks is reported where the row stands.
TEST_F(TableNames, ReportsEachMissingTextSpriteSkeletonClipAndSkin) {
    const std::set<std::string> present = {
        "Item_gold", "work_fast_title", "work_fast_desc", "icons/1", "icons/2", "rig_gold", "coin"};
    std::vector<std::string> faults =
        checks::missingNames(checks::namesInTables(folder_.path(), kColumns).names,
                             [&](NameKind, const std::string& name) { return present.contains(name); });
    EXPECT_EQ(faults, (std::vector<std::string>{"relic/ShopDt.tsv:2 Name names a missing text 'Item_gems'",
                                                "relic/ShopDt.tsv:2 Icon names a missing sprite 'icons/9'",
                                                "relic/ShopDt.tsv:2 Name names a missing skeleton 'rig_gems'",
                                                "relic/ShopDt.tsv:2 Sound names a missing sound clip 'clank'",
                                                "relic/ShopDt.tsv:2 TapKind names a missing skin 'rig:GOODS'"}));
}

// A declared column or table that a set lacks means the list no longer follows the tables.
TEST_F(TableNames, ReportsAColumnOrTableThatIsGone) {
    constexpr NameColumn stale[] = {{"ShopDt", "Picture", NameKind::Sprite}, {"BldgDt", "IndexName", NameKind::Text}};
    checks::TableNames found = checks::namesInTables(folder_.path(), stale);
    EXPECT_EQ(found.faults, (std::vector<std::string>{"main/ShopDt.tsv has no column Picture to name a thing",
                                                      "main/BldgDt.tsv is missing, yet it names things",
                                                      "relic/ShopDt.tsv has no column Picture to name a thing",
                                                      "relic/BldgDt.tsv is missing, yet it names things"}));
}

// Each shipped declaration finds its table and column in the shipped data, and every text it names is there.
TEST(ShippedNameColumns, FollowTheShippedTablesAndNameTheirTexts) {
    const std::filesystem::path data = std::filesystem::path(WG_TEST_CONTENT_DIR) / "data";
    checks::TableNames found = checks::namesInTables(data, checks::shippedNameColumns());
    EXPECT_EQ(found.faults, std::vector<std::string>{});
    EXPECT_FALSE(found.names.empty());
    DBLoader::Init();
    DBLoader::Load("main", data);
    DBLoader::Load("relic", data);
    std::set<std::string> texts;
    for (const StringTableDt& row : DBLoader::stringDts()) texts.insert(row.id);
    auto present = [&](NameKind kind, const std::string& name) {
        return kind != NameKind::Text || texts.contains(name);
    };
    EXPECT_EQ(checks::missingNames(found.names, present), std::vector<std::string>{});
}

} // namespace
