/*
 * Describes rows of the economy tables as plain structs, each derived from TableRow, with its
 * values as public members. A struct carries its table's name and a static columns() that hands
 * each column's text, together with a pointer to the matching member, to a visitor C, so code that
 * handles tables can work on the different row types in one way. Numbers start at 0 and texts and
 * lists start empty, so a value that is not filled in reads as that. The structs check nothing
 * themselves; rules on ranges, unique keys and links between tables stand in DataRulesTown.cpp.
 */
#pragma once
// Balance rows of the game's economy: version and tuning values, cost curves, rewards, texts, the shop, the
// town's buildings, talents and skins.
#include "gamedata/tables/TableRow.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Table 1 (single row): the build type ("TEST" or "LIVE") and the version shown to the player.
struct GameVersionDt : TableRow {
    std::string BuildType;
    std::string GameVer;
    static constexpr std::string_view tableName = "GameVersionDt";
    // No row is needed for the call, as the member pointers name places in the type and C applies
    // them to a row of its choice. The pointer also carries the member's type, so C can treat
    // numbers, texts and lists differently. A new member reaches C only when it gets a line here.
    template <class C> static void columns(C& c) {
        c("BuildType", &GameVersionDt::BuildType);
        c("GameVer", &GameVersionDt::GameVer);
    }
};

// Table 9: a cost curve, keyed by `CostKind`; rows 0 and 5 to 8 are also read by position.
struct UpgradeDt : TableRow {
    std::int32_t CostFirst = 0;
    std::int32_t CostIncrease = 0;
    std::string CostKind;
    static constexpr std::string_view tableName = "UpgradeDt";
    template <class C> static void columns(C& c) {
        c("CostFirst", &UpgradeDt::CostFirst);
        c("CostIncrease", &UpgradeDt::CostIncrease);
        c("CostKind", &UpgradeDt::CostKind);
    }
};

// Table 10 (single row): rewards and prices.
struct RewardDt : TableRow {
    std::int32_t GoldFirst = 0;
    std::int32_t GoldIncrease = 0;
    std::int32_t ReturnGold = 0;
    std::int32_t Jewel = 0;
    std::int32_t WinGold = 0;
    std::int32_t DefeatGold = 0;
    std::int32_t AdsVal = 0;
    std::int32_t ReturnBasic = 0;
    std::int32_t ReturnDivide = 0;
    std::int32_t ReturnAdsCnt = 0;
    std::int32_t StorageAdsCnt = 0;
    std::int32_t ChampOpenVal = 0;
    float ReturnIncrese = 0;
    float TowerEhncIncrese = 0;
    float HeroEhncIncrese = 0;
    float GateEhncIncrese = 0;
    float MinionEhncIncrese = 0;
    // Lists start empty and have no fixed length, so code that reads an entry by position must
    // test the size first, as checkTown does for HerosVal.
    std::vector<std::int32_t> WoodOre;
    std::vector<std::int32_t> EhnValA;
    std::vector<std::int32_t> EhnValB;
    std::vector<std::int32_t> ExpVal;
    // Read by position for the guild's price: entry 1 is the fixed part, and entry 0 is multiplied
    // by the cube of the number of hero kinds.
    std::vector<std::int32_t> HerosVal;
    std::vector<std::int32_t> FirstRewards;
    std::vector<std::int32_t> GetBossStone;
    std::vector<float> BattleValue;
    std::vector<float> UpgradeVal;
    static constexpr std::string_view tableName = "RewardDt";
    template <class C> static void columns(C& c) {
        c("GoldFirst", &RewardDt::GoldFirst);
        c("GoldIncrease", &RewardDt::GoldIncrease);
        c("ReturnGold", &RewardDt::ReturnGold);
        c("Jewel", &RewardDt::Jewel);
        c("WinGold", &RewardDt::WinGold);
        c("DefeatGold", &RewardDt::DefeatGold);
        c("AdsVal", &RewardDt::AdsVal);
        c("ReturnBasic", &RewardDt::ReturnBasic);
        c("ReturnDivide", &RewardDt::ReturnDivide);
        c("ReturnAdsCnt", &RewardDt::ReturnAdsCnt);
        c("StorageAdsCnt", &RewardDt::StorageAdsCnt);
        c("ChampOpenVal", &RewardDt::ChampOpenVal);
        // The column text is a plain string that the compiler does not compare with the member, so
        // renaming one leaves the other as it was. This spelling stands in both.
        c("ReturnIncrese", &RewardDt::ReturnIncrese);
        c("TowerEhncIncrese", &RewardDt::TowerEhncIncrese);
        c("HeroEhncIncrese", &RewardDt::HeroEhncIncrese);
        c("GateEhncIncrese", &RewardDt::GateEhncIncrese);
        c("MinionEhncIncrese", &RewardDt::MinionEhncIncrese);
        c("WoodOre", &RewardDt::WoodOre);
        c("EhnValA", &RewardDt::EhnValA);
        c("EhnValB", &RewardDt::EhnValB);
        c("ExpVal", &RewardDt::ExpVal);
        c("HerosVal", &RewardDt::HerosVal);
        c("FirstRewards", &RewardDt::FirstRewards);
        c("GetBossStone", &RewardDt::GetBossStone);
        c("BattleValue", &RewardDt::BattleValue);
        c("UpgradeVal", &RewardDt::UpgradeVal);
    }
};

