#pragma once
// A battle world for tests of the unit kinds, built on the common frame world from the shipped content: the
// balance tables, the game templates and their rigs, with a pool of every castle, monster, troop, tower, hero,
// shot, effect, gauge and pickup template, and a match manager (not running its own frame) with its team and
// stage managers. The player's castle stands where the castle side puts it. Nothing is drawn and no sound plays.
#include "app/Game.h"
#include "battle/GamePlayData.h"
#include "battle/MGGame.h"
#include "battle/MGGameStatistics.h"
#include "battle/MGStage.h"
#include "battle/MGTeam.h"
#include "battle/UCCollider2D.h"
#include "foundation/AssetDics.h"
#include "foundation/Environments.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "units/FrameWorld.h"
#include "units/castle/CONBoss.h"
#include "units/core/MGPool.h"

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace wg::test {

class KindsWorld : public FrameWorld {
public:
    static constexpr float kCastleX = -MGStage::DEF_GEN_POS_X + 5.5f; // where the castle side puts it
    static constexpr float kCastleY = 2.5f;
    static constexpr float kCastleZ = 5;

    KindsWorld() : FrameWorld(11) {
        UserData::_autoManaCnt = 0;
        UserData::_autoManaInfinite = 0;
        game::registerGameComponents();
        Environments::_genPos1 = -MGStage::DEF_GEN_POS_X;
        Environments::_genPos2 = MGStage::DEF_GEN_POS_X;
        GamePlayData::init();
        loadContent();
        makeGame();
        makePool();
        // Deaths queue up as messages; the statistics' own pass (kills, drops) is not what these tests watch.
        MGGameStatistics::instance().initData();
        MGGameStatistics::instance().setEnabled(false);
    }
    ~KindsWorld() {
        UserData::_autoManaCnt = 0;
        UserData::_autoManaInfinite = 0;
    }

    // The player's castle, on its side's list, as the castle side builds it.
    CONBoss& buildCastle() {
        CONCharacter* made = team().createTeamCharacter(ePrefabs::BaseBlank, eTeam::Team1);
        auto* castle = dynamic_cast<CONBoss*>(made);
        if (!castle) fail("the castle template carries no CONBoss");
        castle->setPosition({kCastleX, kCastleY, kCastleZ});
        castle->checkMyDirection();
        stage()._baseEn[0] = castle;
        return *castle;
    }
    // A unit from the pool on a side, as the team manager hands it out.
    CONCharacter& spawn(ePrefabs kind, eTeam side) {
        CONCharacter* unit = team().createTeamCharacter(kind, side);
        if (!unit) fail(std::string(enumName(kind)) + " is no fighting unit");
        return *unit;
    }
    CONEntity& take(ePrefabs kind, Vec3 at) { return pool().createObj(kind, at); }

    // How many objects of a kind are out of the pool.
    int outOfPool(ePrefabs kind) {
        int count = 0;
        for (auto& weak : pool()._poolListDic[kind])
            if (CONEntity* e = weak.get(); e && e->isActive()) ++count;
        return count;
    }

    MGPool& pool() { return *GameSceneClass::_gMGPool; }
    MGTeam& team() { return *_game->_gTeamManager; }
    MGStage& stage() { return *_game->_gStageManager; }

private:
    static std::filesystem::path content() { return std::filesystem::path(WG_TEST_CONTENT_DIR); }

    static void loadContent() {
        DBLoader::Init();
        DBLoader::Load("main", content() / "data");
        DBLoader::Load("relic", content() / "data");
        Templates::loadFolder(content() / "templates");
        Global::_prefabDic.clear();
        DBLoader::setPrefabDic(AssetDics::templatesIn("prefabs/game/"));
        // Every town row at level 0, so that no stat lookup records a missing row (which would rebuild troops).
        UserTownData::_upgradeData.clear();
        for (const BldgDt& row : DBLoader::bldgDts()) UserTownData::_upgradeData[row.IndexName] = 0;
    }

    void makeGame() {
        Object& o = world.createObject("GameManager", nullptr, false);
        _game = &o.addComponent<MGGame>();
        GameSceneClass::_gMGGame = _game;
        _game->_gTeamManager = std::make_unique<MGTeam>();
        _game->_gStageManager = std::make_unique<MGStage>();
    }

    // One of each template of the unit kinds; a kind that runs out makes more.
    void makePool() {
        Object& o = world.createObject("PoolManager", nullptr, false);
        MGPool& made = o.addComponent<MGPool>();
        made._poolEtcList = {"prefabs/game/MonGetItem"}; // what a fallen boss drops
        made._poolEtcCntList = {1};
        for (const char* folder :
             {"castle", "monsters", "troops", "towers", "projectiles", "effects", "pickups", "heroes"})
            for (const std::string& name : AssetDics::templatesIn(std::string("prefabs/game/") + folder + "/")) {
                made._poolEtcList.push_back(name);
                made._poolEtcCntList.push_back(1);
            }
        o.setActive(true);
    }

    MGGame* _game = nullptr;
};

} // namespace wg::test
