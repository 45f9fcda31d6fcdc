/*
 * Keeps the battlefield's units in one list of weak handles per side, plus a record of the
 * monsters at the castle. createTeamCharacter places and numbers a pooled unit and passes it to
 * addTeam; removeTeam undoes the listing and clears the unit's castle entry as well. The searches
 * and the side-wide steps walk these lists and pass over handles that read empty.
 */
#include "battle/MGTeam.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "gamedata/player/UserSkinData.h"
#include "gamedata/tables/DBLoader.h"
#include "units/core/BaseHitData.h"
#include "units/core/CONCharacter.h"
#include "units/core/MGPool.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFirstMonster = 1100; // monsters and champions: 1100 to 1299
constexpr int kLastMonster = 1299;
constexpr int kFirstSideUnit = 1300; // troops, towers and heroes, end markers included: 1300 to 1508
constexpr int kLastSideUnit = 1508;
constexpr int kFirstHero = 1500;
constexpr int kLastMinion = 1499; // the kinds a lobby build clears: 1100 to 1499
constexpr std::string_view kMelee = "Melee";
constexpr std::string_view kFly = "Fly";

bool isSideUnit(const CONEntity& e) {
    int kind = enumValue(e._myKind);
    return kind >= kFirstSideUnit && kind <= kLastSideUnit;
}

CONCharacter* asCharacter(CONEntity* e) { return e ? e->character() : nullptr; }

bool isDead(CONEntity& e) {
    CONCharacter* c = asCharacter(&e);
    return c && c->getStatus() == eCharacterStatus::Death;
}

bool withinReach(float a, float b, float range) { return std::fabs(a - b) < range; }

// The enum value is the array index, so Team1 and Team2 have to be 0 and 1; None has no slot,
// hence the isSide tests.
std::size_t sideIndex(eTeam team) { return static_cast<std::size_t>(enumValue(team)); }
bool isSide(eTeam team) { return team == eTeam::Team1 || team == eTeam::Team2; }

// The skin entry of each kind of the player's side: bowman 1, footman 2, bomber 3, catapult 4, all else 0.
std::size_t skinEntryOf(ePrefabs kind) {
    switch (kind) {
    case ePrefabs::MinionHumanBow:
        return 1;
    case ePrefabs::MinionHumanSword:
        return 2;
    case ePrefabs::MinionHumanBomb:
        return 3;
    case ePrefabs::MinionCatapult:
        return 4;
    default:
        return 0;
    }
}

} // namespace

MGTeam::MGTeam() { layerMaxCount = static_cast<int>(DBLoader::layerDts().size()); }

// Heroes and the footman line up from the player's line whatever side is asked for, and monsters
// have one fixed place; the side matters only for the remaining kinds. With _genPos1 at -20 the
// paladin gets -8.7, the hunter -11 and the footman -7.5.
float MGTeam::spawnX(ePrefabs kind, eTeam team) {
    int k = enumValue(kind);
    if (k >= kFirstHero || kind == ePrefabs::MinionHumanSword) {
        float x = Environments::_genPos1 + kHeroLineOffset;
        if (kind == ePrefabs::Paladin) x += kPaladinOffset;
        if (kind == ePrefabs::Hunter) x += kHunterOffset;
        if (kind == ePrefabs::MinionHumanSword) x += kFootmanOffset;
        return x;
    }
    if (k >= kFirstMonster && k <= kLastMonster) return kMonsterSpawnX;
    return team == eTeam::Team1 ? Environments::_genPos1 : Environments::_genPos2;
}

float MGTeam::lobbyX(ePrefabs kind) {
    return std::max(spawnX(kind, eTeam::Team1), Environments::_genPos1 + kHeroLineOffset);
}

CONCharacter* MGTeam::createTeamCharacter(ePrefabs kind, eTeam team) {
    const auto& layers = DBLoader::layerDts();
    // The row stays in _rndLayerData because both the ground height and the flyer's height below
    // are taken from it. An empty table gives a default row.
    _rndLayerData = layers.empty()
                        ? LayerDt{}
                        : layers[static_cast<std::size_t>(wg::Random::range(0, static_cast<int>(layers.size())))];
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!pool) return nullptr;
    float x = spawnX(kind, team);
    CONEntity& made = pool->createObj(kind, {x, _rndLayerData.yAxis + kGroundLift, _rndLayerData.zAxis});
    CONCharacter* unit = asCharacter(&made);
    if (!unit) {
        wg::log().error("MGTeam: the kind {} is not a fighting unit", enumName(kind));
        made.setActive(false);
        return nullptr;
    }
    // The castle records know units by this number, so each creation takes a new one, also when
    // the pool hands out a reused object.
    unit->_myId = Global::_entityIdNumber++;
    // The flying type is known only once the object exists, so a flyer is placed like a ground
    // unit first and then raised from 2.5 to 5.
    if (unit->_unitType == kFly) unit->setPosition({x, _rndLayerData.yAxis + kFlyLift, _rndLayerData.zAxis});
    addTeam(*unit, team);
    _createdEn = unit;
    return unit;
}

