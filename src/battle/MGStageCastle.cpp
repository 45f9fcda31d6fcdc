// The castle side of the stage manager: the lobby build of the player's side (castles, bowmen on the wall,
// towers, heroes, troops), the two spawn lines, the fixed places, and the operations with which the lobby and
// the town change that side in place.
#include "battle/MGStage.h"

#include "battle/GamePlayData.h"
#include "battle/MGGame.h"
#include "battle/MGHero.h"
#include "battle/MGTeam.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/PrefabInstance.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserTownData.h"
#include "units/castle/CONBoss.h"
#include "units/core/CONCharacter.h"
#include "units/heroes/CONHero.h"
#include "units/troops/CONMinionHumanSword.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace {

constexpr float kCastleFromLine = 5.5f; // a castle stands this far inside its side's spawn line
constexpr float kCastleLift = 5;        // castles and the decoration draw behind the field
constexpr float kDecoFromCastle = 1.2f;
constexpr float kDecoY = -0.96f;
constexpr float kWallFromLine = 7.4f; // the first column of bowmen on the wall
constexpr float kWallY = 5.82f;
constexpr float kBowmanDepthStep = 0.01f; // each wall slot a little nearer than the castle
constexpr int kWallColumnSize = 3;
constexpr float kTowerZ = 11;
constexpr float kFootmanFromCastle = 5.5f; // where the footmen start each automatic wave
constexpr int kBowmanSkinStep = 9;         // bowmen levels per skin level
constexpr std::int32_t kSecondTroopLevel = 2;

constexpr std::size_t kBowmanSkin = 1, kFootmanSkin = 2, kBomberSkin = 3, kCatapultSkin = 4;

constexpr wg::Vec2 kFootmanPos[] = {
    {-0.57f, 3.88f}, {-0.96f, 4.32f}, {-0.96f, 3.52f}, {-1.71f, 4.32f}, {-1.71f, 3.52f}};
constexpr wg::Vec3 kBomberPos[] = {{-7.39f, 8.33f, 0}, {-7.39f, 1.33f, 0}};
constexpr wg::Vec3 kCatapultPos[] = {{-10.98f, 4.75f, 0}, {-10.98f, 2.79f, 0}};
// By eTowerSlot: Top1, Bottom1, Top2, Bottom2, Top3, Bottom3.
constexpr wg::Vec2 kTowerPos[] = {{-2.26f, 7.35f}, {-2.24f, 0.73f}, {3.28f, 7.35f},
                                  {3.36f, 0.73f},  {8.79f, 7.35f},  {8.79f, 0.73f}};

MGTeam* teams() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gTeamManager.get() : nullptr;
}

MGHero* castleHeroes() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gHeroManager.get() : nullptr;
}

CONCharacter* create(ePrefabs kind) {
    MGTeam* team = teams();
    return team ? team->createTeamCharacter(kind, eTeam::Team1) : nullptr;
}

CONCharacter* asCharacter(const wg::Weak<CONEntity>& slot) {
    CONEntity* e = slot.get();
    return e ? e->character() : nullptr;
}

const MinionData& troop(ePrefabs kind) {
    static const MinionData kNone;
    const MinionData* record = UserData::GetMinionData(enumValue(kind));
    return record ? *record : kNone;
}

void dress(CONCharacter& unit, std::size_t skinEntry) { unit.changeSkin(MGTeam::equippedSkinName(skinEntry)); }

// A troop at its record's level and enhancement.
void train(CONCharacter& unit, ePrefabs kind) {
    const MinionData& record = troop(kind);
    unit.initChar(record.lv, record.enhanceLv);
}

void moveXY(CONEntity& unit, wg::Vec2 at) {
    wg::Vec3 p = unit.position();
    unit.setPosition({at.x, at.y, p.z});
}

template <std::size_t N> void forEachUnit(const std::array<wg::Weak<CONEntity>, N>& slots, auto&& action) {
    for (const auto& slot : slots)
        if (CONCharacter* unit = asCharacter(slot)) action(*unit);
}

template <std::size_t N> int firstEmpty(const std::array<wg::Weak<CONEntity>, N>& slots) {
    for (std::size_t i = 0; i < N; ++i)
        if (!slots[i]) return static_cast<int>(i);
    return -1;
}

