/*
 * Plain row types for balance tables, each describing itself to whatever code reads it. A row type
 * carries its table's name and a static `columns` function that hands a visitor each column name
 * with a pointer to the member that holds it; through that pointer the visitor reaches the field
 * in a row, and its type tells what kind of value to expect. The rows hold no logic and join by
 * value: a stage's `MonDropIndex` names a drop profile, and a pattern lists group numbers of the
 * generated waves.
 */
#pragma once
// Balance rows of the battles: generated waves and their patterns, stages, champion battles, infinity
// milestones, boss and monster drops, stamina and star boxes.
#include "gamedata/tables/TableRow.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Tables 6 and 20: one champion battle of a stage at one difficulty, keyed by `StageIndex` and `Difficulty`.
struct ChampWaveDt : TableRow {
    std::int32_t Index = 0;
    // Not a key by itself: the same stage can appear once for each difficulty, so a lookup has to
    // compare `Difficulty` as well.
    std::int32_t StageIndex = 0;
    std::int32_t MonLv = 0;
    std::int32_t EnhanceLv = 0;
    std::int32_t DropBoxEa = 0;
    float ChampHp = 0;
    float ChampAtk = 0;
    float GroupTerm = 0;
    std::string Difficulty;
    std::string ChampName;
    std::vector<std::int32_t> ChampSkDt1;
    std::vector<std::int32_t> ChampSkDt2;
    std::vector<std::int32_t> ChampSkDt3;
    std::vector<std::int32_t> ChampSkDt4;
    std::vector<std::int32_t> MonNums;
    std::vector<std::int32_t> RewardList;
    std::vector<std::int32_t> DropBoxList;
    std::vector<float> DropBoxRate;
    std::vector<std::string> MonNames;
    // Both champion tables share this row type and with it this one name, which therefore cannot
    // tell which of the two a row came from.
    static constexpr std::string_view tableName = "ChampWaveDt";
    // The visitor must accept six kinds of member pointer here: whole number, float, string and a
    // list of each. A field without a line in this function is not reached by the visitor and
    // keeps its initial value.
    template <class C> static void columns(C& c) {
        c("Index", &ChampWaveDt::Index);
        c("StageIndex", &ChampWaveDt::StageIndex);
        c("MonLv", &ChampWaveDt::MonLv);
        c("EnhanceLv", &ChampWaveDt::EnhanceLv);
        c("DropBoxEa", &ChampWaveDt::DropBoxEa);
        c("ChampHp", &ChampWaveDt::ChampHp);
        c("ChampAtk", &ChampWaveDt::ChampAtk);
        c("GroupTerm", &ChampWaveDt::GroupTerm);
        c("Difficulty", &ChampWaveDt::Difficulty);
        c("ChampName", &ChampWaveDt::ChampName);
        c("ChampSkDt1", &ChampWaveDt::ChampSkDt1);
        c("ChampSkDt2", &ChampWaveDt::ChampSkDt2);
        c("ChampSkDt3", &ChampWaveDt::ChampSkDt3);
        c("ChampSkDt4", &ChampWaveDt::ChampSkDt4);
        c("MonNums", &ChampWaveDt::MonNums);
        c("RewardList", &ChampWaveDt::RewardList);
        c("DropBoxList", &ChampWaveDt::DropBoxList);
        c("DropBoxRate", &ChampWaveDt::DropBoxRate);
        c("MonNames", &ChampWaveDt::MonNames);
    }
};

// Table 7: a monster kind that joins a group number of the generated waves from `StartNum` on.
struct AutoWaveDt : TableRow {
    std::int32_t GroupNum = 0;
    // The first number at which the kind takes part, itself included: with 10 the kind is absent
    // at 9 and present at 10.
    std::int32_t StartNum = 0;
    std::int32_t StreamNum = 0;
    std::int32_t Term = 0;
    std::string Kind;
    std::string Race;
    static constexpr std::string_view tableName = "AutoWaveDt";
    template <class C> static void columns(C& c) {
        c("GroupNum", &AutoWaveDt::GroupNum);
        c("StartNum", &AutoWaveDt::StartNum);
        c("StreamNum", &AutoWaveDt::StreamNum);
        c("Term", &AutoWaveDt::Term);
        c("Kind", &AutoWaveDt::Kind);
        c("Race", &AutoWaveDt::Race);
    }
};

