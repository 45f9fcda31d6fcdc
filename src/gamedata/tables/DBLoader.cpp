/*
 * Keeps the tables in one static set of lists, each a read-only vector behind a shared pointer
 * that is swapped when the content changes. Loading reads a complete second set from TSV files,
 * joins it list by list onto the current one and notes the step, so that `holds` can tell whether
 * the same tables are already there. Keyed lookups scan a list and return a `RowRef` that shares
 * ownership of the vector; whole-list and single-row reads return plain references, which last
 * until that list is next swapped.
 */
#include "gamedata/tables/DBLoader.h"

#include "engine/core/Check.h"
#include "engine/platform/Paths.h"
#include "gamedata/tables/TableColumns.h"

#include <fmt/format.h>
#include <memory>

namespace {

// A list is replaced, never changed in place, so that rows handed out before stay where they are.
template <class Row> struct List {
    // Starts as an empty vector, not a null pointer, so readers can dereference it before anything
    // is loaded.
    std::shared_ptr<const std::vector<Row>> rows = std::make_shared<const std::vector<Row>>();
};

// A new list needs its call in `eachTable` too, or `Load` would leave it empty. `bossWave` and
// `champ` share a row type, so both are filled from the same file, into separate vectors.
struct Tables {
    List<GameVersionDt> gameVersion;    // 1
    List<LayerDt> layer;                // 2
    List<BonusWPDt> bonusWP;            // 3
    List<CharacterBasicDt> charBasic;   // 4
    List<CharacterGrowthDt> charGrowth; // 5
    List<ChampWaveDt> bossWave;         // 6
    List<AutoWaveDt> autoWave;          // 7
    List<WavePatternDt> wavePattern;    // 8
    List<UpgradeDt> upgrade;            // 9
    List<RewardDt> reward;              // 10
    List<StringTableDt> strings;        // 11
    List<ExtraValueDt> extraValue;      // 12
    List<TowerGatchaDt> towerGacha;     // 13
    List<ShopDt> shop;                  // 14
    List<BldgDt> bldg;                  // 15
    List<SkillDt> skill;                // 16
    List<TalentsDt> talents;            // 17
    List<TalentsExpDt> talentsExp;      // 18
    List<NeedStoneDt> needStone;        // 19
    List<ChampWaveDt> champ;            // 20
    List<ItemDt> item;                  // 21
    List<EquipmentDt> equipment;        // 22
    List<GemDt> gem;                    // 23
    List<PrefixDt> prefix;              // 24
    List<SuffixDt> suffix;              // 25
    List<OptionsDt> option;             // 26
    List<AbiltiesDt> abil;              // 27
    List<ItemBoxDt> itemBox;            // 28
    List<BossBoxDt> bossBox;            // 29
    List<GemBoxDt> gemBox;              // 30
    List<EtcValuesDt> itemEtc;          // 31
    List<MonDropRateDt> monDrop;        // 32
    List<SkinShopDt> skinShop;          // 33
    List<StageDt> stage;                // 34
    List<EtcStageDt> etcStage;          // 35
    List<InfinityRewardDt> infinity;    // 36
    // What made the lists since the last Init, step by step: a set's folder, or the build type set over them.
    std::vector<std::string> steps;
};

// Visits the lists of two table sets side by side, in the order `Load` fills them (tables 1 to 36).
template <class F> void eachTable(Tables& a, Tables& b, F&& f) {
    // The comma operator runs the calls from left to right, which fixes the order the files are
    // read in and so which bad file is met first. The row type changes between calls, so `f` must
    // be generic.
    f(a.gameVersion, b.gameVersion), f(a.layer, b.layer), f(a.bonusWP, b.bonusWP), f(a.charBasic, b.charBasic);
    f(a.charGrowth, b.charGrowth), f(a.bossWave, b.bossWave), f(a.autoWave, b.autoWave);
    f(a.wavePattern, b.wavePattern), f(a.upgrade, b.upgrade), f(a.reward, b.reward), f(a.strings, b.strings);
    f(a.extraValue, b.extraValue), f(a.towerGacha, b.towerGacha), f(a.shop, b.shop), f(a.bldg, b.bldg);
    f(a.skill, b.skill), f(a.talents, b.talents), f(a.talentsExp, b.talentsExp), f(a.needStone, b.needStone);
    f(a.champ, b.champ), f(a.item, b.item), f(a.equipment, b.equipment), f(a.gem, b.gem), f(a.prefix, b.prefix);
    f(a.suffix, b.suffix), f(a.option, b.option), f(a.abil, b.abil), f(a.itemBox, b.itemBox);
    f(a.bossBox, b.bossBox), f(a.gemBox, b.gemBox), f(a.itemEtc, b.itemEtc), f(a.monDrop, b.monDrop);
    f(a.skinShop, b.skinShop), f(a.stage, b.stage), f(a.etcStage, b.etcStage), f(a.infinity, b.infinity);
}

Tables& current() {
    static Tables tables;
    return tables;
}

// The result pairs the row's address with the list's shared pointer, so the row outlives a later
// replacement of the list. No match, or an empty list, gives an empty `RowRef`.
template <class Row, class Match> RowRef<Row> findFirst(const List<Row>& list, Match&& match) {
    for (const Row& row : *list.rows)
        if (match(row)) return RowRef<Row>(list.rows, &row);
    return nullptr;
}

// Takes the first row and ignores the rest: when two loaded sets bring one row each, the set
// loaded first wins.
template <class Row> const Row& singleRow(const List<Row>& list) {
    if (list.rows->empty()) wg::fail(fmt::format("{}: the single-row table has no row", Row::tableName));
    return list.rows->front();
}

// Positions count through the joined list: after sets of 9 and 2 rows, 9 is the second set's first
// row, 10 the last valid position, and 11 or -1 stops.
template <class Row> const Row& rowAt(const List<Row>& list, int position) {
    if (position < 0 || static_cast<size_t>(position) >= list.rows->size())
        wg::fail(fmt::format("{}: no row at position {} (the table has {} rows)", Row::tableName, position,
                             list.rows->size()));
    return (*list.rows)[static_cast<size_t>(position)];
}

// Replaces the list instead of adding to it, which suits the empty set `Load` passes in. The file
// name comes from the row type alone.
template <class Row> void readSet(List<Row>& into, const std::filesystem::path& setFolder) {
    std::filesystem::path file = setFolder / (std::string(Row::tableName) + ".tsv");
    into.rows = std::make_shared<const std::vector<Row>>(readRows<Row>(TsvTable::read(file, file.string())));
}

// Joins into a copy and then swaps the pointer, so holders of the old vector see no change. Rows
// already there keep their positions and the new ones follow, which is why earlier sets win the
// lookups.
template <class Row> void append(List<Row>& to, const List<Row>& more) {
    auto joined = std::make_shared<std::vector<Row>>(*to.rows);
    joined->insert(joined->end(), more.rows->begin(), more.rows->end());
    to.rows = std::move(joined);
}

template <class Row, class Pick>
std::vector<ItemDt> tierList(const std::string& type, int tier, const List<Row>& details, Pick&& tierOf) {
    std::vector<ItemDt> found;
    // Walks the item rows, not the details, so the result has item order, and an item index that
    // occurs twice can appear twice. Each item of the type scans the details from the start.
    for (const ItemDt& item : *current().item.rows) {
        if (item.Type != type) continue;
        RowRef<Row> detail = findFirst(details, [&](const Row& row) { return row.Index == item.Index; });
        // Stops whatever tier was asked for, because without a detail row the item's tier is
        // unknown.
        if (!detail)
            wg::fail(fmt::format("ItemDt row {}: item {} of type {} has no {} row", item.RowKey, item.Index, type,
                                 Row::tableName));
        if (tierOf(*detail) == tier) found.push_back(item);
    }
    return found;
}

} // namespace

