// Rules of the town, the shop, talents, skins and the string table.
#include "gamedata/tables/DataRulesDetail.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <set>

namespace datarules {

namespace {

// checkTown wants a row with Type "bldg" for each of these names, so a row of the right name with
// another Type still counts as missing.
constexpr std::array<std::string_view, 8> kBuildings = {"bldg_townhall", "bldg_storage",  "bldg_workerhut",
                                                        "bldg_barrack",  "bldg_manatree", "bldg_guild",
                                                        "bldg_lab",      "bldg_forge"};
constexpr int kHallIndex = 0, kStorageIndex = 5;
// An old save keeps a lab under this number and is moved off it at load, so no row may use it.
constexpr int kOldLabIndex = 30;
// The number tells how many upgrade rows a building must have, named with a two-digit suffix from
// 01: bldg_lab with 5 stands for bldg_lab_01 to bldg_lab_05.
constexpr std::array<std::pair<std::string_view, int>, 6> kUpgradeRows = {{{"bldg_workerhut", 3},
                                                                           {"bldg_lab", 5},
                                                                           {"bldg_forge", 7},
                                                                           {"bldg_barrack", 7},
                                                                           {"bldg_manatree", 3},
                                                                           {"bldg_guild", 7}}};
constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();

// The next level's price as the town computes it: values up to 9 keep their fraction, larger ones are rounded
// at each step. Done in double here, to see whether the game's 32-bit price could overflow.
double priceAt(double base, double factor, int level) {
    double value = base;
    for (int i = 0; i < level; ++i) {
        // Rounding depends on the value before the multiplication. Base 5 with factor 1.5 goes to
        // 7.5, then to 11.25, still unrounded because 7.5 is not above 9, then to 16.875, which
        // becomes 17. Level 0 returns the base untouched.
        double before = value;
        value *= factor;
        if (before > 9) value = std::round(value);
    }
    return value;
}

void checkPrices(Findings& found, const BldgDt& row) {
    // An UpgradeCnt of -1 names no top level, so levels 0 to 50 are tried instead. The walk ends
    // at the first level that is too big, so a row gives at most one finding here.
    int top = row.UpgradeCnt == -1 ? 50 : row.UpgradeCnt;
    for (int level = 0; level <= top; ++level) {
        double time = row.Time;
        // The time is multiplied at least once, so levels 0 and 1 take equally long: Time 60 with
        // MagnifyTime 2 gives 120 for both and 240 for level 2. Unlike the prices, it is not
        // rounded.
        for (int i = 0; i < std::max(level, 1); ++i) time *= row.MagnifyTime;
        double most =
            std::max({priceAt(row.NeedGold, row.MagnifyGold, level), priceAt(row.NeedWood, row.MagnifyRes, level),
                      priceAt(row.NeedJewel, row.MagnifyRes, level), time});
        if (most > kInt32Max) {
            found.add(row, fmt::format("the price or time of level {} leaves 32 bits", level));
            return;
        }
    }
}

void checkBuildingRules(Findings& found, const std::map<std::string, const BldgDt*>& byName) {
    // A building without a row passes its rules silently, because checkTown has already reported
    // the missing name. The test against end() must come first, as the rule reads the row.
    auto need = [&](std::string_view name, const std::function<bool(const BldgDt&)>& rule, std::string_view what) {
        auto row = byName.find(std::string(name));
        if (row != byName.end() && !rule(*row->second)) found.add(*row->second, what);
    };
    need(
        "bldg_townhall", [](const BldgDt& r) { return r.Index == kHallIndex; }, "the town hall has Index 0");
    need(
        "bldg_storage", [](const BldgDt& r) { return r.Index == kStorageIndex; }, "the storage has Index 5");
    need(
        "bldg_townhall", [](const BldgDt& r) { return r.UpgradeCnt == 3; }, "the town hall's highest level is 3");
    need(
        "bldg_workerhut", [](const BldgDt& r) { return r.UpgradeCnt == 5; }, "the worker hut's highest level is 5");
    for (std::string_view name : {"bldg_guild", "bldg_manatree"})
        need(
            name, [](const BldgDt& r) { return r.RequiredHallLv == 2; }, "needs town hall level 2");
    for (std::string_view name : {"bldg_forge", "bldg_lab"})
        need(
            name, [](const BldgDt& r) { return r.RequiredHallLv == 3; }, "needs town hall level 3");
    // The lab's and mana tree's rows open one per building level; the barrack's second tab at level 2.
    need(
        "bldg_lab", [](const BldgDt& r) { return r.UpgradeCnt >= 5; }, "the lab's five rows need lab level 5");
    need(
        "bldg_manatree", [](const BldgDt& r) { return r.UpgradeCnt >= 3; }, "the mana tree's rows need level 3");
    need(
        "bldg_barrack", [](const BldgDt& r) { return r.UpgradeCnt >= 2; }, "the drill rows need barrack level 2");
    need(
        "bldg_storage", [](const BldgDt& r) { return r.UpgradeVal >= 1; }, "UpgradeVal is the capacity per level");
}

} // namespace

void checkTown(Findings& found) {
    // The map points into the list that bldgDts() hands out, so that list must stay unchanged
    // until the last rule has run.
    std::map<std::string, const BldgDt*> byName;
    std::set<int> numbers;
    std::set<std::string> families;
    for (const BldgDt& row : DBLoader::bldgDts()) {
        // When a name repeats, emplace keeps the first row, so the building rules further down
        // judge that one.
        if (!byName.emplace(row.IndexName, &row).second) found.add(row, "this IndexName has a row already");
        if (!numbers.insert(row.Index).second) found.add(row, fmt::format("Index {} has a row already", row.Index));
        if (row.Index == kOldLabIndex) found.add(row, "no row may have Index 30, where old saves keep their lab");
        if (row.Type != "bldg" && row.Type != "upgrade" && row.Type != "upgrade2")
            found.add(row, "Type is bldg, upgrade or upgrade2");
        if (row.Type == "bldg") families.insert(row.BldgType);
        checkPrices(found, row);
    }
    for (std::string_view name : kBuildings) {
        auto row = byName.find(std::string(name));
        if (row == byName.end() || row->second->Type != "bldg")
            found.add(BldgDt::tableName, fmt::format("the building {} is missing", name));
    }
    for (auto [building, count] : kUpgradeRows)
        for (int i = 1; i <= count; ++i)
            if (!byName.count(fmt::format("{}_{:02}", building, i)))
                found.add(BldgDt::tableName, fmt::format("the upgrade row {}_{:02} is missing", building, i));
    // This needs a second pass: an upgrade row may stand above its building in the table, and
    // families is complete only when the first loop has ended.
    for (const BldgDt& row : DBLoader::bldgDts())
        if (row.Type != "bldg" && !families.count(row.BldgType)) found.add(row, "BldgType names no building");
    checkBuildingRules(found, byName);
    // Without a reward row, or with fewer than two HerosVal entries, the price rule is skipped, as
    // both entries are read by position.
    if (!DBLoader::rewardDts().empty() && DBLoader::rewardDts().front().HerosVal.size() >= 2) {
        const auto& heroes = DBLoader::rewardDts().front().HerosVal;
        // The price grows with the cube of the number of hero kinds and is worked out in double,
        // so it cannot wrap before the comparison. With 10 kinds and HerosVal {500, 2000} it would
        // be 2000 + 1000 x 500 = 502000.
        double most = heroes[1] + std::pow(double(kHeroKinds.size()), 3) * heroes[0];
        if (most > kInt32Max) found.add(DBLoader::rewardDts().front(), "HerosVal: the guild's price leaves 32 bits");
    }
}

namespace {

// The names the grant table hands goods for, and the advertisement goods of the cells.
constexpr std::array<std::string_view, 29> kPaidGoods = {
    "gold_2",  "gold_3",  "gold_4", "res_2",  "res_3",  "res_4",    "mana_2",   "mana_3",   "mana_4", "speed_2",
    "speed_3", "speed_4", "bldg_1", "work_1", "work_2", "energy_1", "energy_2", "energy_3", "key_1",  "key_2",
    "key_3",   "box_1",   "box_2",  "box_4",  "box_5",  "set_1",    "set_2",    "set_3",    "set_4"};
// These texts are looked for anywhere in Name, so "gold_" covers gold_1 as well as gold_4, while
// an entry of kPaidGoods must match the whole Name.
constexpr std::array<std::string_view, 4> kAdGoods = {"gold_", "res_", "speed_", "mana_"};

// Walks depth-first through nested sets and tells whether a chain of them comes back to a set
// already on it. A good without "set_" in its Name ends a branch. When the answer is true, path
// keeps its entries, so the caller must pass an empty one for each start row.
bool setLoops(const ShopDt& row, std::set<int>& path) {
    if (row.Name.find("set_") == std::string::npos) return false;
    if (!path.insert(row.Index).second) return true;
    // The elements are shop Index numbers kept as floats and are cut to int for the lookup. One
    // without a row is passed over here, since checkShopRow reports it.
    for (float element : row.BasicVal)
        if (RowRef<ShopDt> inner = DBLoader::GetShopData(static_cast<int>(element)); inner && setLoops(*inner, path))
            return true;
    // Taking the row off on the way back keeps path to the current chain. Without this, a set
    // reached by two branches, such as D when A holds B and C and both hold D, would count as a
    // loop.
    path.erase(row.Index);
    return false;
}

void checkShopRow(Findings& found, const ShopDt& row) {
    if (row.BasicVal.empty()) found.add(row, "BasicVal is empty");
    if (row.Type == "INAPP" && !contains(kPaidGoods, row.Name))
        found.add(row, "the purchase grants nothing for this Name");
    if (row.Type == "ADVS" && std::none_of(kAdGoods.begin(), kAdGoods.end(), [&](std::string_view good) {
            return row.Name.find(good) != std::string::npos;
        }))
        found.add(row, "an advertisement good is gold_, res_, speed_ or mana_");
    if (row.Type != "ADVS" && row.Type != "INAPP") found.add(row, "Type is ADVS or INAPP");
    if (row.Name.find("set_") != std::string::npos) {
        for (float element : row.BasicVal)
            if (!DBLoader::GetShopData(static_cast<int>(element)))
                found.add(row, fmt::format("the set holds row {}, which does not exist", element));
        std::set<int> path;
        if (setLoops(row, path)) found.add(row, "the set contains itself");
    }
    // Only the first element names the box. The emptiness test has to stand before BasicVal[0] is
    // read; an empty list got its own finding at the top.
    if (row.Name.find("box_") != std::string::npos && !row.BasicVal.empty() &&
        !DBLoader::GetItemBoxData(static_cast<int>(row.BasicVal[0])))
        found.add(row, "BasicVal names no box");
    // The length is tested first, so IconName[0] exists when it is read: "2" passes, while "4",
    // "10" and an empty text do not.
    if (row.TapKind == "PACKAGE" && (row.IconName.size() != 1 || row.IconName[0] < '0' || row.IconName[0] > '3'))
        found.add(row, "a package's IconName is a picture number 0 to 3");
}

} // namespace

void checkShop(Findings& found) {
    std::set<int> numbers;
    std::set<std::string> names;
    for (const ShopDt& row : DBLoader::shopDts()) {
        if (!numbers.insert(row.Index).second) found.add(row, "this Index has a row already");
        if (!names.insert(row.Name).second) found.add(row, "this Name has a row already");
        checkShopRow(found, row);
    }
    // The key popup offers rows 22 to 24, the energy popup rows 25 to 27.
    for (int index = 22; index <= 27; ++index) {
        // The row is tested before its Name is read. Here the text must open the Name, whereas
        // checkShopRow accepts its texts anywhere in it.
        RowRef<ShopDt> row = DBLoader::GetShopData(index);
        std::string_view good = index <= 24 ? "key_" : "energy_";
        if (!row || !row->Name.starts_with(good))
            found.add(ShopDt::tableName, fmt::format("row {} must be a {} pack", index, good));
    }
}

void checkTalentsAndSkins(Findings& found) {
    std::set<std::string> names;
    const auto& talents = DBLoader::talentsDts();
    for (size_t i = 0; i < talents.size(); ++i) {
        const TalentsDt& row = talents[i];
        // The number must equal the row's position, so taking out the row at position 4 makes each
        // later row fail until it is renumbered.
        if (row.IndexNo != static_cast<int>(i))
            found.add(row, "IndexNo counts the talent cells from 0, in table order");
        if (!names.insert(row.IndexName).second) found.add(row, "this IndexName has a row already");
        if (row.MaxCnt < 1) found.add(row, "MaxCnt must be at least 1");
        if (!DBLoader::GetAbilData(row.AbilitiesIndex)) found.add(row, "AbilitiesIndex has no AbiltiesDt row");
        // The exact text {0} is looked for; a form with a format part, such as {0:F1}, does not
        // satisfy the rule.
        if (row.DescKOR.find("{0}") == std::string::npos || row.DescENG.find("{0}") == std::string::npos)
            found.add(row, "DescKOR and DescENG show the bonus as {0}");
    }
    if (!DBLoader::GetTalentsData(std::string_view("TALENTS_17")))
        found.add(TalentsDt::tableName, "the wave reward reads talent TALENTS_17");
    // The loop ends one level before kMaxTalentLevel, so the last level is not asked for a row.
    for (int level = 1; level < kMaxTalentLevel; ++level)
        if (DBLoader::GetTalentsExpData(level) <= 0)
            found.add(TalentsExpDt::tableName, fmt::format("level {} needs a row with Exp above 0", level));
    // The order matters, because the position gives the number of the default skin checked below:
    // BaseBlank at 0 has skin 1000 and MinionCatapult at 4 has skin 5000.
    constexpr std::array<std::string_view, 5> kSkinKinds = {"BaseBlank", "MinionHumanBow", "MinionHumanSword",
                                                            "MinionHumanBomb", "MinionCatapult"};
    std::set<int> skins;
    for (const SkinShopDt& row : DBLoader::skinShopDts()) {
        if (!skins.insert(row.Index).second) found.add(row, "skin indexes are unique across both data sets");
        if (!contains(kSkinKinds, row.Type)) found.add(row, fmt::format("Type {} is no skin kind", row.Type));
        if (!contains(std::array{-1, 0, 3, 5}, row.NeedIndex)) found.add(row, "NeedIndex is -1, 0, 3 or 5");
        // NeedIndex decides which other field has to be filled: 3 asks for AdsCnt, 0 and 5 ask for
        // a price in NeedValue, and -1 asks for neither.
        if (row.NeedIndex == 3 && row.AdsCnt < 1) found.add(row, "an advertisement skin needs AdsCnt");
        if ((row.NeedIndex == 0 || row.NeedIndex == 5) && row.NeedValue <= 0)
            found.add(row, "a bought skin needs a price");
        if (row.SkinName.empty() || row.SkelName.empty()) found.add(row, "SkinName and SkelName name the look");
    }
    for (size_t kind = 0; kind < kSkinKinds.size(); ++kind) {
        RowRef<SkinShopDt> skin = DBLoader::GetSkinData(static_cast<int>(1000 * (kind + 1)));
        if (!skin || skin->Type != kSkinKinds[kind])
            found.add(SkinShopDt::tableName,
                      fmt::format("the default skin {} of {} is missing", 1000 * (kind + 1), kSkinKinds[kind]));
    }
}

namespace {

// Collects the numbers of a text's placeholders without order or repeats; a format part is matched
// but dropped. "{1} of {0:N0}, {1}" gives 0 and 1, and a text with none gives an empty set.
std::set<std::string> placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{(\d+)(:[^}]*)?\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
    return found;
}

// The skin shop's kind titles, one for each of its five kinds. The ids that table rows name are the content
// check's to prove, with the pictures and sounds they name.
std::vector<std::string> skinTitleIds() {
    std::vector<std::string> ids;
    for (int kind = 0; kind < 5; ++kind) ids.push_back(fmt::format("UI_Skin_Title_{}", kind));
    return ids;
}

} // namespace

void checkStrings(Findings& found) {
    std::set<std::string> ids;
    std::set<int> numbers;
    for (const StringTableDt& row : DBLoader::stringDts()) {
        if (row.id.empty()) found.add(row, "id is empty");
        if (!ids.insert(row.id).second) found.add(row, fmt::format("text id {} occurs twice", row.id));
        if (!numbers.insert(row.index).second) found.add(row, "index has a row already");
        if (row.Kor.empty() || row.Eng.empty()) found.add(row, "both languages need a text");
        // Comparing sets lets a language reorder or repeat a placeholder, but not leave one out or
        // add one. A row with one empty text gets this finding too when the other text has
        // placeholders.
        if (placeholders(row.Kor) != placeholders(row.Eng)) found.add(row, "Kor and Eng use different placeholders");
    }
    std::set<std::string> reported;
    for (const std::string& id : skinTitleIds())
        if (!ids.count(id) && reported.insert(id).second)
            found.add(StringTableDt::tableName, fmt::format("text id {} is missing", id));
}

} // namespace datarules