// Table 8: one spawn pattern, the order in which group numbers follow each other.
struct WavePatternDt : TableRow {
    // The sequence is the meaning, so the list must not be sorted or stripped of repeats: {1, 1,
    // 2} asks for group 1 twice and then group 2. The numbers are those of `AutoWaveDt::GroupNum`.
    std::vector<std::int32_t> PtrnList;
    static constexpr std::string_view tableName = "WavePatternDt";
    template <class C> static void columns(C& c) { c("PtrnList", &WavePatternDt::PtrnList); }
};

// Table 34: a stage of the stage map, keyed by `StageIndex`.
struct StageDt : TableRow {
    std::int32_t StageIndex = 0;
    std::int32_t LoadWave = 0;
    std::int32_t StageLv = 0;
    std::int32_t EnhanceLv = 0;
    std::int32_t StagePowerStat = 0;
    std::int32_t StageGroup = 0;
    std::int32_t StageRewardChest = 0;
    std::int32_t StageRewardChestEa = 0;
    // A single rate, beside the list `GetGemRateList` with nearly the same name. Their types
    // differ, but a mixed-up column string would still compile.
    float GetGemRate = 0;
    // Text in spite of its name: it holds the key `MonDropRateDt::IndexName`, not a row position.
    std::string MonDropIndex;
    std::string StageIndexENG;
    std::string StageIndexKOR;
    std::string StageBackground;
    std::string StageRewardHero;
    std::string Tutoial;
    std::vector<std::int32_t> StageRewardMoney1;
    std::vector<std::int32_t> StageRewardMoney2;
    // Nothing in the row ties the length of this list to that of `GetGemRateList`, so code that
    // walks both by one index has to stay within the shorter.
    std::vector<std::int32_t> GetGemList;
    std::vector<float> GetGemRateList;
    static constexpr std::string_view tableName = "StageDt";
    // Names and members are paired by hand. Two members of the same type swapped here, such as
    // `StageLv` and `EnhanceLv`, would compile and quietly trade values.
    template <class C> static void columns(C& c) {
        c("StageIndex", &StageDt::StageIndex);
        c("LoadWave", &StageDt::LoadWave);
        c("StageLv", &StageDt::StageLv);
        c("EnhanceLv", &StageDt::EnhanceLv);
        c("StagePowerStat", &StageDt::StagePowerStat);
        c("StageGroup", &StageDt::StageGroup);
        c("StageRewardChest", &StageDt::StageRewardChest);
        c("StageRewardChestEa", &StageDt::StageRewardChestEa);
        c("GetGemRate", &StageDt::GetGemRate);
        c("MonDropIndex", &StageDt::MonDropIndex);
        c("StageIndexENG", &StageDt::StageIndexENG);
        c("StageIndexKOR", &StageDt::StageIndexKOR);
        c("StageBackground", &StageDt::StageBackground);
        c("StageRewardHero", &StageDt::StageRewardHero);
        c("Tutoial", &StageDt::Tutoial);
        c("StageRewardMoney1", &StageDt::StageRewardMoney1);
        c("StageRewardMoney2", &StageDt::StageRewardMoney2);
        c("GetGemList", &StageDt::GetGemList);
        c("GetGemRateList", &StageDt::GetGemRateList);
    }
};

// Table 35 (single row): stamina and star-box values.
struct EtcStageDt : TableRow {
    std::int32_t Index = 0;
    std::int32_t BaseStamina = 0;
    std::int32_t TimeStamina = 0;
    std::int32_t EnergyAddCnt = 0;
    std::int32_t NeedBossStamina = 0;
    std::int32_t NeedIFStamina = 0;
    std::int32_t IfStoneReward = 0;
    std::vector<std::int32_t> NeedStageStamina;
    std::vector<std::int32_t> NeedStarList;
    std::vector<std::int32_t> StarBoxList;
    std::vector<std::int32_t> StarBoxList2;
    std::vector<std::int32_t> StarBoxList3;
    static constexpr std::string_view tableName = "EtcStageDt";
    template <class C> static void columns(C& c) {
        c("Index", &EtcStageDt::Index);
        c("BaseStamina", &EtcStageDt::BaseStamina);
        c("TimeStamina", &EtcStageDt::TimeStamina);
        c("EnergyAddCnt", &EtcStageDt::EnergyAddCnt);
        c("NeedBossStamina", &EtcStageDt::NeedBossStamina);
        c("NeedIFStamina", &EtcStageDt::NeedIFStamina);
        c("IfStoneReward", &EtcStageDt::IfStoneReward);
        c("NeedStageStamina", &EtcStageDt::NeedStageStamina);
        c("NeedStarList", &EtcStageDt::NeedStarList);
        c("StarBoxList", &EtcStageDt::StarBoxList);
        c("StarBoxList2", &EtcStageDt::StarBoxList2);
        c("StarBoxList3", &EtcStageDt::StarBoxList3);
    }
};