namespace {

std::filesystem::path setFolderOf(std::string_view dataSetName, const std::filesystem::path& dataFolder) {
    std::filesystem::path folder = dataFolder.empty() ? wg::paths::contentFolder() / "data" : dataFolder;
    return folder / std::string(dataSetName);
}

// Steps are compared as text and the path is not normalised: `data` and `./data` lead to one
// folder but give different steps. The leading word keeps a folder from being taken for a build
// type.
std::string loadStep(const std::filesystem::path& setFolder) { return "set " + setFolder.string(); }
std::string buildTypeStep(std::string_view buildType) { return "build " + std::string(buildType); }

} // namespace

// Clears the lists and the step record together, which `holds` relies on. Rows held through a
// `RowRef` survive; plain references must be fetched again.
void DBLoader::Init() { current() = Tables{}; }

void DBLoader::Load(std::string_view dataSetName, const std::filesystem::path& dataFolder) {
    std::filesystem::path setFolder = setFolderOf(dataSetName, dataFolder);
    // Checked first so that a wrong set name is reported as such and not as a missing table file.
    if (!std::filesystem::is_directory(setFolder))
        wg::fail(fmt::format("{}: the data set {} does not exist", setFolder.string(), dataSetName));
    // The whole set is read before anything is appended: a bad file leaves the tables as they were.
    Tables loaded;
    eachTable(loaded, loaded, [&](auto& list, auto&) { readSet(list, setFolder); });
    eachTable(current(), loaded, [](auto& to, auto& more) { append(to, more); });
    // Recorded last, so a set that failed to load is not counted by `holds`. Loading a set twice
    // appends its rows twice and records two steps.
    current().steps.push_back(loadStep(setFolder));
}

