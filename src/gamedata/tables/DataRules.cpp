/*
 * Tests the loaded balance tables against rules the game depends on and returns the broken ones as
 * text. One Findings object is handed through the rule groups in turn; each group reads its tables
 * from DBLoader, appends messages and never stops the next group, so the tables must be loaded
 * first and a group has to guard its own reads against empty tables and short lists. The
 * single-row tuning tables are tested before the waves, which take their pattern count from the
 * same tuning row. autoWaveRowActive decides whether a row takes part in a wave, and the wave
 * coverage check is built on it.
 */
#include "gamedata/tables/DataRules.h"

#include "gamedata/tables/DataRulesDetail.h"

#include <cstdint>
#include <set>

using namespace datarules;

std::vector<std::string> checkShippedData() {
    // The order of these calls is the order of the messages in the result.
    Findings found;
    checkTuning(found);
    checkUnits(found);
    checkWaves(found);
    checkChampionsAndStages(found);
    checkItems(found);
    checkBoxes(found);
    checkBonusTargets(found);
    checkTown(found);
    checkShop(found);
    checkTalentsAndSkins(found);
    checkStrings(found);
    return found.take();
}

// Example with StartNum 5, StreamNum 2 and Term 10: the row is active in waves 5, 6, 15, 16, 25,
// 26 and so on. Wave 16 gives 11 / 10 = 1 full cycle, so the cycle starts at 15 and 15 <= 16 < 17
// holds; wave 17 fails the same test.
bool autoWaveRowActive(const AutoWaveDt& row, int wave) {
    // The start wave counts even when StreamNum is 0 or less, which the window tests below would
    // turn down.
    if (wave == row.StartNum) return true;
    // The sum is taken in 64 bits so that large values in a row cannot overflow int.
    if (row.StartNum <= wave && wave < std::int64_t{row.StartNum} + row.StreamNum) return true;
    // A Term of 0 or less means no repeat, and leaving here also keeps the division below from
    // dividing by 0. The second test matters because cycles can go negative: a row with StartNum
    // 25 and Term 10 would otherwise count as active in wave 5.
    if (row.Term <= 0 || wave < row.StartNum) return false;
    // Integer division finds the latest cycle that has begun by this wave. Testing that one is
    // enough even if StreamNum is larger than Term, since an earlier cycle's window ends sooner.
    std::int64_t cycles = (std::int64_t{wave} - row.StartNum) / row.Term;
    std::int64_t cycleStart = row.StartNum + cycles * row.Term;
    return cycleStart <= wave && wave < cycleStart + row.StreamNum;
}

