/*
 * Holds plain rows that describe themselves to the table reader. `readRows` reaches them through
 * `columns`, which pairs a header name with the member that takes the cell, and that member's type
 * picks the `readCell` overload. A new field therefore needs three things together: the member,
 * its line in `columns` and the column in the table file. A member left out of `columns` would
 * keep its default in every row without any message. Numbers such as `AbilitiesIndex` are read as
 * bare integers; reading does not look them up in another table.
 */
#pragma once
// Balance rows of items: item numbers, equipment, jewels, their prefixes, options and bonus targets, the
// abilities they raise, boxes, and the item and key values.
#include "gamedata/tables/TableRow.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Table 21: one item number (equipment, jewel, box or resource), keyed by `Index`.
struct ItemDt : TableRow {
    // Reading checks only the "Key" column for repeats, so two rows with the same `Index` and
    // different keys both load.
    std::int32_t Index = 0;
    std::string NameKor;
    std::string NameEng;
    std::string Type;
    std::string SoundName;
    static constexpr std::string_view tableName = "ItemDt";
    // `TableColumns<ItemDt>` runs this once, on first use, and keeps the list for later reads. The
    // template parameter lets this header do without the reader's own header: whatever is passed
    // in only has to be callable with a name and a member pointer.
    template <class C> static void columns(C& c) {
        c("Index", &ItemDt::Index);
        // A text cell may be empty and gives an empty string, whereas an empty number cell stops
        // the load.
        c("NameKor", &ItemDt::NameKor);
        c("NameEng", &ItemDt::NameEng);
        // Read as plain text, so any spelling loads. An enum member with `tableEnumNames` would
        // instead refuse a name that is not in its list.
        c("Type", &ItemDt::Type);
        c("SoundName", &ItemDt::SoundName);
    }
};

// Table 22: the equipment values of an item number, keyed by `Index`.
struct EquipmentDt : TableRow {
    std::int32_t Index = 0;
    std::int32_t Tier = 0;
    std::int32_t AbilitiesIndex = 0;
    std::int32_t NeedPrice = 0;
    std::int32_t UpgradeMaxCnt = 0;
    float UpgradeValue = 0;
    std::string Description;
    std::string DescriptionENG;
    // The reader sets no length for a list, so code that indexes into one has to check its size. A
    // cell "1,3" gives two entries, but "1, 3" stops the load, because the number reader does not
    // skip the blank before the 3.
    std::vector<std::int32_t> RankRange;
    std::vector<std::int32_t> OptionCount;
    std::vector<std::int32_t> SuffixIdxList;
    // Fractions and whole numbers may be mixed here: "0.5,2" gives 0.5 and 2.0.
    std::vector<float> StatRangeNormal;
    std::vector<float> StatRangeMagic;
    std::vector<float> StatRangeRare;
    std::vector<float> StatRangeUnique;
    static constexpr std::string_view tableName = "EquipmentDt";
    template <class C> static void columns(C& c) {
        c("Index", &EquipmentDt::Index);
        c("Tier", &EquipmentDt::Tier);
        c("AbilitiesIndex", &EquipmentDt::AbilitiesIndex);
        // The integer member makes this a whole-number column: "1.5" is refused rather than cut to
        // 1, since the reader stops at the point and finds text left over.
        c("NeedPrice", &EquipmentDt::NeedPrice);
        c("UpgradeMaxCnt", &EquipmentDt::UpgradeMaxCnt);
        // Being a float, this member takes "3" as well as "1.5". Changing a member's type changes
        // which cells load, though this line stays the same.
        c("UpgradeValue", &EquipmentDt::UpgradeValue);
        c("Description", &EquipmentDt::Description);
        c("DescriptionENG", &EquipmentDt::DescriptionENG);
        c("RankRange", &EquipmentDt::RankRange);
        c("OptionCount", &EquipmentDt::OptionCount);
        c("SuffixIdxList", &EquipmentDt::SuffixIdxList);
        c("StatRangeNormal", &EquipmentDt::StatRangeNormal);
        c("StatRangeMagic", &EquipmentDt::StatRangeMagic);
        c("StatRangeRare", &EquipmentDt::StatRangeRare);
        c("StatRangeUnique", &EquipmentDt::StatRangeUnique);
    }
};

// Table 23: a jewel's values, keyed by `Index`.
struct GemDt : TableRow {
    std::int32_t Index = 0;
    std::int32_t Tier = 0;
    std::int32_t AbilitiesIndex = 0;
    std::string DescENG;
    std::string DescKOR;
    // A list here, while `OptionsDt::SuffixIndex` is a single number. An empty cell is thus valid
    // in this table and an error in that one.
    std::vector<std::int32_t> SuffixIndex;
    std::vector<float> StatRange;
    static constexpr std::string_view tableName = "GemDt";
    template <class C> static void columns(C& c) {
        c("Index", &GemDt::Index);
        c("Tier", &GemDt::Tier);
        c("AbilitiesIndex", &GemDt::AbilitiesIndex);
        c("DescENG", &GemDt::DescENG);
        c("DescKOR", &GemDt::DescKOR);
        c("SuffixIndex", &GemDt::SuffixIndex);
        c("StatRange", &GemDt::StatRange);
    }
};