// Table 36: an infinity-mode milestone; the rows rise by `NeedWave`.
struct InfinityRewardDt : TableRow {
    // Because the rows rise by this value, a scan can stop at the first row above the wave
    // reached: with 10, 20 and 30, wave 25 covers the first two.
    std::int32_t NeedWave = 0;
    std::int32_t BoxNo = 0;
    std::int32_t BoxCnt = 0;
    static constexpr std::string_view tableName = "InfinityRewardDt";
    template <class C> static void columns(C& c) {
        c("NeedWave", &InfinityRewardDt::NeedWave);
        c("BoxNo", &InfinityRewardDt::BoxNo);
        c("BoxCnt", &InfinityRewardDt::BoxCnt);
    }
};

// Table 32: a drop profile, keyed by `IndexName` (a stage's `MonDropIndex`).
struct MonDropRateDt : TableRow {
    std::int32_t FirstWave = 0;
    std::int32_t FirstReturnCnt = 0;
    std::int32_t c = 0;
    std::int32_t f = 0;
    float e = 0;
    float g = 0;
    float GetPercent = 0;
    std::string IndexName;
    std::vector<std::int32_t> GetItemList;
    std::vector<float> DropPercent;
    std::vector<float> ItemCntList;
    static constexpr std::string_view tableName = "MonDropRateDt";
    // The parameter `c` hides the member `c` inside this function. The calls go to the visitor,
    // while the member is reached by its qualified name; without the qualifier, `&c` would be the
    // address of the visitor.
    template <class C> static void columns(C& c) {
        c("FirstWave", &MonDropRateDt::FirstWave);
        c("FirstReturnCnt", &MonDropRateDt::FirstReturnCnt);
        c("c", &MonDropRateDt::c);
        c("f", &MonDropRateDt::f);
        c("e", &MonDropRateDt::e);
        c("g", &MonDropRateDt::g);
        c("GetPercent", &MonDropRateDt::GetPercent);
        c("IndexName", &MonDropRateDt::IndexName);
        c("GetItemList", &MonDropRateDt::GetItemList);
        c("DropPercent", &MonDropRateDt::DropPercent);
        c("ItemCntList", &MonDropRateDt::ItemCntList);
    }
};

// Table 29 (read by position): the boxes a boss drops in a range of waves; `WaveEnd` -1 is open-ended.
struct BossBoxDt : TableRow {
    std::int32_t WaveStart = 0;
    // The -1 has to be tested before any comparison: for a row from 50 to -1, a plain `wave <=
    // WaveEnd` turns away wave 60, which the row covers. The initial 0 does not mean open-ended.
    std::int32_t WaveEnd = 0;
    std::int32_t BoxNo1 = 0;
    std::int32_t BoxNo2 = 0;
    static constexpr std::string_view tableName = "BossBoxDt";
    template <class C> static void columns(C& c) {
        c("WaveStart", &BossBoxDt::WaveStart);
        c("WaveEnd", &BossBoxDt::WaveEnd);
        c("BoxNo1", &BossBoxDt::BoxNo1);
        c("BoxNo2", &BossBoxDt::BoxNo2);
    }
};

// Table 30 (read by position): the jewels monsters drop in a range of waves.
struct GemBoxDt : TableRow {
    std::int32_t WaveStart = 0;
    std::int32_t WaveEnd = 0;
    // A list, so one range can name several jewels or none, where `BossBoxDt` has exactly two box
    // fields.
    std::vector<std::int32_t> GemNo;
    static constexpr std::string_view tableName = "GemBoxDt";
    template <class C> static void columns(C& c) {
        c("WaveStart", &GemBoxDt::WaveStart);
        c("WaveEnd", &GemBoxDt::WaveEnd);
        c("GemNo", &GemBoxDt::GemNo);
    }
};
