#pragma once
// The game's balance tables: 36 read-only lists of typed rows, filled from the two data sets (main, then relic)
// and answering the lookups the game makes into them. Every lookup scans from the first row and takes the first
// match, so a main-set row hides a relic-set row of the same key.
//
// A data set is a folder with one TSV file per row kind (`<folder>/<set>/StageDt.tsv`); the champion rows fill
// tables 6 and 20 alike. `Init` makes the lists anew (lists and rows handed out earlier keep their old rows);
// `Load` appends a set. Rows found by a lookup are `RowRef`s that keep their table alive; the whole-list reads
// return references that are valid until the next `Init`. Beside the tables it fills the asset dictionaries of
// `Global` (templates, sprites, skeletons), which live for the whole run.
#include "gamedata/tables/Difficulty.h"
#include "gamedata/tables/Records.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class DBLoader {
public:
    // Replaces all 36 lists by new empty ones.
    static void Init();
    // Appends the rows of the data set `dataSetName` to every list, in table order. `dataFolder` holds the sets;
    // empty means the content's `data` folder. A missing file or bad data stops with `file:line: what`.
    static void Load(std::string_view dataSetName, const std::filesystem::path& dataFolder = {});
    // Makes the loaded game-version rows read this build type ("TEST" or "LIVE"): a deployment's settings decide
    // whether the game is a test build, whatever the shipped data says.
    static void setBuildType(const std::string& buildType);
    // Whether the lists are what `Init`, a `Load` of each of `sets` from `dataFolder` in this order and, unless
    // `buildType` is empty, `setBuildType` would make of them now: the content does not change while the game
    // runs, so a screen that asks for the same tables again need not read them again.
    static bool holds(std::initializer_list<std::string_view> sets, const std::filesystem::path& dataFolder,
                      std::string_view buildType);

    // The whole lists, in table order.
    static const std::vector<GameVersionDt>& gameVersionDts();
    static const std::vector<LayerDt>& layerDts();
    static const std::vector<BonusWPDt>& bonusWPDts();
    static const std::vector<CharacterBasicDt>& characterBasicDts();
    static const std::vector<CharacterGrowthDt>& characterGrowthDts();
    static const std::vector<ChampWaveDt>& bossWaveDts();
    static const std::vector<AutoWaveDt>& autoWaveDts();
    static const std::vector<WavePatternDt>& wavePtrnDts();
    static const std::vector<UpgradeDt>& upgradeDts();
    static const std::vector<RewardDt>& rewardDts();
    static const std::vector<StringTableDt>& stringDts();
    static const std::vector<ExtraValueDt>& extraValDts();
    static const std::vector<TowerGatchaDt>& towerGachaDts();
    static const std::vector<ShopDt>& shopDts();
    static const std::vector<BldgDt>& bldgDts();
    static const std::vector<SkillDt>& skillDts();
    static const std::vector<TalentsDt>& talentsDts();
    static const std::vector<TalentsExpDt>& talentsExpDts();
    static const std::vector<NeedStoneDt>& needStone();
    static const std::vector<ChampWaveDt>& champDts();
    static const std::vector<ItemDt>& itemDts();
    static const std::vector<EquipmentDt>& equiDts();
    static const std::vector<GemDt>& gemDts();
    static const std::vector<PrefixDt>& prefixDts();
    static const std::vector<SuffixDt>& suffixDts();
    static const std::vector<OptionsDt>& optionDts();
    static const std::vector<AbiltiesDt>& abilDts();
    static const std::vector<ItemBoxDt>& itemBoxDts();
    static const std::vector<BossBoxDt>& bossBoxDts();
    static const std::vector<GemBoxDt>& gemBoxDts();
    static const std::vector<EtcValuesDt>& itemEtcDts();
    static const std::vector<MonDropRateDt>& monDropDts();
    static const std::vector<SkinShopDt>& skinShopDts();
    static const std::vector<StageDt>& stageDts();
    static const std::vector<EtcStageDt>& etcStageDts();
    static const std::vector<InfinityRewardDt>& infinityReward();

    // The build type of a test build: the developer panel, test boxes and shortcuts, the test server.
    static constexpr std::string_view kTestBuild = "TEST";
    // Whether the loaded data, or the settings over them, make this a test build.
    static bool isTestBuild();

    // Row 0 of the single-row tables. An empty table is bad data and stops with the table's name.
    static const GameVersionDt& gameVersion();
    static const RewardDt& reward();
    static const ExtraValueDt& extraValue();
    static const EtcValuesDt& etcValues();
    static const EtcStageDt& etcStage();
    // The cost curve at a position of the upgrade table (0 castle, 1 to 4 troops, 5 heroes, 6 towers, 7 tower
    // build, 8 reinforcement); a position past the end stops with the table's name.
    static const UpgradeDt& upgradeAt(int position);

    // Lookups: the first matching row, or an empty `RowRef` (0 for the talent experience).
    static std::vector<ChampWaveDt> GetChampWaveListData(int stageIdx);
    static RowRef<ChampWaveDt> GetChampWaveData(int stageIdx, eDifficulty diff);
    static RowRef<InfinityRewardDt> GetInfinityRewardData(int wave);
    static RowRef<NeedStoneDt> GetNeedStoneData(int level);
    static RowRef<StageDt> GetStageData(int stage);
    static RowRef<SkinShopDt> GetSkinData(int idx);
    static RowRef<UpgradeDt> GetUpgradeData(std::string_view costKind);
    static int GetTalentsExpData(int level);
    static RowRef<TalentsDt> GetTalentsData(std::string_view index);
    static RowRef<TalentsDt> GetTalentsData(int index);
    static RowRef<MonDropRateDt> GetMonDropData(std::string_view indexName);
    static RowRef<SkillDt> GetSkillData(std::string_view indexName);
    static RowRef<CharacterBasicDt> GetCharacterBasicData(std::string_view indexName);
    static RowRef<AbiltiesDt> GetAbilData(int abilIdx);
    static RowRef<OptionsDt> GetOptionData(int optionIdx);
    static RowRef<PrefixDt> GetPrefixData(int prefixIdx);
    static RowRef<SuffixDt> GetSuffixData(int suffixIdx);
    static RowRef<ItemBoxDt> GetItemBoxData(int boxNo);
    // Boss and gem boxes are read by position; a position past the end stops with the table's name.
    static RowRef<BossBoxDt> GetBossBoxData(int boxNo);
    static int GetBossBoxMaxCount();
    static RowRef<GemBoxDt> GetGemBoxData(int gemNo);
    static int GetGemBoxMaxCount();
    static RowRef<ItemDt> GetItemData(int itemNo);
    static RowRef<EquipmentDt> GetEquipmentData(int itemNo);
    static RowRef<GemDt> GetGemData(int gemNo);
    // The item rows of type "Gem" (or "Equipment") whose jewel (or equipment) row has that tier, in table order.
    static std::vector<ItemDt> GetGemTierList(int tier);
    static std::vector<ItemDt> GetItemTierList(int tier);
    static RowRef<ShopDt> GetShopData(int indexNo);
    static RowRef<ShopDt> GetShopData(std::string_view name);
    static RowRef<BldgDt> GetBldgData(std::string_view indexName);
    static RowRef<BldgDt> GetBldgData(int bldgNo);

    // The asset dictionaries of `Global`, each given every asset of one folder (names with their folders) and
    // keyed by the asset's own name; the first asset of a name wins, across calls too. A template must be named
    // after a kind; one that is not stops, naming it.
    static void setPrefabDic(const std::vector<std::string>& files);
    static void setSpriteDic(const std::vector<std::string>& files);
    static void setSSDataAssetDic(const std::vector<std::string>& files);
    static void setSkelBldgAssetDic(const std::vector<std::string>& files);

    // Splits `str` at every character that occurs in `delimStr`; empty pieces are kept.
    static std::vector<std::string> SplitString(std::string_view str, std::string_view delimStr);
};