void DBLoader::setBuildType(const std::string& buildType) {
    // Shared rows are const, so the change is made on a copy, and a row found earlier keeps its
    // old build type. Rows from a later `Load` bring their own type, so call this once the sets
    // are in. With no rows it alters nothing but still records the step.
    std::vector<GameVersionDt> rows = *current().gameVersion.rows;
    for (GameVersionDt& row : rows) row.BuildType = buildType;
    current().gameVersion.rows = std::make_shared<const std::vector<GameVersionDt>>(std::move(rows));
    current().steps.push_back(buildTypeStep(buildType));
}

bool DBLoader::holds(std::initializer_list<std::string_view> sets, const std::filesystem::path& dataFolder,
                     std::string_view buildType) {
    // Rebuilds the steps the arguments would produce and compares them whole, order included.
    // After loading A, then B, then setting TEST, the answer is true for {A, B} with TEST, and
    // false for {B, A}, for {A} or for an empty build type. A build type set twice, or before a
    // load, also gives false.
    std::vector<std::string> steps;
    for (std::string_view set : sets) steps.push_back(loadStep(setFolderOf(set, dataFolder)));
    if (!buildType.empty()) steps.push_back(buildTypeStep(buildType));
    return steps == current().steps;
}

// The whole-list reads do not share ownership. `Load` swaps in new vectors just as `Init` does,
// and `setBuildType` swaps this first one, so fetch the reference again after such a call.
const std::vector<GameVersionDt>& DBLoader::gameVersionDts() { return *current().gameVersion.rows; }
const std::vector<LayerDt>& DBLoader::layerDts() { return *current().layer.rows; }
const std::vector<BonusWPDt>& DBLoader::bonusWPDts() { return *current().bonusWP.rows; }
const std::vector<CharacterBasicDt>& DBLoader::characterBasicDts() { return *current().charBasic.rows; }
const std::vector<CharacterGrowthDt>& DBLoader::characterGrowthDts() { return *current().charGrowth.rows; }
const std::vector<ChampWaveDt>& DBLoader::bossWaveDts() { return *current().bossWave.rows; }
const std::vector<AutoWaveDt>& DBLoader::autoWaveDts() { return *current().autoWave.rows; }
const std::vector<WavePatternDt>& DBLoader::wavePtrnDts() { return *current().wavePattern.rows; }
const std::vector<UpgradeDt>& DBLoader::upgradeDts() { return *current().upgrade.rows; }
const std::vector<RewardDt>& DBLoader::rewardDts() { return *current().reward.rows; }
const std::vector<StringTableDt>& DBLoader::stringDts() { return *current().strings.rows; }
const std::vector<ExtraValueDt>& DBLoader::extraValDts() { return *current().extraValue.rows; }
const std::vector<TowerGatchaDt>& DBLoader::towerGachaDts() { return *current().towerGacha.rows; }
const std::vector<ShopDt>& DBLoader::shopDts() { return *current().shop.rows; }
const std::vector<BldgDt>& DBLoader::bldgDts() { return *current().bldg.rows; }
const std::vector<SkillDt>& DBLoader::skillDts() { return *current().skill.rows; }
const std::vector<TalentsDt>& DBLoader::talentsDts() { return *current().talents.rows; }
const std::vector<TalentsExpDt>& DBLoader::talentsExpDts() { return *current().talentsExp.rows; }
const std::vector<NeedStoneDt>& DBLoader::needStone() { return *current().needStone.rows; }
const std::vector<ChampWaveDt>& DBLoader::champDts() { return *current().champ.rows; }
const std::vector<ItemDt>& DBLoader::itemDts() { return *current().item.rows; }
const std::vector<EquipmentDt>& DBLoader::equiDts() { return *current().equipment.rows; }
const std::vector<GemDt>& DBLoader::gemDts() { return *current().gem.rows; }
const std::vector<PrefixDt>& DBLoader::prefixDts() { return *current().prefix.rows; }
const std::vector<SuffixDt>& DBLoader::suffixDts() { return *current().suffix.rows; }
const std::vector<OptionsDt>& DBLoader::optionDts() { return *current().option.rows; }
const std::vector<AbiltiesDt>& DBLoader::abilDts() { return *current().abil.rows; }
const std::vector<ItemBoxDt>& DBLoader::itemBoxDts() { return *current().itemBox.rows; }
const std::vector<BossBoxDt>& DBLoader::bossBoxDts() { return *current().bossBox.rows; }
const std::vector<GemBoxDt>& DBLoader::gemBoxDts() { return *current().gemBox.rows; }
const std::vector<EtcValuesDt>& DBLoader::itemEtcDts() { return *current().itemEtc.rows; }
const std::vector<MonDropRateDt>& DBLoader::monDropDts() { return *current().monDrop.rows; }
const std::vector<SkinShopDt>& DBLoader::skinShopDts() { return *current().skinShop.rows; }
const std::vector<StageDt>& DBLoader::stageDts() { return *current().stage.rows; }
const std::vector<EtcStageDt>& DBLoader::etcStageDts() { return *current().etcStage.rows; }
const std::vector<InfinityRewardDt>& DBLoader::infinityReward() { return *current().infinity.rows; }

