/*
 * Keeps two views of the heroes in step, a map by kind and side for lookups and a list per side
 * for walks and searches, both holding weak handles that can expire. Heroes enter through
 * addHeroDicList and leave through unregister or heroDead, and only the latter starts a summon
 * cool-down. While a match runs, frameStep adds WP for Team1 and counts the cool-downs down, and
 * pushedHero spends WP on skills. Searches and getters test each handle before use, since a unit
 * may vanish while it is still listed.
 */
#include "battle/MGHero.h"

#include "battle/GamePlayData.h"
#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "battle/MGTeam.h"
#include "battle/ui/UIRootGame.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/tables/UnitRecords.h"
#include "units/heroes/CONHero.h"
#include "units/skills/CONSkill.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace {

using S = eCharacterStatus;

MGStage* stage() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gStageManager.get() : nullptr;
}

// Strict comparison: a unit at x 7 searched from x 2 with range 5 is just outside.
bool inRange(float a, float b, float range) { return std::fabs(a - b) < range; }

bool catching(CONHero& hero) { return hero.getDoingSkillType() == eHitType::Catch; }

bool dead(const CONCharacter& unit) { return unit.getStatus() == S::Death; }

// A hero that a skill search may pick: inside, not catching, in range and alive.
bool searchable(CONHero& hero, eTeam side, float range, wg::Vec3 pos) {
    return !catching(hero) && Global::bInsideOfBaseWithOppoTeam(side, hero) &&
           inRange(pos.x, hero.position().x, range) && !dead(hero);
}

// A hero without a skill reports 0, the same as a skill with no cool-down left.
float skillCoolDownLeft(const CONHero& hero) {
    CONSkill* skill = hero._myCONSkill.get();
    return skill ? skill->_curSkillCoolDown : 0;
}

} // namespace

MGHero::MGHero() {
    // Indexing creates the two empty lists, so both sides have one before a hero joins.
    _conHeroList[eTeam::Team1];
    _conHeroList[eTeam::Team2];
    for (const auto& [kind, record] : UserData::_myHeroData) {
        if (!record._bOwned) continue;
        auto growth = Global::_charGrowthDtDic.find(kind);
        // A kind without a growth row gets 0 seconds, and summonCoolDown clears its slot on the
        // first step.
        addCoolDown(eTeam::Team1, kind,
                    growth != Global::_charGrowthDtDic.end() && growth->second ? growth->second->SummonCool : 0);
    }
}

CONHero* MGHero::createHeroInLobby(ePrefabs kind, int deckNum) {
    // The deck place is stored first and counted from 1 (deckNum 0 is saved as 1), so it is kept
    // even when no unit can be created below.
    if (HeroData* record = UserData::_myHeroData.find(kind)) {
        record->_myDeckNum = deckNum + 1;
        PlayerPrefEx::setDic("_myHeroData", UserData::_myHeroData);
    }
    MGGame* game = GameSceneClass::_gMGGame.get();
    if (!game || !game->_gTeamManager) return nullptr;
    auto* hero = dynamic_cast<CONHero*>(game->_gTeamManager->createTeamCharacter(kind, eTeam::Team1));
    if (!hero) return nullptr;
    wg::Vec3 at = hero->position();
    hero->setPosition({MGTeam::lobbyX(kind), at.y, at.z});
    const HeroData* record = UserData::_myHeroData.find(kind);
    hero->initChar(record ? record->_myLv : 1, 0);
    addHeroDicList(kind, *hero);
    return hero;
}

void MGHero::addHeroDicList(ePrefabs kind, CONHero& hero) {
    auto key = std::make_pair(kind, eTeam::Team1);
    auto found = _conHeroDic.find(key);
    // Four cases follow. This very unit is registered: nothing changes. Another active unit of the
    // kind keeps its place. A parked one is unregistered first. An expired handle is overwritten
    // in the map, while its list entry stays until unregister or heroDead next sweeps that side.
    if (found != _conHeroDic.end() && found->second.get() == &hero) return;
    if (found != _conHeroDic.end() && found->second) {
        // A unit of this kind is registered already: only a parked one gives way to the new unit.
        if (found->second->object().activeInHierarchy()) return;
        unregister(kind, eTeam::Team1);
    }
    _conHeroDic[key] = &hero;
    _conHeroList[eTeam::Team1].emplace_back(&hero);
}