// Table 11: one visible text in both languages, keyed by `id`.
struct StringTableDt : TableRow {
    // Must be unique, as must id, but the two are checked apart: a new text needs both a free
    // number and a free id.
    std::int32_t index = 0;
    std::string id;
    // Neither language may be empty, and both must use the same placeholder numbers: "{0} / {1}"
    // goes with "{1} of {0}" but not with "{0}" alone. A change to one text often means changing
    // the other.
    std::string Kor;
    std::string Eng;
    static constexpr std::string_view tableName = "StringTableDt";
    template <class C> static void columns(C& c) {
        c("index", &StringTableDt::index);
        c("id", &StringTableDt::id);
        c("Kor", &StringTableDt::Kor);
        c("Eng", &StringTableDt::Eng);
    }
};

// Table 12 (single row): tuning values.
struct ExtraValueDt : TableRow {
    std::int32_t IFPlusIdx = 0;
    std::int32_t MonGroupStart = 0;
    std::int32_t MonGroupMax = 0;
    std::int32_t MonLvFreeSet = 0;
    std::int32_t BossIdNum = 0;
    std::int32_t ReturnWave = 0;
    std::int32_t WorkerTime = 0;
    std::int32_t WorkerGetCnt = 0;
    std::int32_t StorageCnt = 0;
    std::int32_t ShopActive = 0;
    std::int32_t TalResetStone = 0;
    std::int32_t AutoWave = 0;
    std::int32_t ShopOpenWave = 0;
    std::int32_t ItemOpenWave = 0;
    std::int32_t AutoSkillGold = 0;
    std::int32_t StoneUpWave = 0;
    float IFSpawnDelay = 0;
    float MonGroupBasic = 0;
    float MonLvRate = 0;
    float WaveSpawnDelay = 0;
    float WpRateTime = 0;
    float MonEnhanceAtkVal = 0;
    float MonEnhanceHpVal = 0;
    float UnitEnhanceVal = 0;
    float MinionEnhanceVal = 0;
    float GateEnhanceVal = 0;
    float WorkerGoldVal = 0;
    std::string LangCode;
    std::vector<std::int32_t> TalExpRange;
    std::vector<std::int32_t> SkinAdsMax;
    std::vector<std::int32_t> CheckWave;
    static constexpr std::string_view tableName = "ExtraValueDt";
    // The calls keep the order of the members, which are grouped as whole numbers, fractions, text
    // and lists, so a member left out here is easy to spot.
    template <class C> static void columns(C& c) {
        c("IFPlusIdx", &ExtraValueDt::IFPlusIdx);
        c("MonGroupStart", &ExtraValueDt::MonGroupStart);
        c("MonGroupMax", &ExtraValueDt::MonGroupMax);
        c("MonLvFreeSet", &ExtraValueDt::MonLvFreeSet);
        c("BossIdNum", &ExtraValueDt::BossIdNum);
        c("ReturnWave", &ExtraValueDt::ReturnWave);
        c("WorkerTime", &ExtraValueDt::WorkerTime);
        c("WorkerGetCnt", &ExtraValueDt::WorkerGetCnt);
        c("StorageCnt", &ExtraValueDt::StorageCnt);
        c("ShopActive", &ExtraValueDt::ShopActive);
        c("TalResetStone", &ExtraValueDt::TalResetStone);
        c("AutoWave", &ExtraValueDt::AutoWave);
        c("ShopOpenWave", &ExtraValueDt::ShopOpenWave);
        c("ItemOpenWave", &ExtraValueDt::ItemOpenWave);
        c("AutoSkillGold", &ExtraValueDt::AutoSkillGold);
        c("StoneUpWave", &ExtraValueDt::StoneUpWave);
        c("IFSpawnDelay", &ExtraValueDt::IFSpawnDelay);
        c("MonGroupBasic", &ExtraValueDt::MonGroupBasic);
        c("MonLvRate", &ExtraValueDt::MonLvRate);
        c("WaveSpawnDelay", &ExtraValueDt::WaveSpawnDelay);
        c("WpRateTime", &ExtraValueDt::WpRateTime);
        c("MonEnhanceAtkVal", &ExtraValueDt::MonEnhanceAtkVal);
        c("MonEnhanceHpVal", &ExtraValueDt::MonEnhanceHpVal);
        c("UnitEnhanceVal", &ExtraValueDt::UnitEnhanceVal);
        c("MinionEnhanceVal", &ExtraValueDt::MinionEnhanceVal);
        c("GateEnhanceVal", &ExtraValueDt::GateEnhanceVal);
        c("WorkerGoldVal", &ExtraValueDt::WorkerGoldVal);
        c("LangCode", &ExtraValueDt::LangCode);
        c("TalExpRange", &ExtraValueDt::TalExpRange);
        c("SkinAdsMax", &ExtraValueDt::SkinAdsMax);
        c("CheckWave", &ExtraValueDt::CheckWave);
    }
};