float castleZ(const MGStage& stage) {
    CONEntity* castle = stage.getBaseEntity(eTeam::Team1);
    return castle ? castle->position().z : 0;
}

// A wall slot's place; a bowman added by a level-up stands one depth step nearer than one of the lobby build.
wg::Vec3 wallPlace(const MGStage& stage, int slot, bool byLevelUp) {
    const int column = slot / kWallColumnSize, row = slot % kWallColumnSize; // the wall fills column by column
    float dx = Environments::_bowmanDeltaX * static_cast<float>(column);
    float dy = Environments::_bowmanDeltaY * static_cast<float>(row);
    float depth = kBowmanDepthStep * static_cast<float>(slot + (byLevelUp ? 2 : 1));
    return {Environments::_genPos1 + kWallFromLine + dx, kWallY + dy, castleZ(stage) - depth};
}

CONCharacter* makeBowman(MGStage& stage, int slot, int level, bool byLevelUp) {
    CONCharacter* bowman = create(ePrefabs::MinionHumanBow);
    if (!bowman) return nullptr;
    bowman->setPosition(wallPlace(stage, slot, byLevelUp));
    dress(*bowman, kBowmanSkin);
    bowman->initChar(level, troop(ePrefabs::MinionHumanBow).enhanceLv);
    stage._bowmanEn[static_cast<std::size_t>(slot)] = bowman;
    return bowman;
}

// The player state tells the castle side of troop changes, and reading a town level for the first time stores it
// and tells of it too; that can reach here while a unit is half made. A change asked for during another one is
// dropped: the one under way applies the whole stored state anyway.
int gBusy = 0;
struct Busy {
    Busy() { ++gBusy; }
    ~Busy() { --gBusy; }
    Busy(const Busy&) = delete;
    static bool already() { return gBusy > 0; }
};

// Bombers and catapults: one, and a second from level 2 on.
int secondTroopCount(ePrefabs kind) { return troop(kind).lv > 1 ? 2 : 1; }

// The empty troop slots that the barracks and the troop levels allow.
void fillTroops(MGStage& stage) {
    if (UserTownData::GetBarrackUnitCheck(enumValue(ePrefabs::MinionHumanSword))) {
        int count = std::min(troop(ePrefabs::MinionHumanSword).lv, Environments::_maxFootmanNum);
        for (int i = 0; i < count; ++i) {
            auto& slot = stage._footManEn[static_cast<std::size_t>(i)];
            if (slot) continue;
            CONCharacter* footman = create(ePrefabs::MinionHumanSword);
            if (!footman) continue;
            dress(*footman, kFootmanSkin);
            train(*footman, ePrefabs::MinionHumanSword);
            slot = footman;
            moveXY(*footman, MGStage::GetFootManPos(i));
        }
    }
    for (auto [kind, slots] : {std::pair{ePrefabs::MinionHumanBomb, &stage._bombmanEn},
                               std::pair{ePrefabs::MinionCatapult, &stage._catapultEn}}) {
        if (!UserTownData::GetBarrackUnitCheck(enumValue(kind))) continue;
        for (int i = 0; i < secondTroopCount(kind); ++i) {
            auto& slot = (*slots)[static_cast<std::size_t>(i)];
            if (!slot) slot = stage.CreateMinion(kind, i);
        }
    }
}

void refreshFootmen(MGStage& stage) {
    forEachUnit(stage._footManEn, [](CONCharacter& footman) {
        dress(footman, kFootmanSkin);
        train(footman, ePrefabs::MinionHumanSword);
    });
}

} // namespace

// ---------------------------------------------------------------- the lobby build

void MGStage::buildCastleSide() {
    Busy busy;
    _changeSceneTime = CHANGE_SCENE_TIME;
    _bVictory = false;
    loadStageData();
    initSubStage();
}