void MGHero::unregister(ePrefabs kind, eTeam team) {
    auto found = _conHeroDic.find({kind, team});
    if (found == _conHeroDic.end()) return;
    // The pointer is taken before the entry is erased, because the list clean-up still compares
    // with it. Expired handles of the side are swept out along the way.
    CONHero* hero = found->second.get();
    _conHeroDic.erase(found);
    std::erase_if(_conHeroList[team], [&](const auto& w) { return w.expired() || w.get() == hero; });
}

void MGHero::removeHeroFromField(ePrefabs kind, eTeam team) { unregister(kind, team); }

void MGHero::heroDead(CONHero& hero, eTeam team) {
    if (team != eTeam::Team1 && team != eTeam::Team2) return;
    auto found = _conHeroDic.find({hero._myKind, team});
    // Another unit of the same kind may hold the map entry by now; it stays registered, and only
    // this hero's own handle leaves the list. The cool-down starts either way.
    if (found != _conHeroDic.end() && found->second.get() == &hero) _conHeroDic.erase(found);
    std::erase_if(_conHeroList[team], [&](const auto& w) { return w.expired() || w.get() == &hero; });
    addCoolDown(team, hero._myKind, hero.getSummonCool());
}

void MGHero::pushedHero(ePrefabs kind, eTeam team) {
    CONHero* hero = getHero(kind, team);
    // The hero is asked before anything is paid, so a refusal costs no WP. The price comes off the
    // hero's own side, and only a push for Team1 is passed on to the buttons.
    if (!hero || !hero->ableToUseSkill()) return;
    GamePlayData::_wpDic[hero->_myTeam] -= hero->getSkillWp();
    hero->activeSkill(0);
    if (team == eTeam::Team1) sendPushed(kind);
}

void MGHero::sendPushed(ePrefabs kind) {
    UIRootGame* screen = GameSceneClass::_gGameUiRoot.get();
    if (!screen) return;
    for (const auto& slot : screen->_myHeroButtons)
        if (slot._myKind == kind) {
            // The first slot of the kind ends the search, even when its button is gone.
            if (UIHeroBtnBattle* button = slot._myButtonBattle.get()) button->pushedHeroBtn();
            return;
        }
}

void MGHero::frameStep() {
    if (!Global::_bDuringStage && !Global::_bDuringChampMode) return;
    generateWP();
    summonCoolDown();
}

float MGHero::wpGrowth(float seconds, float ratePerSecond, int manaSpeedUpgrades, float itemManaSpeed) {
    // Upgrades and item bonus are added together before they multiply: 0.5 s at rate 2 with 3
    // upgrades and an item bonus of 0.2 gives 0.5 x 2 x (1 + 0.3 + 0.2) = 1.5 WP.
    return seconds * ratePerSecond * (1 + kTownManaSpeedStep * static_cast<float>(manaSpeedUpgrades) + itemManaSpeed);
}

void MGHero::generateWP() {
    float& wp = GamePlayData::_wpDic[eTeam::Team1];
    wp += wpGrowth(wg::Time::delta(), Environments::_WP_RATE_TIME, UserTownData::GetManaSpeedUpgradeCnt(),
                   UserItemData::_itemBaseData._itemManaSpeed);
    // Growth beyond the maximum is lost, not saved up for later.
    wp = std::clamp(wp, 0.0f, Environments::_maxWP);
}

void MGHero::summonCoolDown() {
    for (HeroCoolDown& slot : _coolDownList) {
        // Counting and clearing take separate steps: with 0.01 s left and a frame of 0.02 s the
        // slot reads -0.01 until the next step empties it.
        if (slot._coolTime > 0)
            slot._coolTime -= wg::Time::delta();
        else if (!slot.free())
            slot = HeroCoolDown{};
    }
}

void MGHero::addCoolDown(eTeam team, ePrefabs kind, float seconds) {
    // The first free slot is taken; when all ten are in use, the new cool-down is not recorded.
    auto freeSlot = std::find_if(_coolDownList.begin(), _coolDownList.end(), [](const auto& s) { return s.free(); });
    if (freeSlot != _coolDownList.end()) *freeSlot = {team, kind, seconds};
}

void MGHero::setHerosToBase(eTeam team) {
    MGStage* s = stage();
    CONEntity* castle = s ? s->getBaseEntity(team) : nullptr;
    if (!castle) return;
    // A castle at x -10 brings the heroes to x -6.5. Only x changes, and the target is cleared so
    // that no hero keeps one chosen before the move.
    float x = castle->position().x + kBaseReturnOffset;
    for (const auto& w : _conHeroList[team])
        if (CONHero* hero = w.get()) {
            hero->clearTarget();
            wg::Vec3 p = hero->position();
            hero->setPosition({x, p.y, p.z});
        }
}