// Table 14: one shop good, keyed by `Index` or by `Name`.
struct ShopDt : TableRow {
    // Must be unique, because sets name their goods by it. The popups also expect key_ goods at 22
    // to 24 and energy_ goods at 25 to 27, so renumbering a good can break a set or a popup.
    std::int32_t Index = 0;
    float Price = 0;
    float SalePrice = 0;
    // Must be unique too, and it steers the rules: "set_" or "box_" anywhere in it changes what
    // BasicVal means, and with Type INAPP the whole Name must be among the paid goods.
    std::string Name;
    std::string TapKind;
    std::string Type;
    // A text even where it holds a number: with TapKind PACKAGE it must be a single digit from 0
    // to 3.
    std::string IconName;
    // Must not be empty. In a set each element is the Index of another good; in a box good the
    // first element is the number of an ItemBoxDt row. Both are cut to int, so a fraction would be
    // lost; a float holds whole numbers exactly up to 16777216.
    std::vector<float> BasicVal;
    static constexpr std::string_view tableName = "ShopDt";
    template <class C> static void columns(C& c) {
        c("Index", &ShopDt::Index);
        c("Price", &ShopDt::Price);
        c("SalePrice", &ShopDt::SalePrice);
        c("Name", &ShopDt::Name);
        c("TapKind", &ShopDt::TapKind);
        c("Type", &ShopDt::Type);
        c("IconName", &ShopDt::IconName);
        c("BasicVal", &ShopDt::BasicVal);
    }
};

// Table 15: a building of the town or an upgrade row of one, keyed by `IndexName` or by `Index`.
struct BldgDt : TableRow {
    // Unique over buildings and upgrade rows together. The town hall must have 0 and the storage
    // 5, and 30 must stay free.
    std::int32_t Index = 0;
    std::int32_t RequiredHallLv = 0;
    // The highest level; with -1 the price check tries levels up to 50. Some buildings need a
    // minimum because their rows open by level, such as 5 for the lab and 3 for the mana tree.
    std::int32_t UpgradeCnt = 0;
    std::int32_t Time = 0;
    std::int32_t NeedGold = 0;
    // Wood and jewels both grow by MagnifyRes, gold by MagnifyGold. A base of 100 with factor 1.5
    // gives 150, 225 and 338 at levels 1 to 3, the last rounded from 337.5.
    std::int32_t NeedWood = 0;
    std::int32_t NeedJewel = 0;
    std::int32_t NeedStone = 0;
    float UpgradeVal = 0;
    float MagnifyTime = 0;
    // A factor of 1 keeps the price at its base, and one left at 0 makes the price 0 from level 1
    // on.
    float MagnifyGold = 0;
    float MagnifyRes = 0;
    // Unique in the table. The rules find buildings by it and expect upgrade rows as the
    // building's name plus a two-digit number, such as bldg_forge_07.
    std::string IndexName;
    // Ties an upgrade row to its building: it must equal the BldgType of some row whose Type is
    // "bldg", wherever that row stands in the table.
    std::string BldgType;
    std::string Type;
    static constexpr std::string_view tableName = "BldgDt";
    template <class C> static void columns(C& c) {
        c("Index", &BldgDt::Index);
        c("RequiredHallLv", &BldgDt::RequiredHallLv);
        c("UpgradeCnt", &BldgDt::UpgradeCnt);
        c("Time", &BldgDt::Time);
        c("NeedGold", &BldgDt::NeedGold);
        c("NeedWood", &BldgDt::NeedWood);
        c("NeedJewel", &BldgDt::NeedJewel);
        c("NeedStone", &BldgDt::NeedStone);
        c("UpgradeVal", &BldgDt::UpgradeVal);
        c("MagnifyTime", &BldgDt::MagnifyTime);
        c("MagnifyGold", &BldgDt::MagnifyGold);
        c("MagnifyRes", &BldgDt::MagnifyRes);
        c("IndexName", &BldgDt::IndexName);
        c("BldgType", &BldgDt::BldgType);
        c("Type", &BldgDt::Type);
    }
};