// The scene's camera becomes the main one of the registry; a scene without one gets the camera template.
void MGStage::loadStageData() {
    if (!GameSceneClass::_gMainCamTs) {
        wg::Camera* camera = wg::Camera::main();
        if (!camera && hasPrefab(ePrefabs::MainCamera)) {
            wg::Object& made = instantiatePrefab(ePrefabs::MainCamera);
            made.setName("MainCamera");
            camera = made.getComponentInChildren<wg::Camera>();
        }
        if (camera) {
            GameSceneClass::_gMainCamTs = &camera->object();
            GameSceneClass::_mainCam = camera;
        }
    }
    wg::Object* cameraObject = GameSceneClass::_gMainCamTs.get();
    float x = cameraObject ? cameraObject->position().x : 0;
    Environments::_genPos1 = x - DEF_GEN_POS_X;
    Environments::_genPos2 = x + DEF_GEN_POS_X;
}

void MGStage::initSubStage() {
    Global::_entityIdNumber = 0;
    if (MGTeam* team = teams()) {
        team->removeMinions(eTeam::Team1);
        team->removeBaseAttackers();
    }
    BaseSetting();
    loadBowMan();
    createTower();
    createHeros();
    fillTroops(*this);
    resetDecision();
    Global::_bDuringStage = false;
    Global::_bDuringChampMode = false;
}

void MGStage::BaseSetting() {
    if (MGTeam* team = teams()) team->removeBaseAttackers();
    for (eTeam side : {eTeam::Team1, eTeam::Team2}) {
        auto& slot = _baseEn[static_cast<std::size_t>(enumValue(side))];
        if (CONEntity* old = slot.get()) old->setActive(false);
        slot = genBase(side);
    }
    // The enemy's castle is parked at once; it stays here for the searches that measure from it.
    if (CONEntity* enemy = _baseEn[1].get()) enemy->setActive(false);
    if (auto* castle = dynamic_cast<CONBoss*>(_baseEn[0].get())) castle->restoreMyHp();
}

CONEntity* MGStage::genBase(eTeam team) {
    MGTeam* teamManager = teams();
    CONCharacter* castle = teamManager ? teamManager->createTeamCharacter(ePrefabs::BaseBlank, team) : nullptr;
    if (!castle) return nullptr;
    wg::Vec3 p = castle->position();
    float x =
        team == eTeam::Team1 ? Environments::_genPos1 + kCastleFromLine : Environments::_genPos2 - kCastleFromLine;
    castle->setPosition({x, MGTeam::kGroundLift, p.z + kCastleLift}); // on the first row: its rig meets the keep
    if (auto* boss = dynamic_cast<CONBoss*>(castle)) boss->checkMyDirection();
    castle->initChar(UserData::_GateLevel, 0);
    GamePlayData::_castleMaxHp = GamePlayData::_castleCurHp = castle->_myCharDt.getHP();
    if (team != eTeam::Team1) return castle;

    if (CONCharacter* old = _baseDeco.get()) old->setActive(false);
    CONCharacter* deco = teamManager->createTeamCharacter(ePrefabs::BaseDeco, eTeam::Team1);
    _baseDeco = deco;
    if (!deco) return castle;
    wg::Vec3 c = castle->position();
    deco->setPosition({c.x + kDecoFromCastle, kDecoY, c.z + kCastleLift});
    deco->changeAnimationWithBase();
    return castle;
}

void MGStage::loadBowMan() {
    const MinionData& record = troop(ePrefabs::MinionHumanBow);
    int count = std::min(record.lv, Environments::_maxBowmanNum);
    for (int slot = 0; slot < count; ++slot) makeBowman(*this, slot, record.lv, false);
}

// Each tower fights with its level, enhancement and both reinforcement tracks, as the lobby's own placement
// gives them: a tower built here must not be weaker than the one the player bought.
void MGStage::createTower() {
    const auto& deck = UserData::_myTowerDeckList;
    for (std::size_t slot = 0; slot < _equipTowerEn.size() && slot < deck.size(); ++slot) {
        _equipTowerEn[slot] = nullptr;
        if (deck[slot] == ePrefabs::None) continue;
        CONCharacter* tower = create(deck[slot]);
        if (!tower) continue;
        const TowerData* record = UserData::_myTowerData.find(deck[slot]);
        if (record)
            tower->initTower(record->_myLv, record->_enhanceLv, record->_reinforce1Lv, record->_reinforce2Lv);
        else
            tower->initChar(1, 0);
        tower->setPosition({kTowerPos[slot].x, kTowerPos[slot].y, kTowerZ});
        _equipTowerEn[slot] = tower;
    }
}