// No search for an earlier entry is made, so a unit is to be added once. With None it is only told
// its team and not listed.
void MGTeam::addTeam(CONEntity& unit, eTeam team) {
    if (isSide(team)) _charListTeamArray[sideIndex(team)].emplace_back(&unit);
    unit.setTeam(team);
    if (!isSide(team)) return;
    float facing = team == eTeam::Team1 ? 1.0f : -1.0f;
    wg::Vec2 scale = unit.object().localScale();
    if (scale.x != facing || scale.y != 1) unit.object().setLocalScale({facing, 1});
}

// The team has to be the one the unit was listed under, because only that list is searched. If it
// is not found there, its sides are still reset but the castle records stay as they are.
void MGTeam::removeTeam(CONEntity& unit, eTeam team) {
    if (!isSide(team)) return;
    unit._myTeam = eTeam::None;
    unit._myOppoTeam = eTeam::None;
    EntityList& list = _charListTeamArray[sideIndex(team)];
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& w) { return w.get() == &unit; });
    if (found == list.end()) return;
    list.erase(found);
    // Both castle records are cleared together: an id left behind would make addBaseAttacker turn
    // that number down, and a handle left behind would still be counted.
    std::erase_if(_baseAttackers, [&](const auto& w) { return w.get() && w->_myId == unit._myId; });
    auto id = std::lower_bound(_baseAttackerIds.begin(), _baseAttackerIds.end(), unit._myId);
    if (id != _baseAttackerIds.end() && *id == unit._myId) _baseAttackerIds.erase(id);
}

// _baseAttackerIds is sorted while _baseAttackers keeps the order of arrival, so the two cannot be
// matched by index. With ids 3, 7 and 9, a search for 8 stops at 9, sees no match and inserts
// before it.
void MGTeam::addBaseAttacker(CONEntity& unit) {
    auto at = std::lower_bound(_baseAttackerIds.begin(), _baseAttackerIds.end(), unit._myId);
    if (at != _baseAttackerIds.end() && *at == unit._myId) return;
    _baseAttackerIds.insert(at, unit._myId);
    _baseAttackers.emplace_back(&unit);
}

void MGTeam::removeBaseAttackers() {
    _baseAttackers.clear();
    _baseAttackerIds.clear();
}

bool MGTeam::isBaseAttackers() const { return !_baseAttackers.empty(); }

int MGTeam::baseAttackCount() const { return static_cast<int>(_baseAttackers.size()); }

bool MGTeam::bSkipByUnitType(std::string_view attackType, const CONEntity& unit) {
    if (attackType != kMelee) return false;
    const CONCharacter* c = unit.character();
    return c && c->_unitType == kFly;
}

// The front unit has the smallest x on Team2 and the largest on Team1. From x 5 with range 3,
// Team2 units at 6 and 7 give the one at 6, while one at 8 is out because the distance must stay
// below 3. On equal x the earlier entry is kept.
CONEntity* MGTeam::findSingleTargetNear(eTeam opp, float range, wg::Vec3 pos, std::string_view attackType) {
    if (!isSide(opp)) return nullptr;
    CONEntity* best = nullptr;
    float bestX = 0;
    if (opp == eTeam::Team2)
        for (const auto& w : _baseAttackers) {
            CONEntity* e = w.get();
            if (!e || isSideUnit(*e) || bSkipByUnitType(attackType, *e)) continue;
            float x = e->getCenter().x;
            if (!withinReach(pos.x, x, range) || isDead(*e)) continue;
            if (!best || x < bestX) best = e, bestX = x;
        }
    if (best) return best;
    for (const auto& w : _charListTeamArray[sideIndex(opp)]) {
        CONEntity* e = w.get();
        if (!e || isSideUnit(*e)) continue;
        if (opp == eTeam::Team2 && bSkipByUnitType(attackType, *e)) continue;
        float x = e->getCenter().x;
        if (!withinReach(pos.x, x, range) || isDead(*e)) continue;
        bool front = opp == eTeam::Team1 ? x > bestX : x < bestX;
        if (!best || front) best = e, bestX = x;
    }
    return best;
}