namespace datarules {

namespace {

template <class Row> void checkSingleRow(Findings& found, const std::vector<Row>& rows) {
    if (rows.empty()) found.add(Row::tableName, "the single-row table has no row");
    if (rows.size() > 1)
        found.add(Row::tableName, fmt::format("{} rows, but only the first is ever read", rows.size()));
}

// Only reports a short list and does not stop the caller, so code that goes on to index the list
// must test its size again. Longer lists pass.
template <class Row, class List>
void needAtLeast(Findings& found, const Row& row, std::string_view field, const List& list, size_t count) {
    if (list.size() < count)
        found.add(row, fmt::format("{} needs at least {} entries, it has {}", field, count, list.size()));
}

void checkRewardRow(Findings& found, const RewardDt& reward) {
    needAtLeast(found, reward, "UpgradeVal", reward.UpgradeVal, 4);
    // The size test comes first because needAtLeast has only reported a short list; entries 1 and
    // 3 may not exist here.
    if (reward.UpgradeVal.size() >= 4 && (reward.UpgradeVal[1] == 0 || reward.UpgradeVal[3] == 0))
        found.add(reward, "UpgradeVal entries 1 and 3 divide the level and enhancement prices and cannot be 0");
    needAtLeast(found, reward, "BattleValue", reward.BattleValue, 3);
    // The entry is judged as a whole number: 0.9 is cut to 0 and reported, 1.5 passes as 1. It is
    // tested whenever it exists, even if the list is shorter than 3.
    if (!reward.BattleValue.empty() && static_cast<int>(reward.BattleValue[0]) < 1)
        found.add(reward, "BattleValue entry 0 (the wave step of the bonus gold) must be at least 1");
    needAtLeast(found, reward, "WoodOre", reward.WoodOre, 4);
    needAtLeast(found, reward, "EhnValA", reward.EhnValA, 9);
    needAtLeast(found, reward, "EhnValB", reward.EhnValB, 9);
    needAtLeast(found, reward, "ExpVal", reward.ExpVal, 3);
    needAtLeast(found, reward, "HerosVal", reward.HerosVal, 2);
    needAtLeast(found, reward, "FirstRewards", reward.FirstRewards, 3);
    if (reward.ReturnDivide == 0) found.add(reward, "ReturnDivide divides the return's stones and cannot be 0");
    if (reward.ReturnAdsCnt < 1 || reward.StorageAdsCnt < 1)
        found.add(reward, "ReturnAdsCnt and StorageAdsCnt are advertisement cycles of at least 1");
}

// The tower, item and town tutorials start only when the player stands exactly at their wave, in the lobby;
// automatic battle skips lobby visits, so each must open at its own wave before automatic battle opens.
void checkCheckWave(Findings& found, const ExtraValueDt& tuning) {
    constexpr size_t kEntries = 8;
    // Positions in CheckWave, all below kEntries, so the size test covers each read that follows.
    constexpr size_t kTower = 2, kItem = 3, kTown = 5, kAutoWave = 6;
    const std::vector<std::int32_t>& waves = tuning.CheckWave;
    if (waves.size() < kEntries) {
        found.add(tuning,
                  fmt::format("CheckWave needs {} entries (one per unlock), it has {}", kEntries, waves.size()));
        // Leaves early because the loop below reads entries up to 6 without testing the size
        // again.
        return;
    }
    const std::array<std::pair<size_t, std::string_view>, 3> tutorials = {
        {{kTower, "tower"}, {kItem, "item"}, {kTown, "town"}}};
    std::set<int> seen;
    // Example: with tower 5, item 5, town 12 and automatic battle 20, only the item tutorial is
    // reported, because the duplicate is charged to the later one in this order. With town at 20
    // the next test reports town too, since an equal wave is already too late.
    for (auto [entry, name] : tutorials) {
        if (!seen.insert(waves[entry]).second)
            found.add(tuning, fmt::format("CheckWave: the {} tutorial opens at wave {} like another tutorial", name,
                                          waves[entry]));
        if (waves[entry] >= waves[kAutoWave])
            found.add(tuning, fmt::format("CheckWave: the {} tutorial (wave {}) must open before automatic battle "
                                          "(wave {})",
                                          name, waves[entry], waves[kAutoWave]));
        if (waves[entry] < 1)
            found.add(tuning, fmt::format("CheckWave: the {} tutorial needs a wave of 1 or more", name));
    }
}

void checkTuningRow(Findings& found, const ExtraValueDt& tuning) {
    if (tuning.IFPlusIdx != 0) found.add(tuning, "IFPlusIdx must be 0 in the shipped data");
    // checkWaves uses this value as a divisor and stays silent when it is below 1, so this is
    // where the mistake gets its message.
    if (tuning.BossIdNum < 1) found.add(tuning, "BossIdNum (the number of spawn patterns) must be at least 1");
    // Together with the next test this keeps 1 <= MonGroupStart <= MonGroupMax; equal values are
    // allowed.
    if (tuning.MonGroupStart < 1) found.add(tuning, "MonGroupStart must be at least 1: every wave needs a group");
    if (tuning.MonGroupMax < tuning.MonGroupStart) found.add(tuning, "MonGroupMax is below MonGroupStart");
    if (tuning.WorkerTime <= 0) found.add(tuning, "WorkerTime (seconds of a gathering cycle) must be above 0");
    if (tuning.StorageCnt <= 0) found.add(tuning, "StorageCnt must be above 0");
    if (tuning.IFSpawnDelay <= 0 || tuning.WaveSpawnDelay <= 0)
        found.add(tuning, "IFSpawnDelay and WaveSpawnDelay must be above 0");
    if (tuning.WpRateTime <= 0) found.add(tuning, "WpRateTime must be above 0");
    if (tuning.LangCode != "KOR" && tuning.LangCode != "ENG") found.add(tuning, "LangCode is KOR or ENG");
    checkCheckWave(found, tuning);
}

void checkStaminaRow(Findings& found, const EtcStageDt& stage) {
    if (stage.TimeStamina <= 0) found.add(stage, "TimeStamina (seconds per stamina) must be above 0");
    if (stage.BaseStamina <= 0) found.add(stage, "BaseStamina must be above 0");
    needAtLeast(found, stage, "NeedStageStamina", stage.NeedStageStamina, 3);
    // The three box lists run parallel to NeedStarList: five star steps need at least five boxes
    // in each. An empty NeedStarList asks for none.
    size_t boxes = stage.NeedStarList.size();
    needAtLeast(found, stage, "StarBoxList", stage.StarBoxList, boxes);
    needAtLeast(found, stage, "StarBoxList2", stage.StarBoxList2, boxes);
    needAtLeast(found, stage, "StarBoxList3", stage.StarBoxList3, boxes);
    // Looks up each listed box, including entries beyond the number of star steps.
    for (const auto* list : {&stage.StarBoxList, &stage.StarBoxList2, &stage.StarBoxList3})
        for (int box : *list)
            if (!DBLoader::GetItemBoxData(box)) found.add(stage, fmt::format("star box {} has no ItemBoxDt row", box));
}

void checkItemValuesRow(Findings& found, const EtcValuesDt& values) {
    if (values.KeyCoolTime <= 0) found.add(values, "KeyCoolTime (seconds per key) must be above 0");
    if (values.KeyBasicCnt < 1) found.add(values, "KeyBasicCnt must be at least 1");
    needAtLeast(found, values, "RimitList", values.RimitList, 3);
    // Starting from 0 means an empty equipment table asks for no prices, and the cast to size_t
    // below never sees a negative number. If the highest tier is 6, six prices are needed.
    int maxTier = 0;
    for (const EquipmentDt& equipment : DBLoader::equiDts()) maxTier = std::max(maxTier, equipment.Tier);
    needAtLeast(found, values, "IdentityPrice (one price per equipment tier)", values.IdentityPrice,
                static_cast<size_t>(maxTier));
}

// The cost curves read by position (castle, troops, heroes, towers, tower build, reinforcement copies) and by
// name (tower gems and reinforcement by star grade, and the build price of every tower kind).
void checkCostCurves(Findings& found) {
    constexpr size_t kPositionalRows = 9;
    if (DBLoader::upgradeDts().size() < kPositionalRows)
        found.add(UpgradeDt::tableName, fmt::format("rows 0 to {} are read by position; the table has {} rows",
                                                    kPositionalRows - 1, DBLoader::upgradeDts().size()));
    // Collects the names first and looks them up in one pass: TowerGem1 to TowerGem3,
    // TowerReinforce1 to TowerReinforce3, then each character row that is a tower kind, such as
    // RedCannon1.
    std::vector<std::string> names;
    for (int grade = 1; grade <= 3; ++grade)
        names.insert(names.end(), {fmt::format("TowerGem{}", grade), fmt::format("TowerReinforce{}", grade)});
    for (const CharacterBasicDt& row : DBLoader::characterBasicDts())
        if (isTowerKind(row.IndexName)) names.push_back(row.IndexName);
    for (const std::string& name : names)
        if (!DBLoader::GetUpgradeData(name)) found.add(UpgradeDt::tableName, fmt::format("no cost row {}", name));
}

} // namespace

void checkTuning(Findings& found) {
    checkSingleRow(found, DBLoader::gameVersionDts());
    checkSingleRow(found, DBLoader::rewardDts());
    checkSingleRow(found, DBLoader::extraValDts());
    checkSingleRow(found, DBLoader::itemEtcDts());
    checkSingleRow(found, DBLoader::etcStageDts());
    // The row count was only reported above, so each table is tested again before front(), which
    // is undefined on an empty vector. Of a table with several rows just the first is examined.
    if (!DBLoader::gameVersionDts().empty()) {
        const GameVersionDt& version = DBLoader::gameVersionDts().front();
        if (version.BuildType != "LIVE") found.add(version, "BuildType must be LIVE in the shipped data");
        if (version.GameVer.empty()) found.add(version, "GameVer is empty");
    }
    if (!DBLoader::rewardDts().empty()) checkRewardRow(found, DBLoader::rewardDts().front());
    if (!DBLoader::extraValDts().empty()) checkTuningRow(found, DBLoader::extraValDts().front());
    if (!DBLoader::etcStageDts().empty()) checkStaminaRow(found, DBLoader::etcStageDts().front());
    if (!DBLoader::itemEtcDts().empty()) checkItemValuesRow(found, DBLoader::itemEtcDts().front());
    checkCostCurves(found);
    if (DBLoader::layerDts().empty())
        found.add(LayerDt::tableName, "every spawned unit draws a row; the table is empty");
    // Equal bounds are fine and describe a single count.
    for (const BonusWPDt& bonus : DBLoader::bonusWPDts())
        if (bonus.CountFrom > bonus.CountTo) found.add(bonus, "CountFrom is above CountTo");
}

namespace {

// Every wave takes its pattern row by wave mod BossIdNum and needs at least one group number of that pattern
// carried by a row active in the wave; otherwise it has no monsters and cannot be won.
void checkEveryWaveHasGroups(Findings& found, int patterns) {
    const auto& rows = DBLoader::autoWaveDts();
    const auto& patternRows = DBLoader::wavePtrnDts();
    std::vector<int> empty;
    for (int wave = 1; wave <= kCheckedWaves; ++wave) {
        // The remainder runs from 0 to patterns - 1 and is a row position, not a key. With 5
        // patterns, wave 1 uses row 1, wave 4 row 4 and wave 5 row 0.
        const WavePatternDt& pattern = patternRows[static_cast<size_t>(wave % patterns)];
        // One active row with a matching group number is enough. An empty PtrnList matches
        // nothing, so its waves are reported as empty.
        bool any = std::any_of(pattern.PtrnList.begin(), pattern.PtrnList.end(), [&](int group) {
            return std::any_of(rows.begin(), rows.end(), [&](const AutoWaveDt& row) {
                return row.GroupNum == group && autoWaveRowActive(row, wave);
            });
        });
        if (!any) empty.push_back(wave);
    }
    if (empty.empty()) return;
    std::string list;
    // Names at most ten waves to keep the message short: with 12 empty waves the first ten are
    // listed, followed by an ellipsis, while the count still says 12.
    for (size_t i = 0; i < std::min<size_t>(empty.size(), 10); ++i) list += (i ? ", " : "") + std::to_string(empty[i]);
    found.add(AutoWaveDt::tableName, fmt::format("{} of the first {} waves have no monster group (waves {}{})",
                                                 empty.size(), kCheckedWaves, list, empty.size() > 10 ? ", ..." : ""));
}

} // namespace

void checkWaves(Findings& found) {
    for (const AutoWaveDt& row : DBLoader::autoWaveDts()) {
        if (!isMonsterOrChampion(row.Kind))
            found.add(row, fmt::format("Kind {} is no monster", row.Kind));
        else if (!DBLoader::GetCharacterBasicData(row.Kind))
            found.add(row, fmt::format("Kind {} has no CharacterBasicDt row", row.Kind));
        // Stricter than autoWaveRowActive, which takes a Term of 0 or less as a row that does not
        // repeat.
        if (row.Term < 1) found.add(row, "Term (the repeat period) must be at least 1");
        if (row.StreamNum < 1) found.add(row, "StreamNum must be at least 1");
        if (row.GroupNum < 1) found.add(row, "GroupNum must be at least 1");
    }
    for (const WavePatternDt& pattern : DBLoader::wavePtrnDts())
        if (pattern.PtrnList.empty()) found.add(pattern, "PtrnList is empty");
    // The coverage check needs the tuning row, a positive pattern count and enough pattern rows.
    // The first two are left without a message here because checkTuning reports them.
    if (DBLoader::extraValDts().empty()) return;
    int patterns = DBLoader::extraValDts().front().BossIdNum;
    if (patterns < 1) return;
    // The cast relies on the test above: a negative count would become a huge unsigned number.
    if (DBLoader::wavePtrnDts().size() < static_cast<size_t>(patterns)) {
        found.add(WavePatternDt::tableName, fmt::format("the waves use {} patterns (BossIdNum), the table has {} rows",
                                                        patterns, DBLoader::wavePtrnDts().size()));
        return;
    }
    checkEveryWaveHasGroups(found, patterns);
}

} // namespace datarules