void MGHero::setHerosToSpawn(eTeam team) {
    for (const auto& w : _conHeroList[team])
        if (CONHero* hero = w.get()) {
            wg::Vec3 p = hero->position();
            hero->setPosition({MGTeam::spawnX(hero->_myKind, team), p.y, p.z});
        }
}

CONHero* MGHero::getHero(ePrefabs kind, eTeam team) const {
    auto found = _conHeroDic.find({kind, team});
    // Null has two sources: no entry for the kind, or an entry whose unit no longer exists. The
    // getters built on this answer 0 or false for both.
    return found == _conHeroDic.end() ? nullptr : found->second.get();
}

int MGHero::getHeroCount(eTeam team) const { return static_cast<int>(getHeroList(team).size()); }

const MGHero::HeroList& MGHero::getHeroList(eTeam team) const {
    // The method returns a reference, so a side without a list needs an empty one that outlives
    // the call. Indexing the map would insert a list, which a const method cannot do.
    static const HeroList kNone;
    auto found = _conHeroList.find(team);
    return found == _conHeroList.end() ? kNone : found->second;
}

float MGHero::getHeroSummonCoolTime(ePrefabs kind, eTeam team) const {
    // The first slot that matches side and kind answers; without one the result is 0, as for a
    // hero that has no wait.
    for (const HeroCoolDown& slot : _coolDownList)
        if (slot._team == team && slot._heroKind == kind) return slot._coolTime;
    return 0;
}

float MGHero::getHeroSKillCoolTime(ePrefabs kind, eTeam team) const {
    CONHero* hero = getHero(kind, team);
    return hero ? skillCoolDownLeft(*hero) : 0;
}

float MGHero::getHeroSkillCoolRate(ePrefabs kind, eTeam team) const {
    CONHero* hero = getHero(kind, team);
    if (!hero) return 0;
    // A skill without a cool time is always ready: its gauge shows empty rather than a division by nothing.
    float coolTime = hero->getSkillCoolTime();
    // 3 s left of a 12 s cool time gives 0.25.
    return coolTime > 0 ? skillCoolDownLeft(*hero) / coolTime : 0;
}

float MGHero::getHeroHpRate(ePrefabs kind, eTeam team) const {
    CONHero* hero = getHero(kind, team);
    return hero ? hero->getHpRate() : 0;
}

bool MGHero::getHeroSkillAble(ePrefabs kind, eTeam team) const {
    CONHero* hero = getHero(kind, team);
    return hero && hero->ableToUseSkill();
}

bool MGHero::isSkillReadyHero(eTeam) const {
    for (const auto& w : getHeroList(eTeam::Team1))
        if (CONHero* hero = w.get(); hero && hero->getStatus() == S::SkillReady) return true;
    return false;
}

CONEntity* MGHero::castleInRange(eTeam opp, float range, wg::Vec3 pos) const {
    MGStage* s = stage();
    CONEntity* castle = s ? s->getBaseEntity(opp) : nullptr;
    // The base must also be a character to be a target, since whether it is dead is read from a
    // character's status.
    auto* body = dynamic_cast<CONCharacter*>(castle);
    if (!body || !inRange(pos.x, body->position().x, range) || dead(*body)) return nullptr;
    return castle;
}

CONEntity* MGHero::findOneHero(eTeam opp, float range, wg::Vec3 pos) const {
    // List order decides between several heroes in range, not distance. The castle is considered
    // only when no hero qualifies.
    for (const auto& w : getHeroList(opp))
        if (CONHero* hero = w.get(); hero && searchable(*hero, opp, range, pos)) return hero;
    return castleInRange(opp, range, pos);
}

// The list order decides, as for findOneHero: HP are not compared.
CONEntity* MGHero::findSingleTargetNearHeroLowHP(eTeam opp, float range, wg::Vec3 pos) const {
    return findOneHero(opp, range, pos);
}

int MGHero::findAllHeroInRange(eTeam opp, float range, wg::Vec3 pos, std::vector<wg::Weak<CONEntity>>& out) const {
    // The caller's vector is emptied first, so results of an earlier search never mix in. The
    // castle is not added here: with no hero in range the answer is 0 and an empty list.
    out.clear();
    // A hero whose status is Catch is left out on top of the test in searchable, which looks at
    // the type of the skill being used.
    for (const auto& w : getHeroList(opp))
        if (CONHero* hero = w.get(); hero && searchable(*hero, opp, range, pos) && hero->getStatus() != S::Catch)
            out.emplace_back(hero);
    return static_cast<int>(out.size());
}