void MGStage::createHeros() {
    MGHero* heroManager = castleHeroes();
    if (!heroManager) return;
    const auto& deck = UserData::_myHeroDeckList;
    for (std::size_t i = 0; i < deck.size() && i < _equipHeroEn.size(); ++i)
        _equipHeroEn[i] = heroManager->createHeroInLobby(deck[i], static_cast<int>(i));
}

void MGStage::loadMinion() {
    if (Busy::already()) return;
    Busy busy;
    fillTroops(*this);
}

// ---------------------------------------------------------------- queries

CONEntity* MGStage::getBaseEntity(eTeam team) const {
    if (team != eTeam::Team1 && team != eTeam::Team2) return nullptr;
    return _baseEn[static_cast<std::size_t>(enumValue(team))].get();
}

CONCharacter* MGStage::getBaseDecoEntity() const { return _baseDeco.get(); }

// The shared side test lives beside the castles it measures, so that the lower layer need not know the stage.
bool Global::bInsideOfBaseWithOppoTeam(eTeam oppoTeam, const CONEntity& target) {
    MGGame* match = GameSceneClass::_gMGGame.get();
    MGStage* stage = match ? match->_gStageManager.get() : nullptr;
    CONEntity* castle = stage ? stage->getBaseEntity(oppoTeam) : nullptr;
    if (!castle) return false;
    float x = target.position().x, castleX = castle->position().x;
    return oppoTeam == eTeam::Team1 ? x >= castleX : x <= castleX;
}

std::int32_t MGStage::getBowmanSkinLevel(std::int32_t bowLv) {
    if (bowLv >= Environments::_maxBowmanUpgradeLevel) return Environments::_maxBowmanSkinLevel;
    return bowLv <= 0 ? 0 : (bowLv + kBowmanSkinStep - 1) / kBowmanSkinStep;
}

std::int32_t MGStage::getCurBowmanNum() const {
    return static_cast<std::int32_t>(
        std::count_if(_bowmanEn.begin(), _bowmanEn.end(), [](const auto& slot) { return !slot.expired(); }));
}

float MGStage::getBowmanAttackPower(std::int32_t idx) const {
    if (idx < 0 || static_cast<std::size_t>(idx) >= _bowmanEn.size()) return 0;
    CONCharacter* bowman = asCharacter(_bowmanEn[static_cast<std::size_t>(idx)]);
    return bowman ? bowman->_myCharDt.getAttackDamage() : 0;
}

float MGStage::GetMinionAttackPower(ePrefabs minionType) const {
    auto walk = [](const auto& slots) {
        float power = 0;
        for (const auto& slot : slots) {
            CONCharacter* unit = asCharacter(slot);
            if (!unit) break;
            power = unit->_myCharDt.getAttackDamage();
        }
        return power;
    };
    switch (minionType) {
    case ePrefabs::MinionHumanBow:
        for (int i = static_cast<int>(_bowmanEn.size()) - 1; i >= 0; --i)
            if (_bowmanEn[static_cast<std::size_t>(i)]) return getBowmanAttackPower(i);
        return 0;
    case ePrefabs::MinionHumanSword:
        return walk(_footManEn);
    case ePrefabs::MinionHumanBomb:
        return walk(_bombmanEn);
    case ePrefabs::MinionCatapult:
        return walk(_catapultEn);
    default:
        return 0;
    }
}

wg::Vec2 MGStage::GetFootManPos(std::int32_t idx) {
    if (idx < 0 || idx >= Environments::_maxFootmanNum) return {0, 0};
    return kFootmanPos[idx];
}

// ---------------------------------------------------------------- changes from the lobby and the town

CONEntity* MGStage::CreateMinion(ePrefabs minionType, std::int32_t idx) {
    std::size_t place = idx == 0 ? 0 : 1;
    bool thrower = minionType == ePrefabs::MinionHumanBomb || minionType == ePrefabs::MinionCatapult;
    if (!thrower && minionType != ePrefabs::MinionHumanSword) return nullptr;
    CONCharacter* unit = create(minionType);
    if (!unit) return nullptr;
    if (minionType == ePrefabs::MinionCatapult) {
        unit->setPosition(kCatapultPos[place]);
        dress(*unit, kCatapultSkin);
    } else if (minionType == ePrefabs::MinionHumanBomb) {
        unit->setPosition(kBomberPos[place]);
        dress(*unit, kBomberSkin);
    } else {
        dress(*unit, kFootmanSkin); // it stays where unit creation put it; the caller places it
    }
    train(*unit, minionType);
    return unit;
}