// Reach is measured to position() here, not to the centre, and flyers are not held back from any
// attack. For None the result is empty.
void MGTeam::findMultiRndTarget(eTeam opp, float range, wg::Vec3 pos, int count, EntityList& out) {
    out.clear();
    _tempList.clear();
    if (!isSide(opp)) return;
    for (const auto& w : _charListTeamArray[sideIndex(opp)]) {
        CONEntity* e = w.get();
        if (e && !isSideUnit(*e) && withinReach(pos.x, e->position().x, range) && !isDead(*e)) _tempList.push_back(w);
    }
    if (static_cast<int>(_tempList.size()) < count) {
        out = _tempList;
        return;
    }
    _tempIntList.clear();
    // Drawing again on a repeated index comes to an end because the list holds at least count
    // entries here. With exactly count entries every unit is drawn, in random order.
    while (static_cast<int>(_tempIntList.size()) < count) {
        int pick = wg::Random::range(0, static_cast<int>(_tempList.size()));
        if (std::find(_tempIntList.begin(), _tempIntList.end(), pick) == _tempIntList.end())
            _tempIntList.push_back(pick);
    }
    for (int pick : _tempIntList) out.push_back(_tempList[static_cast<std::size_t>(pick)]);
}

void MGTeam::killDefeatedTeam(eTeam team) {
    if (!isSide(team)) return;
    for (const auto& w : _charListTeamArray[sideIndex(team)])
        if (CONCharacter* c = asCharacter(w.get())) c->_myCurHP = 0;
}

void MGTeam::removeMinions(eTeam team) {
    if (!isSide(team)) return;
    _removeList.clear();
    for (const auto& w : _charListTeamArray[sideIndex(team)])
        if (CONEntity* e = w.get(); e && enumValue(e->_myKind) >= kFirstMonster && enumValue(e->_myKind) <= kLastMinion)
            _removeList.push_back(w);
    // Switching a unit off can take it out of the side list, which would upset a loop over that
    // list, so the loop runs over copied handles.
    for (const auto& w : _removeList)
        if (CONEntity* e = w.get()) e->setActive(false);
    _removeList.clear();
}

std::string MGTeam::equippedSkinName(std::size_t entry) {
    const auto& equipped = UserSkinData::_eqDataList;
    if (entry >= equipped.size()) return {};
    RowRef<SkinShopDt> row = DBLoader::GetSkinData(equipped[entry]);
    return row ? row->SkinName : std::string{};
}

void MGTeam::InitMySkinData() {
    if (MGGame* game = GameSceneClass::_gMGGame.get(); game && game->_gStageManager)
        if (CONCharacter* deco = game->_gStageManager->getBaseDecoEntity()) deco->changeAnimationWithBase();
    for (const auto& w : _charListTeamArray[sideIndex(eTeam::Team1)])
        if (CONCharacter* c = asCharacter(w.get())) c->changeSkin(equippedSkinName(skinEntryOf(c->_myKind)));
}

void MGTeam::InitMyTeamItemData() {
    for (const auto& w : _charListTeamArray[sideIndex(eTeam::Team1)]) {
        CONCharacter* c = asCharacter(w.get());
        if (!c) continue;
        // The record is rebuilt first because the values below are copies taken from it. The
        // detect range is rolled for each unit, so two of one kind can notice enemies at different
        // distances.
        c->_myCharDt.initItemData(c->_myKind);
        c->_attackRange = c->_myCharDt.getAttackRange();
        if (c->_hitData) c->_hitData->_hitMaxCount = c->_myCharDt.getAttackMaxCount();
        c->_detectRange = wg::Random::range(c->_myCharDt.getRange(), c->_myCharDt.getRangeEnd());
    }
}

// Only the record is rebuilt here; the copies that InitMyTeamItemData takes from it keep their
// values.
void MGTeam::InitMyTeamTalentsData() {
    for (const auto& w : _charListTeamArray[sideIndex(eTeam::Team1)])
        if (CONCharacter* c = asCharacter(w.get())) c->_myCharDt.initItemData(c->_myKind);
}

const MGTeam::EntityList& MGTeam::teamList(eTeam team) const {
    static const EntityList kNone;
    return isSide(team) ? _charListTeamArray[sideIndex(team)] : kNone;
}