const GameVersionDt& DBLoader::gameVersion() { return singleRow(current().gameVersion); }
// An exact, case-sensitive match on the first game-version row; asking before a set is loaded
// stops, as the table has no row.
bool DBLoader::isTestBuild() { return gameVersion().BuildType == kTestBuild; }
const RewardDt& DBLoader::reward() { return singleRow(current().reward); }
const ExtraValueDt& DBLoader::extraValue() { return singleRow(current().extraValue); }
const EtcValuesDt& DBLoader::etcValues() { return singleRow(current().itemEtc); }
const EtcStageDt& DBLoader::etcStage() { return singleRow(current().etcStage); }
const UpgradeDt& DBLoader::upgradeAt(int position) { return rowAt(current().upgrade, position); }

std::vector<ChampWaveDt> DBLoader::GetChampWaveListData(int stageIdx) {
    // Collects copies from all loaded sets, so here an earlier set's row does not hide a later one
    // of the same stage and difficulty. An unknown stage gives an empty vector.
    std::vector<ChampWaveDt> found;
    for (const ChampWaveDt& row : *current().champ.rows)
        if (row.StageIndex == stageIdx) found.push_back(row);
    return found;
}

RowRef<ChampWaveDt> DBLoader::GetChampWaveData(int stageIdx, eDifficulty diff) {
    std::string_view name = difficultyName(diff);
    return findFirst(current().champ,
                     [&](const ChampWaveDt& row) { return row.StageIndex == stageIdx && row.Difficulty == name; });
}