void MGStage::LevelUpMinion(ePrefabs minionType) {
    if (Busy::already()) return;
    Busy busy;
    const MinionData& record = troop(minionType);
    switch (minionType) {
    case ePrefabs::MinionHumanSword:
        if (record.lv >= 1 && record.lv <= Environments::_maxFootmanNum) {
            auto& slot = _footManEn[static_cast<std::size_t>(record.lv - 1)];
            if (!slot)
                if ((slot = CreateMinion(minionType, record.lv))) moveXY(*slot, GetFootManPos(record.lv - 1));
        }
        refreshFootmen(*this);
        break;
    case ePrefabs::MinionHumanBow:
        forEachUnit(_bowmanEn, [&](CONCharacter& bowman) { bowman.initChar(record.lv, record.enhanceLv); });
        break;
    case ePrefabs::MinionHumanBomb:
    case ePrefabs::MinionCatapult: {
        bool bomber = minionType == ePrefabs::MinionHumanBomb;
        auto& slots = bomber ? _bombmanEn : _catapultEn;
        if (record.lv == kSecondTroopLevel && !slots[1]) slots[1] = CreateMinion(minionType, kSecondTroopLevel);
        forEachUnit(slots, [&](CONCharacter& unit) {
            dress(unit, bomber ? kBomberSkin : kCatapultSkin);
            train(unit, minionType);
        });
        break;
    }
    default:
        break;
    }
}

void MGStage::createOneBowMan(std::int32_t bowLv) {
    if (Busy::already()) return;
    Busy busy;
    int slot = (bowLv % kBowmanSkinStep == 0 ? kBowmanSkinStep : bowLv % kBowmanSkinStep) - 1;
    std::int32_t skinLevel = getBowmanSkinLevel(bowLv);
    if (skinLevel < 1 || slot < 0) return;
    CONCharacter* present = asCharacter(_bowmanEn[static_cast<std::size_t>(slot)]);
    if (skinLevel == 1 && !present) {
        makeBowman(*this, slot, bowLv, true);
        return;
    }
    if (!present) return;
    dress(*present, kBowmanSkin);
    present->initChar(bowLv, troop(ePrefabs::MinionHumanBow).enhanceLv);
}

void MGStage::UpdateFootManSkin() {
    if (Busy::already()) return;
    Busy busy;
    refreshFootmen(*this);
}

void MGStage::UpdateBowManSkin() {
    forEachUnit(_bowmanEn, [](CONCharacter& bowman) { dress(bowman, kBowmanSkin); });
}

void MGStage::addHero(ePrefabs kind) {
    int slot = firstEmpty(_equipHeroEn);
    MGHero* heroManager = castleHeroes();
    if (slot < 0 || !heroManager) return;
    _equipHeroEn[static_cast<std::size_t>(slot)] = heroManager->createHeroInLobby(kind, slot);
}

// The hero manager lets go of the unit too, so that the one that comes back with the next addHero is the hero
// its button and the skills find.
void MGStage::delHero(ePrefabs kind) {
    for (auto& slot : _equipHeroEn) {
        CONEntity* hero = slot.get();
        if (!hero || hero->_myKind != kind) continue;
        hero->setActive(false);
        slot = nullptr;
        if (MGHero* heroManager = castleHeroes()) heroManager->removeHeroFromField(kind, eTeam::Team1);
        return;
    }
}

void MGStage::setFootmanToBase() {
    CONEntity* castle = getBaseEntity(eTeam::Team1);
    if (!castle) return;
    float x = castle->position().x + kFootmanFromCastle;
    forEachUnit(_footManEn, [&](CONCharacter& footman) {
        if (!footman.isActive()) return; // fallen in this run of waves: it stays down until the next lobby
        footman.clearTarget();
        wg::Vec3 p = footman.position();
        footman.setPosition({x, p.y, p.z});
        if (auto* sword = dynamic_cast<CONMinionHumanSword*>(&footman)) sword->StartMoveStatus();
    });
}
