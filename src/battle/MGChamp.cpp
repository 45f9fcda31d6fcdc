/*
 * Keeps two weak views of the enemy champions, a map by kind and side for lookups and a list by
 * side for walks, and answers questions from them. addChampDicList enters a champion in both and
 * champDead takes it out of both. The WP lives outside, in GamePlayData: frameStep raises it and
 * pushedChamp spends it. Lookups that find no champion answer with null, 0 or false, so a caller
 * may ask about a kind that is not on the field.
 */
#include "battle/MGChamp.h"

#include "battle/GamePlayData.h"
#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "units/champions/CONChamp.h"
#include "units/champions/CONChampSkill.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>

MGChamp::MGChamp() { _conChampList[eTeam::Team2] = {}; }

void MGChamp::addChampDicList(ePrefabs inChamp, CONChamp& champEn) {
    auto key = std::make_pair(inChamp, eTeam::Team2);
    // A second champion of a kind already entered stays out of the list too, so healAllChamp and
    // setChampToBase pass it by.
    if (_conChampDic.contains(key)) return;
    _conChampDic[key] = &champEn;
    _conChampList[eTeam::Team2].emplace_back(&champEn);
    if (CONChampSkill* skill = champEn.skill()) skill->SetSkillData();
}

void MGChamp::frameStep() {
    if (Global::_bDuringChampMode) generateWP();
}

void MGChamp::generateWP() {
    float& wp = GamePlayData::_wpDic[eTeam::Team2];
    // The clamp holds the WP between 0 and the maximum: with a maximum of 10, a gain of 0.3 at 9.9
    // gives 10, not 10.2.
    wp = std::clamp(wp + wg::Time::delta() * Environments::_WP_RATE_TIME, 0.0f, Environments::_maxWP);
}

void MGChamp::pushedChamp(ePrefabs inChamp, eTeam inTeam) {
    CONChamp* champ = getChamp(inChamp, inTeam);
    if (!champ) return;
    GamePlayData::_wpDic[champ->_myTeam] -= champ->getSkillWp();
    champ->doSkill();
}

void MGChamp::useSkill(CONChamp& champ) { champ.doSkill(); }

CONChamp* MGChamp::getChamp(ePrefabs kind, eTeam team) const {
    auto found = _conChampDic.find({kind, team});
    return found == _conChampDic.end() ? nullptr : found->second.get();
}

void MGChamp::champDead(CONChamp& champ, eTeam team) {
    if (team != eTeam::Team1 && team != eTeam::Team2) return;
    _conChampDic.erase({champ._myKind, team});
    auto list = _conChampList.find(team);
    if (list == _conChampList.end()) return;
    std::erase_if(list->second, [&](const wg::Weak<CONChamp>& w) { return w.get() == &champ; });
}

const MGChamp::ChampList& MGChamp::getChampList(eTeam team) const {
    // A side without an entry gets this shared empty list, so the returned reference is valid for
    // any side. Otherwise it refers to the live list, and adding or removing a champion while
    // looping over it would invalidate the loop.
    static const ChampList kNone;
    auto found = _conChampList.find(team);
    return found == _conChampList.end() ? kNone : found->second;
}

float MGChamp::getChampSKillCoolTime(ePrefabs kind, eTeam team) const {
    CONChamp* champ = getChamp(kind, team);
    return champ && champ->skill() ? champ->skill()->_curSkillCoolDown : 0;
}

float MGChamp::getChampSkillCoolRate(ePrefabs kind, eTeam team) const {
    CONChamp* champ = getChamp(kind, team);
    // A cool time of 0 answers 0 instead of dividing by it; otherwise a cool-down of 3 against a
    // cool time of 12 gives 0.25.
    if (!champ || !champ->skill() || champ->getSkillCoolTime() == 0) return 0;
    return champ->skill()->_curSkillCoolDown / champ->getSkillCoolTime();
}

float MGChamp::getChampHpRate(ePrefabs kind, eTeam team) const {
    CONChamp* champ = getChamp(kind, team);
    return champ ? champ->getHpRate() : 0;
}

bool MGChamp::getChampSkillAble(ePrefabs kind, eTeam team) const {
    CONChamp* champ = getChamp(kind, team);
    return champ && champ->ableToUseSkill();
}

bool MGChamp::isSkillReadyChamp(eTeam) const {
    for (const wg::Weak<CONChamp>& w : getChampList(eTeam::Team2))
        if (CONChamp* champ = w.get(); champ && champ->getStatus() == eCharacterStatus::SkillReady) return true;
    return false;
}

void MGChamp::healAllChamp(eTeam inTeam, float percent) {
    for (const wg::Weak<CONChamp>& w : getChampList(inTeam))
        if (CONChamp* champ = w.get()) champ->heal(percent);
}

void MGChamp::setChampToBase() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    CONEntity* base = game && game->_gStageManager ? game->_gStageManager->getBaseEntity(eTeam::Team2) : nullptr;
    if (!base) return;
    for (const wg::Weak<CONChamp>& w : getChampList(eTeam::Team2)) {
        CONChamp* champ = w.get();
        if (!champ) continue;
        champ->clearTarget();
        wg::Vec3 p = champ->position();
        // Every champion gets the same x, the base's plus 3.5, and keeps its own y and z.
        champ->object().setPosition(wg::Vec3{base->position().x + kBaseOffset, p.y, p.z});
    }
}

bool MGChamp::bSkip(const CONChamp& champ) { return champ.getDoingSkillType() == eHitType::Catch; }