// The milestones rise by `NeedWave`: the next one ahead of the wave, and the last one for every wave past the
// second-to-last.
RowRef<InfinityRewardDt> DBLoader::GetInfinityRewardData(int wave) {
    const List<InfinityRewardDt>& list = current().infinity;
    const std::vector<InfinityRewardDt>& rows = *list.rows;
    // The size test keeps `size() - 2` from wrapping below zero. With milestones 10, 20, 30: wave
    // 5 gives 10, wave 10 gives 20, wave 20 gives 30 through the scan below, and wave 21 or later
    // gives 30 here. With a single milestone of 10, wave 10 finds nothing and the result is empty.
    // The joined rows must keep rising across sets for this to hold.
    if (rows.size() >= 2 && rows[rows.size() - 2].NeedWave < wave)
        return RowRef<InfinityRewardDt>(list.rows, &rows.back());
    return findFirst(list, [&](const InfinityRewardDt& row) { return row.NeedWave > wave; });
}

RowRef<NeedStoneDt> DBLoader::GetNeedStoneData(int level) {
    return findFirst(current().needStone, [&](const NeedStoneDt& row) { return row.Level == level; });
}
RowRef<StageDt> DBLoader::GetStageData(int stage) {
    return findFirst(current().stage, [&](const StageDt& row) { return row.StageIndex == stage; });
}
RowRef<SkinShopDt> DBLoader::GetSkinData(int idx) {
    return findFirst(current().skinShop, [&](const SkinShopDt& row) { return row.Index == idx; });
}
RowRef<UpgradeDt> DBLoader::GetUpgradeData(std::string_view costKind) {
    // Text keys match byte for byte, case included, as in the other lookups by name.
    return findFirst(current().upgrade, [&](const UpgradeDt& row) { return row.CostKind == costKind; });
}
int DBLoader::GetTalentsExpData(int level) {
    RowRef<TalentsExpDt> row = findFirst(current().talentsExp, [&](const TalentsExpDt& r) { return r.LV == level; });
    // A level whose row says 0 and a level without a row look the same to the caller.
    return row ? row->Exp : 0;
}
RowRef<TalentsDt> DBLoader::GetTalentsData(std::string_view index) {
    return findFirst(current().talents, [&](const TalentsDt& row) { return row.IndexName == index; });
}
RowRef<TalentsDt> DBLoader::GetTalentsData(int index) {
    return findFirst(current().talents, [&](const TalentsDt& row) { return row.IndexNo == index; });
}
RowRef<MonDropRateDt> DBLoader::GetMonDropData(std::string_view indexName) {
    return findFirst(current().monDrop, [&](const MonDropRateDt& row) { return row.IndexName == indexName; });
}
RowRef<SkillDt> DBLoader::GetSkillData(std::string_view indexName) {
    return findFirst(current().skill, [&](const SkillDt& row) { return row.IndexName == indexName; });
}
RowRef<CharacterBasicDt> DBLoader::GetCharacterBasicData(std::string_view indexName) {
    return findFirst(current().charBasic, [&](const CharacterBasicDt& row) { return row.IndexName == indexName; });
}
RowRef<AbiltiesDt> DBLoader::GetAbilData(int abilIdx) {
    return findFirst(current().abil, [&](const AbiltiesDt& row) { return row.Index == abilIdx; });
}
RowRef<OptionsDt> DBLoader::GetOptionData(int optionIdx) {
    return findFirst(current().option, [&](const OptionsDt& row) { return row.Index == optionIdx; });
}
RowRef<PrefixDt> DBLoader::GetPrefixData(int prefixIdx) {
    return findFirst(current().prefix, [&](const PrefixDt& row) { return row.Index == prefixIdx; });
}
RowRef<SuffixDt> DBLoader::GetSuffixData(int suffixIdx) {
    return findFirst(current().suffix, [&](const SuffixDt& row) { return row.Index == suffixIdx; });
}
RowRef<ItemBoxDt> DBLoader::GetItemBoxData(int boxNo) {
    return findFirst(current().itemBox, [&](const ItemBoxDt& row) { return row.Index == boxNo; });
}
RowRef<BossBoxDt> DBLoader::GetBossBoxData(int boxNo) {
    const List<BossBoxDt>& list = current().bossBox;
    // `boxNo` is a position from 0 to `GetBossBoxMaxCount() - 1`, not an `Index` key as in
    // `GetItemBoxData`. Pairing the row with its list makes the result keep the table alive, as a
    // lookup's does.
    return RowRef<BossBoxDt>(list.rows, &rowAt(list, boxNo));
}
int DBLoader::GetBossBoxMaxCount() { return static_cast<int>(current().bossBox.rows->size()); }
RowRef<GemBoxDt> DBLoader::GetGemBoxData(int gemNo) {
    const List<GemBoxDt>& list = current().gemBox;
    return RowRef<GemBoxDt>(list.rows, &rowAt(list, gemNo));
}
int DBLoader::GetGemBoxMaxCount() { return static_cast<int>(current().gemBox.rows->size()); }
RowRef<ItemDt> DBLoader::GetItemData(int itemNo) {
    return findFirst(current().item, [&](const ItemDt& row) { return row.Index == itemNo; });
}
RowRef<EquipmentDt> DBLoader::GetEquipmentData(int itemNo) {
    return findFirst(current().equipment, [&](const EquipmentDt& row) { return row.Index == itemNo; });
}
RowRef<GemDt> DBLoader::GetGemData(int gemNo) {
    return findFirst(current().gem, [&](const GemDt& row) { return row.Index == gemNo; });
}
std::vector<ItemDt> DBLoader::GetGemTierList(int tier) {
    return tierList("Gem", tier, current().gem, [](const GemDt& gem) { return gem.Tier; });
}
std::vector<ItemDt> DBLoader::GetItemTierList(int tier) {
    return tierList("Equipment", tier, current().equipment,
                    [](const EquipmentDt& equipment) { return equipment.Tier; });
}
RowRef<ShopDt> DBLoader::GetShopData(int indexNo) {
    return findFirst(current().shop, [&](const ShopDt& row) { return row.Index == indexNo; });
}
RowRef<ShopDt> DBLoader::GetShopData(std::string_view name) {
    return findFirst(current().shop, [&](const ShopDt& row) { return row.Name == name; });
}
RowRef<BldgDt> DBLoader::GetBldgData(std::string_view indexName) {
    return findFirst(current().bldg, [&](const BldgDt& row) { return row.IndexName == indexName; });
}
RowRef<BldgDt> DBLoader::GetBldgData(int bldgNo) {
    return findFirst(current().bldg, [&](const BldgDt& row) { return row.Index == bldgNo; });
}

std::vector<std::string> DBLoader::SplitString(std::string_view str, std::string_view delimStr) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t i = 0; i < str.size(); ++i) {
        // Each character of `delimStr` is a delimiter of its own, so `a,b;;c` split at `,;` gives
        // a, b, an empty piece and c. An empty `delimStr` matches nothing and leaves the text
        // whole.
        if (delimStr.find(str[i]) == std::string_view::npos) continue;
        pieces.emplace_back(str.substr(start, i - start));
        start = i + 1;
    }
    // Adds what follows the last delimiter, so there is one piece more than there were delimiters,
    // and an empty text gives one empty piece. When the text ends in a delimiter, `start` equals
    // its size, which `substr` accepts and answers with an empty piece.
    pieces.emplace_back(str.substr(start));
    return pieces;
}
