#pragma once
// The units' test world with the match managers of the player's side on top: a collision manager that applies
// its removals late in every frame, and a match manager (not running its own frame) holding the team, hero and
// stage managers, which the castle side and the units reach through the registry. The hero manager's frame step
// runs every frame, as the match manager would run it.
#include "units/UnitFixture.h"

#include "battle/GamePlayData.h"
#include "battle/MGGame.h"
#include "battle/MGHero.h"
#include "battle/MGStage.h"
#include "battle/MGTeam.h"
#include "battle/MGUCCollider2D.h"
#include "foundation/Environments.h"
#include "gamedata/player/UserData.h"
#include "units/heroes/CONHero.h"
#include "units/troops/CONMinionHumanSword.h"

#include <memory>

namespace wg::test {

class BattleWorld : public UnitWorld {
public:
    BattleWorld() {
        ComponentTypes::add<CONHero>("CONHero");
        ComponentTypes::add<CONMinionHumanSword>("CONMinionHumanSword");
        GameSceneClass::_gColManager = &colManager;
        GameSceneClass::_gMainCamTs.reset();
        GameSceneClass::_mainCam.reset();
        Environments::_genPos1 = -MGStage::DEF_GEN_POS_X;
        Environments::_genPos2 = MGStage::DEF_GEN_POS_X;
        Global::_bDuringStage = Global::_bDuringChampMode = false;
        Global::_charGrowthDtDic.clear();
        GamePlayData::init();
        resetPlayer();
        world.addSystem(Phase::Commit, [this] {
            if (_game) _game->_gHeroManager->frameStep();
            colManager.applyRemovals();
        });
    }
    ~BattleWorld() {
        GameSceneClass::_gMGGame.reset();
        GameSceneClass::_gColManager.reset();
        Global::_bDuringStage = Global::_bDuringChampMode = false;
        Global::_charGrowthDtDic.clear();
        resetPlayer();
    }

    // The managers in the match manager's order, after `load()`; the castle side is built only when asked.
    MGGame& startGame(bool buildCastleSide = false) {
        for (auto& [kind, row] : growthRows) Global::_charGrowthDtDic[kind] = std::make_shared<CharacterGrowthDt>(row);
        Object& o = world.createObject("GameManager", nullptr, false);
        _game = &o.addComponent<MGGame>();
        GameSceneClass::_gMGGame = _game;
        _game->_gTeamManager = std::make_unique<MGTeam>();
        _game->_gHeroManager = std::make_unique<MGHero>();
        _game->_gStageManager = std::make_unique<MGStage>();
        if (buildCastleSide) _game->_gStageManager->buildCastleSide();
        return *_game;
    }
    MGTeam& team() { return *_game->_gTeamManager; }
    MGHero& heroes() { return *_game->_gHeroManager; }
    MGStage& stage() { return *_game->_gStageManager; }

    static void resetPlayer() {
        for (MinionData* troop :
             {&UserData::_BowManData, &UserData::_FootManData, &UserData::_BombManData, &UserData::_CatapultData})
            *troop = MinionData{};
        UserData::_myHeroData = {};
        UserData::_myHeroDeckList.clear();
        UserData::_myTowerData = {};
        UserData::_myTowerDeckList.assign(Environments::_towerSlotMaxNum, ePrefabs::None);
        UserData::_GateLevel = 1;
        UserTownData::_upgradeData.clear();
    }

    MGUCCollider2D colManager;
    std::map<ePrefabs, CharacterGrowthDt> growthRows; // rows for the registry's dictionary, by kind

private:
    MGGame* _game = nullptr;
};

} // namespace wg::test