// Table 17: one talent, keyed by `IndexName` or `IndexNo`.
struct TalentsDt : TableRow {
    std::int32_t IndexNo = 0;
    std::int32_t MaxCnt = 0;
    // The number of an AbiltiesDt row, which must exist.
    std::int32_t AbilitiesIndex = 0;
    float IncreaseValue = 0;
    std::string IndexName;
    std::string Type;
    std::string DescKOR;
    std::string DescENG;
    std::vector<std::int32_t> SuffixIndex;
    static constexpr std::string_view tableName = "TalentsDt";
    template <class C> static void columns(C& c) {
        c("IndexNo", &TalentsDt::IndexNo);
        c("MaxCnt", &TalentsDt::MaxCnt);
        c("AbilitiesIndex", &TalentsDt::AbilitiesIndex);
        c("IncreaseValue", &TalentsDt::IncreaseValue);
        c("IndexName", &TalentsDt::IndexName);
        c("Type", &TalentsDt::Type);
        c("DescKOR", &TalentsDt::DescKOR);
        c("DescENG", &TalentsDt::DescENG);
        c("SuffixIndex", &TalentsDt::SuffixIndex);
    }
};

// Table 18: the talent experience that passes a talent level, keyed by `LV`.
struct TalentsExpDt : TableRow {
    // A row is needed for each level from 1 to one below kMaxTalentLevel, with Exp above 0.
    std::int32_t LV = 0;
    std::int32_t Exp = 0;
    static constexpr std::string_view tableName = "TalentsExpDt";
    template <class C> static void columns(C& c) {
        c("LV", &TalentsExpDt::LV);
        c("Exp", &TalentsExpDt::Exp);
    }
};

// Table 19: enhance stones by level, keyed by `Level`.
struct NeedStoneDt : TableRow {
    std::int32_t Level = 0;
    std::int32_t NeedStoneCnt = 0;
    std::int32_t NeedStoneCnt2 = 0;
    std::int32_t NeedStoneCnt3 = 0;
    static constexpr std::string_view tableName = "NeedStoneDt";
    template <class C> static void columns(C& c) {
        c("Level", &NeedStoneDt::Level);
        c("NeedStoneCnt", &NeedStoneDt::NeedStoneCnt);
        c("NeedStoneCnt2", &NeedStoneDt::NeedStoneCnt2);
        c("NeedStoneCnt3", &NeedStoneDt::NeedStoneCnt3);
    }
};

// Table 33: a skin of the castle or a troop kind, keyed by `Index`.
struct SkinShopDt : TableRow {
    // Unique. The numbers 1000, 2000, 3000, 4000 and 5000 belong to the default skins, whose Type
    // must fit: 2000 has to be a MinionHumanBow skin.
    std::int32_t Index = 0;
    std::int32_t OpenWave = 0;
    std::int32_t SuffixIndex1 = 0;
    std::int32_t AbilitiesIndex1 = 0;
    std::int32_t SuffixIndex2 = 0;
    std::int32_t AbilitiesIndex2 = 0;
    std::int32_t NeedIndex = 0;
    // Has to be above 0 when NeedIndex is 0 or 5; with -1 or 3 the rules accept any number.
    std::int32_t NeedValue = 0;
    std::int32_t AdsCnt = 0;
    float AbilitiesValue1 = 0;
    float AbilitiesValue2 = 0;
    std::string Type;
    std::string NameEng;
    std::string NameKor;
    // Goes together with SkelName: a row that leaves either empty is reported.
    std::string SkinName;
    std::string SkelName;
    std::string desc;
    std::string desc2;
    static constexpr std::string_view tableName = "SkinShopDt";
    template <class C> static void columns(C& c) {
        c("Index", &SkinShopDt::Index);
        c("OpenWave", &SkinShopDt::OpenWave);
        c("SuffixIndex1", &SkinShopDt::SuffixIndex1);
        c("AbilitiesIndex1", &SkinShopDt::AbilitiesIndex1);
        c("SuffixIndex2", &SkinShopDt::SuffixIndex2);
        c("AbilitiesIndex2", &SkinShopDt::AbilitiesIndex2);
        c("NeedIndex", &SkinShopDt::NeedIndex);
        c("NeedValue", &SkinShopDt::NeedValue);
        c("AdsCnt", &SkinShopDt::AdsCnt);
        c("AbilitiesValue1", &SkinShopDt::AbilitiesValue1);
        c("AbilitiesValue2", &SkinShopDt::AbilitiesValue2);
        c("Type", &SkinShopDt::Type);
        c("NameEng", &SkinShopDt::NameEng);
        c("NameKor", &SkinShopDt::NameKor);
        c("SkinName", &SkinShopDt::SkinName);
        c("SkelName", &SkinShopDt::SkelName);
        c("desc", &SkinShopDt::desc);
        c("desc2", &SkinShopDt::desc2);
    }
};
