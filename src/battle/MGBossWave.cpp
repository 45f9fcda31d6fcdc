/*
 * Turns the selected champion row into units on the Team2 side, driven by one call a frame to
 * processWaveData. The first active frame brings the champion, through generateMonster and into
 * the champion register; afterwards a countdown releases one group each time it runs out. The
 * countdown, the group index and the champion handle are shared between the steps.
 * setDefaultChampWaveData has to run before a match, since without it the group count stays 0 and
 * no group comes.
 */
#include "battle/MGBossWave.h"

#include "battle/MGChamp.h"
#include "battle/MGGame.h"
#include "battle/MGTeam.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/WaveRecords.h"
#include "units/champions/CONChamp.h"
#include "units/champions/CONChampSkill.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <optional>

namespace {

MGGame* game() { return GameSceneClass::_gMGGame.get(); }
const ChampWaveDt* row() { return UserData::_selectChampData.get(); }

} // namespace

void MGBossWave::setDefaultChampWaveData() {
    const ChampWaveDt* champ = row();
    monGroupMaxCount = champ ? static_cast<std::int32_t>(champ->MonNames.size()) : 0;
    monGroupCurIdx = 0;
    _groupDelayTimer = champ ? champ->GroupTerm : kIdleDelay;
    _bossSpwanDone = _groupDone = _waveDone = false;
}

void MGBossWave::processWaveData() {
    // The row is tested here on behalf of spawnChampion and spawnGroup, which dereference it
    // unchecked.
    if (!Global::_bDuringChampMode || _waveDone || !row()) {
        _groupDelayTimer = kIdleDelay;
        return;
    }
    if (!_bossSpwanDone) spawnChampion();
    _groupDelayTimer -= wg::Time::delta();
    if (_groupDelayTimer > 0) return;
    CONChamp* champ = _champEn.get();
    CONChampSkill* skill = champ ? champ->skill() : nullptr;
    // The booster is read only as an interval ends, so one that starts midway shortens the next
    // interval and not the current one.
    _groupDelayTimer = skill && skill->_bSummonOn ? kBoostedTerm : row()->GroupTerm;
    spawnGroup();
}

void MGBossWave::spawnChampion() {
    const ChampWaveDt& champ = *row();
    generateMonster(1, champ.ChampName, champ.MonLv, champ.EnhanceLv, eMonType::Champ);
    MGGame* match = game();
    if (CONChamp* made = _champEn.get(); made && match && match->_gChampManager)
        match->_gChampManager->addChampDicList(made->_myKind, *made);
    // Set even when no unit could be made, so the champion is tried once and not every frame.
    _bossSpwanDone = true;
}

// The group's size is drawn from one below the table's figure up to it, the figure itself excluded: one fewer.
void MGBossWave::spawnGroup() {
    const ChampWaveDt& champ = *row();
    if (monGroupMaxCount <= 0) return;
    const auto i = static_cast<std::size_t>(monGroupCurIdx);
    const std::int32_t listed = i < champ.MonNums.size() ? champ.MonNums[i] : 0;
    monSpwanNum = wg::Random::range(listed - 1, listed);
    generateMonster(monSpwanNum, champ.MonNames[i], champ.MonLv, champ.EnhanceLv, eMonType::Normal);
    // With three groups the index runs 0, 1, 2, 0; the early return on an empty list keeps the
    // remainder from dividing by zero.
    monGroupCurIdx = (monGroupCurIdx + 1) % monGroupMaxCount;
}

void MGBossWave::generateMonster(std::int32_t monNum, const std::string& monName, std::int32_t lv,
                                 std::int32_t enhaceLv, eMonType eType) {
    const std::optional<ePrefabs> kind = parseEnum<ePrefabs>(monName);
    MGGame* match = game();
    if (!kind || !match || !match->_gTeamManager) {
        if (!kind) wg::log().error("champion wave: {} is no kind", monName);
        return;
    }
    for (std::int32_t n = 0; n < monNum; ++n) {
        CONCharacter* unit = match->_gTeamManager->createTeamCharacter(*kind, eTeam::Team2);
        if (!unit) continue;
        unit->initChar(lv, enhaceLv);
        unit->initMonTypeDt(eType);
        if (eType != eMonType::Champ) continue;
        auto* champ = dynamic_cast<CONChamp*>(unit);
        // spawnChampion registers the champion through this handle, and processWaveData reads the
        // booster from it.
        _champEn = champ;
        wg::Vec3 p = unit->position();
        unit->setPosition({Environments::_genPos2, kChampionY, p.z});
    }
}
