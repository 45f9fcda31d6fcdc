// Rules of the unit, champion and stage rows.
#include "gamedata/tables/DataRulesDetail.h"

#include <map>
#include <set>

namespace datarules {

namespace {

// The class a unit kind's `Type` must name, by the kind's group.
std::string_view expectedType(std::string_view name) {
    // The first list that holds the name decides. A name in none of them gets the empty text,
    // which checkBasicRow takes as no demand on Type.
    if (contains(kCastleKinds, name)) return "Base";
    if (contains(kChampionKinds, name)) return "Champ";
    if (contains(kTroopKinds, name)) return "Minion";
    if (contains(kHeroKinds, name)) return "Hero";
    return {};
}

void checkBasicRow(Findings& found, const CharacterBasicDt& row) {
    const std::string& name = row.IndexName;
    std::string_view type = expectedType(name);
    if (!type.empty() && row.Type != type) found.add(row, fmt::format("Type of {} must be {}", name, type));
    if (isMonsterKind(name) && row.Type != "Monster" && row.Type != "Boss")
        found.add(row, "Type of a monster is Monster or Boss");
    // A tower only needs "Tower" somewhere in its Type. checkTowerOrder picks its rows by the same
    // text, so a tower row without it would also stay out of the order check.
    if (isTowerKind(name) && row.Type.find("Tower") == std::string::npos)
        found.add(row, "Type of a tower must contain Tower");
    if (row.UnitType != "Ground" && row.UnitType != "Fly") found.add(row, "UnitType is Ground or Fly");
    if (row.AttackType.empty()) found.add(row, "AttackType is empty");
    for (const std::string* track : {&row.Reinforce1, &row.Reinforce2})
        if (!contains(kReinforceKinds, *track)) found.add(row, fmt::format("reinforcement {} is no such kind", *track));
    // Towers and castles count by group, the other two kinds by name. A further unit that must not
    // walk is held to MoveSpeed 0 only once it is added here.
    bool standsStill =
        isTowerKind(name) || contains(kCastleKinds, name) || name == "MinionHumanBow" || name == "MinionHumanBomb";
    if (standsStill && row.MoveSpeed != 0) found.add(row, "MoveSpeed must be 0: this unit stays where it is put");
    // Equal values pass.
    if (row.Range > row.RangeEnd) found.add(row, "Range is above RangeEnd");
    if (row.AttackMaxCount < 1) found.add(row, "AttackMaxCount must be at least 1");
    if (row.HP <= 0) found.add(row, "HP must be above 0");
}

// The tower building popup shows the rows of one colour in table order, three grades of one family, then three
// of the second: cells 0 to 2 and 3 to 5.
void checkTowerOrder(Findings& found) {
    for (std::string_view colour : kTowerColours) {
        std::vector<const CharacterBasicDt*> rows;
        for (const CharacterBasicDt& row : DBLoader::characterBasicDts())
            if (row.Type.find("Tower") != std::string::npos && row.IndexName.find(colour) != std::string::npos)
                rows.push_back(&row);
        // Too many rows give one finding for the colour; the loop below still checks the first six
        // and leaves out the rest. Fewer than six rows are not reported here.
        if (rows.size() > 6) found.add(CharacterBasicDt::tableName, fmt::format("more than six {} towers", colour));
        for (size_t i = 0; i < rows.size() && i < 6; ++i) {
            const std::string& name = rows[i]->IndexName;
            std::string family = name.substr(0, name.size() - 1);
            // Positions 0 to 5 want the last characters 1, 2, 3, 1, 2, 3. A family begins at 0 and
            // 3, so the previous row is not read there, which also keeps position 0 inside the
            // list. Elsewhere the name without its last character must equal that of the row
            // before: position 4 wants grade 2 and the family of position 3.
            bool ok = name.back() == static_cast<char>('1' + i % 3) &&
                      (i % 3 == 0 || rows[i - 1]->IndexName.substr(0, rows[i - 1]->IndexName.size() - 1) == family);
            if (!ok)
                found.add(*rows[i], "tower rows of a colour stand as grades 1, 2, 3 of one family, then the other");
        }
    }
}

// Reports unknown and repeated names of one table. It also leaves in names each name it met,
// unknown ones included, for checkUnits to compare between the tables.
template <class Row> void checkKindRows(Findings& found, const std::vector<Row>& rows, std::set<std::string>& names) {
    for (const Row& row : rows) {
        if (!isUnitKind(row.IndexName)) found.add(row, fmt::format("IndexName {} is no unit kind", row.IndexName));
        if (!names.insert(row.IndexName).second) found.add(row, fmt::format("{} has a row already", row.IndexName));
    }
}

} // namespace

void checkUnits(Findings& found) {
    // Both sets must be full before the loops below, which match the two tables in both
    // directions. A kind found in only one of them is reported at the row it does have.
    std::set<std::string> basic, growth;
    checkKindRows(found, DBLoader::characterBasicDts(), basic);
    checkKindRows(found, DBLoader::characterGrowthDts(), growth);
    for (const CharacterBasicDt& row : DBLoader::characterBasicDts()) {
        checkBasicRow(found, row);
        if (!growth.count(row.IndexName)) found.add(row, "a unit that fights needs a CharacterGrowthDt row");
        // The loop over skillDts() below is the counterpart: it refuses a skill whose name is no
        // hero.
        if (contains(kHeroKinds, row.IndexName) && !DBLoader::GetSkillData(row.IndexName))
            found.add(row, "a hero needs a SkillDt row of its name");
    }
    for (const CharacterGrowthDt& row : DBLoader::characterGrowthDts())
        if (!basic.count(row.IndexName)) found.add(row, "there is no CharacterBasicDt row of this kind");
    for (const SkillDt& skill : DBLoader::skillDts()) {
        if (!contains(kHeroKinds, skill.IndexName)) found.add(skill, "IndexName is no hero");
        if (skill.CoolTime <= 0 || skill.Cost < 0) found.add(skill, "CoolTime must be above 0 and Cost not below 0");
    }
    for (const TowerGatchaDt& entry : DBLoader::towerGachaDts())
        if (!isTowerKind(entry.Name) || !DBLoader::GetCharacterBasicData(entry.Name))
            found.add(entry, fmt::format("{} is no tower with a character row", entry.Name));
    checkTowerOrder(found);
}

namespace {

bool isChampionSide(std::string_view name) {
    // Both parts must hold, so the callers' finding "no monster kind" also appears for a known
    // kind that lacks a character row.
    return isMonsterOrChampion(name) && DBLoader::GetCharacterBasicData(name) != nullptr;
}

void checkChampionRow(Findings& found, const ChampWaveDt& row) {
    // The distance from the start of kDifficultyNames is the difficulty's number: StageIndex 3
    // with EXPERT must have Index 300 + 1 + 2 = 303. An unknown name has no number, so its row
    // gets only the Difficulty finding and the Index test is skipped.
    auto diff = std::find(kDifficultyNames.begin(), kDifficultyNames.end(), row.Difficulty);
    if (diff == kDifficultyNames.end())
        found.add(row, fmt::format("Difficulty {} is no difficulty", row.Difficulty));
    else if (row.Index != 100 * row.StageIndex + 1 + static_cast<int>(diff - kDifficultyNames.begin()))
        found.add(row, "Index must be 100 x StageIndex + 1 + the difficulty's number");
    if (!isChampionSide(row.ChampName)) found.add(row, fmt::format("ChampName {} is no monster kind", row.ChampName));
    for (const std::string& name : row.MonNames)
        if (!isChampionSide(name)) found.add(row, fmt::format("MonNames: {} is no monster kind", name));
    if (row.MonNums.size() < row.MonNames.size()) found.add(row, "MonNums is shorter than MonNames");
    if (row.RewardList.size() < 4) found.add(row, "RewardList needs at least 4 entries");
    // Each pair joins one list of the row with the fewest entries it may have. The finding builds
    // the column's name from the position plus 1, so the order must stay ChampSkDt1 to ChampSkDt4.
    const std::array<std::pair<const std::vector<std::int32_t>*, size_t>, 4> skills = {
        {{&row.ChampSkDt1, 2}, {&row.ChampSkDt2, 3}, {&row.ChampSkDt3, 2}, {&row.ChampSkDt4, 3}}};
    for (size_t i = 0; i < skills.size(); ++i)
        if (skills[i].first->size() < skills[i].second)
            found.add(row, fmt::format("ChampSkDt{} needs at least {} entries", i + 1, skills[i].second));
    if (row.DropBoxRate.size() != row.DropBoxList.size())
        found.add(row, "DropBoxRate and DropBoxList differ in length");
    for (int box : row.DropBoxList)
        if (!DBLoader::GetItemBoxData(box)) found.add(row, fmt::format("drop box {} has no ItemBoxDt row", box));
    if (row.GroupTerm <= 0) found.add(row, "GroupTerm must be above 0");
    if (row.DropBoxEa < 1) found.add(row, "DropBoxEa must be at least 1");
}

void checkStageRow(Findings& found, const StageDt& row) {
    if (!row.StageRewardHero.empty() && !contains(kHeroKinds, row.StageRewardHero))
        found.add(row, fmt::format("StageRewardHero {} is no hero", row.StageRewardHero));
    // A chest of -1, like an empty StageRewardHero above, means that the stage gives none, so it
    // is not looked up. A chest of 0 is looked up as any other number is.
    if (row.StageRewardChest != -1 && !DBLoader::GetItemBoxData(row.StageRewardChest))
        found.add(row, fmt::format("StageRewardChest {} has no ItemBoxDt row", row.StageRewardChest));
    if (row.StageRewardMoney1.size() < 4 || row.StageRewardMoney2.size() < 4)
        found.add(row, "StageRewardMoney1 and StageRewardMoney2 hold gold, resources, stones and experience");
    for (int gem : row.GetGemList)
        if (!DBLoader::GetGemData(gem)) found.add(row, fmt::format("GetGemList: {} is no jewel", gem));
    if (row.GetGemRateList.size() != row.GetGemList.size())
        found.add(row, "GetGemRateList and GetGemList differ in length");
    if (!DBLoader::GetMonDropData(row.MonDropIndex))
        found.add(row, fmt::format("MonDropIndex {} has no MonDropRateDt row", row.MonDropIndex));
}

void checkDrops(Findings& found) {
    const auto& infinity = DBLoader::infinityReward();
    if (infinity.size() < 2) found.add(InfinityRewardDt::tableName, "the milestones need at least two rows");
    for (size_t i = 0; i < infinity.size(); ++i) {
        // The rise is strict: waves 10, 20, 20 give a finding at the third row. The test i > 0
        // keeps the first row from reading before the list.
        if (i > 0 && infinity[i].NeedWave <= infinity[i - 1].NeedWave) found.add(infinity[i], "NeedWave must rise");
        if (!DBLoader::GetItemBoxData(infinity[i].BoxNo)) found.add(infinity[i], "BoxNo has no ItemBoxDt row");
        if (infinity[i].BoxCnt < 1) found.add(infinity[i], "BoxCnt must be at least 1");
    }
    const auto& boss = DBLoader::bossBoxDts();
    if (boss.empty()) found.add(BossBoxDt::tableName, "bosses drop from this table; it is empty");
    for (size_t i = 0; i < boss.size(); ++i) {
        for (int box : {boss[i].BoxNo1, boss[i].BoxNo2})
            if (!DBLoader::GetItemBoxData(box)) found.add(boss[i], fmt::format("box {} has no ItemBoxDt row", box));
        // A WaveEnd of -1 stands for no upper end. The range test below has to leave it out, since
        // -1 is below a WaveStart of 0 or more. Equal start and end pass as a range of one wave.
        if (boss[i].WaveEnd == -1 && i + 1 != boss.size()) found.add(boss[i], "only the last row may be open-ended");
        if (boss[i].WaveEnd != -1 && boss[i].WaveEnd < boss[i].WaveStart)
            found.add(boss[i], "WaveEnd is below WaveStart");
    }
    for (const GemBoxDt& row : DBLoader::gemBoxDts()) {
        if (row.GemNo.empty()) found.add(row, "GemNo is empty");
        for (int gem : row.GemNo)
            if (!DBLoader::GetGemData(gem)) found.add(row, fmt::format("GemNo: {} is no jewel", gem));
    }
}

} // namespace

void checkChampionsAndStages(Findings& found) {
    // Difficulties are grouped by stage: a repeat is reported at its row as it turns up, a gap
    // only after all rows are in, and then at the table, as there is no row to point to.
    std::map<int, std::set<std::string>> difficulties;
    for (const ChampWaveDt& row : DBLoader::champDts()) {
        checkChampionRow(found, row);
        if (!difficulties[row.StageIndex].insert(row.Difficulty).second)
            found.add(row, "a stage has one row per difficulty");
    }
    for (const auto& [stage, names] : difficulties)
        if (names.size() != kDifficultyNames.size())
            found.add(ChampWaveDt::tableName, fmt::format("champion stage {} lacks a difficulty", stage));
    if (!DBLoader::GetItemBoxData(11))
        found.add(ItemBoxDt::tableName, "box 11 (the champion's default box) is missing");
    std::set<int> stages;
    for (const StageDt& row : DBLoader::stageDts()) {
        checkStageRow(found, row);
        // The || stops at the first true part, so only numbers within the range reach insert. The
        // set therefore holds distinct valid stages, and its size equals kStageCount below only
        // when no stage is missing.
        if (row.StageIndex < 1 || row.StageIndex > kStageCount || !stages.insert(row.StageIndex).second)
            found.add(row, fmt::format("StageIndex must be one of 1 to {}, each once", kStageCount));
    }
    if (stages.size() != static_cast<size_t>(kStageCount))
        found.add(StageDt::tableName,
                  fmt::format("the stage map has {} stages; the table has {}", kStageCount, stages.size()));
    checkDrops(found);
}

} // namespace datarules