// Table 24: an item prefix (the second option of an item), keyed by `Index`.
struct PrefixDt : TableRow {
    std::int32_t Index = 0;
    std::int32_t AbilitiesIndex = 0;
    // The cell must hold exactly one number; "4,5" is refused because the comma is left over after
    // the 4.
    std::int32_t SuffixTargetIndex = 0;
    std::string PrefixKor;
    std::string PrefixEng;
    std::string DisplayScript;
    std::vector<std::int32_t> RequireRank;
    std::vector<float> StatRange;
    static constexpr std::string_view tableName = "PrefixDt";
    template <class C> static void columns(C& c) {
        c("Index", &PrefixDt::Index);
        c("AbilitiesIndex", &PrefixDt::AbilitiesIndex);
        c("SuffixTargetIndex", &PrefixDt::SuffixTargetIndex);
        c("PrefixKor", &PrefixDt::PrefixKor);
        c("PrefixEng", &PrefixDt::PrefixEng);
        c("DisplayScript", &PrefixDt::DisplayScript);
        c("RequireRank", &PrefixDt::RequireRank);
        c("StatRange", &PrefixDt::StatRange);
    }
};

// Table 25: a bonus target, the units a bonus applies to, keyed by `Index`.
struct SuffixDt : TableRow {
    std::int32_t Index = 0;
    std::string SuffixKor;
    std::string SuffixEng;
    std::string ItemTarget;
    std::string ItemTargetEng;
    std::string IndexName;
    // This and the two members below share their names with columns of `CharacterBasicDt` and are
    // free text there too. Neither table's reading compares the two, so a spelling that differs
    // between them passes without a message.
    std::string Type;
    std::string UnitType;
    std::string AttackType;
    static constexpr std::string_view tableName = "SuffixDt";
    template <class C> static void columns(C& c) {
        c("Index", &SuffixDt::Index);
        c("SuffixKor", &SuffixDt::SuffixKor);
        c("SuffixEng", &SuffixDt::SuffixEng);
        c("ItemTarget", &SuffixDt::ItemTarget);
        c("ItemTargetEng", &SuffixDt::ItemTargetEng);
        c("IndexName", &SuffixDt::IndexName);
        c("Type", &SuffixDt::Type);
        c("UnitType", &SuffixDt::UnitType);
        c("AttackType", &SuffixDt::AttackType);
    }
};

// Table 26: a further item option, keyed by `Index`.
struct OptionsDt : TableRow {
    std::int32_t Index = 0;
    std::int32_t AbilitiesIndex = 0;
    // There is no blank form for "none": the cell has to hold a number, even if it is 0.
    std::int32_t SuffixIndex = 0;
    std::string Desc;
    std::vector<std::int32_t> RequireRank;
    std::vector<float> StatRange;
    static constexpr std::string_view tableName = "OptionsDt";
    template <class C> static void columns(C& c) {
        c("Index", &OptionsDt::Index);
        c("AbilitiesIndex", &OptionsDt::AbilitiesIndex);
        c("SuffixIndex", &OptionsDt::SuffixIndex);
        c("Desc", &OptionsDt::Desc);
        c("RequireRank", &OptionsDt::RequireRank);
        c("StatRange", &OptionsDt::StatRange);
    }
};

// Table 27: an ability (what a bonus raises), keyed by `Index`; the names are label formats.
struct AbiltiesDt : TableRow {
    std::int32_t Index = 0;
    // Only backslash sequences are changed on reading, so other format characters in a label
    // arrive as written.
    std::string Abilties;
    std::string AbiltiesENG;
    std::string Desc;
    std::string Desc2;
    std::string Desc3;
    static constexpr std::string_view tableName = "AbiltiesDt";
    template <class C> static void columns(C& c) {
        c("Index", &AbiltiesDt::Index);
        // The string must equal the header cell letter for letter, including case. Changing the
        // spelling here without changing the file gives an unknown or missing column, and the load
        // stops.
        c("Abilties", &AbiltiesDt::Abilties);
        c("AbiltiesENG", &AbiltiesDt::AbiltiesENG);
        c("Desc", &AbiltiesDt::Desc);
        c("Desc2", &AbiltiesDt::Desc2);
        c("Desc3", &AbiltiesDt::Desc3);
    }
};

// Table 28: a box and what it holds, keyed by `Index`.
struct ItemBoxDt : TableRow {
    std::int32_t Index = 0;
    // A minus sign is accepted, so the type alone does not keep a count at zero or above.
    std::int32_t ItemCnt = 0;
    std::int32_t GemCnt = 0;
    std::int32_t NeedKeyCnt = 0;
    std::vector<std::int32_t> GetTierList;
    std::vector<std::int32_t> ItemRank;
    // Whole numbers, unlike `GemRange` below: "0.5" is an error in this column and valid in that
    // one.
    std::vector<std::int32_t> GemRateRange;
    std::vector<std::int32_t> StoneCnt;
    std::vector<std::int32_t> StartBoxReward;
    // The three float lists are read independently. Neither their lengths nor the sums of their
    // entries are compared with each other or with the integer lists above.
    std::vector<float> TierRange;
    std::vector<float> RankRange;
    std::vector<float> GemRange;
    static constexpr std::string_view tableName = "ItemBoxDt";
    template <class C> static void columns(C& c) {
        c("Index", &ItemBoxDt::Index);
        c("ItemCnt", &ItemBoxDt::ItemCnt);
        c("GemCnt", &ItemBoxDt::GemCnt);
        c("NeedKeyCnt", &ItemBoxDt::NeedKeyCnt);
        c("GetTierList", &ItemBoxDt::GetTierList);
        c("ItemRank", &ItemBoxDt::ItemRank);
        c("GemRateRange", &ItemBoxDt::GemRateRange);
        c("StoneCnt", &ItemBoxDt::StoneCnt);
        c("StartBoxReward", &ItemBoxDt::StartBoxReward);
        c("TierRange", &ItemBoxDt::TierRange);
        c("RankRange", &ItemBoxDt::RankRange);
        c("GemRange", &ItemBoxDt::GemRange);
    }
};

// Table 31 (single row): item, key and storage values.
struct EtcValuesDt : TableRow {
    // The zero defaults do not fill gaps in the file: an empty number cell stops the load, so a
    // zero has to be written as 0. They matter for a row built in code.
    std::int32_t StoneRimit = 0;
    std::int32_t GoldRimit = 0;
    std::int32_t StorageNeedGold = 0;
    std::int32_t StorageNeedRes = 0;
    std::int32_t KeyBasicCnt = 0;
    std::int32_t KeyNeedStone = 0;
    std::int32_t KeyUpMaxCnt = 0;
    std::int32_t KeyMaxCnt = 0;
    std::int32_t KeyCoolTime = 0;
    std::int32_t KeyAdsMaxCnt = 0;
    std::int32_t KeyAdsPlusCnt = 0;
    std::int32_t BoxStorageCnt = 0;
    std::int32_t BoxUpCnt = 0;
    std::int32_t StorageMaxCnt = 0;
    float MonGemRate = 0;
    float UpgradeVal1 = 0;
    float UpgradeVal2 = 0;
    float DropValue = 0;
    std::vector<std::int32_t> RimitList;
    std::vector<std::int32_t> IdentityPrice;
    std::vector<std::int32_t> EquipmentWave;
    std::vector<std::int32_t> GemWave;
    // The `TableRowKind` concept asks for this member, so `readRows` does not accept a row type
    // without it.
    static constexpr std::string_view tableName = "EtcValuesDt";
    template <class C> static void columns(C& c) {
        // Cells are read in the order of these calls, not in the order of the file's columns, and
        // the first bad cell ends the load. If `StoneRimit` and `GemWave` are both wrong in a row,
        // the message names `StoneRimit`.
        c("StoneRimit", &EtcValuesDt::StoneRimit);
        c("GoldRimit", &EtcValuesDt::GoldRimit);
        c("StorageNeedGold", &EtcValuesDt::StorageNeedGold);
        c("StorageNeedRes", &EtcValuesDt::StorageNeedRes);
        c("KeyBasicCnt", &EtcValuesDt::KeyBasicCnt);
        c("KeyNeedStone", &EtcValuesDt::KeyNeedStone);
        c("KeyUpMaxCnt", &EtcValuesDt::KeyUpMaxCnt);
        c("KeyMaxCnt", &EtcValuesDt::KeyMaxCnt);
        c("KeyCoolTime", &EtcValuesDt::KeyCoolTime);
        c("KeyAdsMaxCnt", &EtcValuesDt::KeyAdsMaxCnt);
        c("KeyAdsPlusCnt", &EtcValuesDt::KeyAdsPlusCnt);
        c("BoxStorageCnt", &EtcValuesDt::BoxStorageCnt);
        c("BoxUpCnt", &EtcValuesDt::BoxUpCnt);
        c("StorageMaxCnt", &EtcValuesDt::StorageMaxCnt);
        c("MonGemRate", &EtcValuesDt::MonGemRate);
        c("UpgradeVal1", &EtcValuesDt::UpgradeVal1);
        c("UpgradeVal2", &EtcValuesDt::UpgradeVal2);
        c("DropValue", &EtcValuesDt::DropValue);
        c("RimitList", &EtcValuesDt::RimitList);
        c("IdentityPrice", &EtcValuesDt::IdentityPrice);
        c("EquipmentWave", &EtcValuesDt::EquipmentWave);
        c("GemWave", &EtcValuesDt::GemWave);
    }
};
