#pragma once
// A small battle world for tests of the units: on the common frame world, the balance rows of the kinds a test
// names, a template of each kind and a pool that holds them, with their touch box, HP gauge and the effects that
// units take from the pool. There is no match manager unless a test makes one, so units leave no team list and search
// no targets. Change the rows before `load()`.
#include "gamedata/stats/TestTables.h"
#include "units/FrameWorld.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "battle/MGTeam.h"
#include "battle/UCCollider2D.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "units/castle/CONHpGauge.h"
#include "units/core/CONCharacter.h"
#include "units/core/MGPool.h"

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wg::test {

class UnitWorld : public FrameWorld {
public:
    static constexpr int kPoolCount = 2;

    UnitWorld() : FrameWorld(7) {
        ComponentTypes::add<CONEntity>("CONEntity");
        ComponentTypes::add<CONCharacter>("CONCharacter");
        ComponentTypes::add<CONHpGauge>("CONHpGauge");
        ComponentTypes::add<UCCollider2D>("UCCollider2D");
        _tables.add(ExtraValueDt{}).add(EtcValuesDt{});
        for (const char* name : kBuildings) {
            BldgDt row;
            row.IndexName = name;
            _tables.add(row);
        }
    }

    // The rows of a kind with round figures: 100 HP, 10 attack, no armour, walking at 2, a reach of 3 and a
    // detection range of 4 to 6. `component` is the type the kind's template carries.
    CharacterBasicDt& kind(ePrefabs kind, const std::string& type = "Monster",
                           const std::string& component = "CONCharacter") {
        CharacterBasicDt& b = _kinds[kind];
        b.IndexName = std::string(enumName(kind));
        b.Type = type;
        b.UnitType = "Ground";
        b.AttackType = "Melee";
        b.HP = 100;
        b.AttackDamage = 10;
        b.MoveSpeed = 2;
        b.AttackMaxCount = 1;
        b.Range = 4;
        b.RangeEnd = 6;
        b.AttackRange = 3;
        b.AttackDelay = 0.5f;
        b.AttackAfterDelay = 0.5f;
        _components[kind] = component;
        return b;
    }
    CharacterGrowthDt& growth(ePrefabs kind) { return _growth[kind]; }
    // Components that a kind's template carries after its unit's own (JSON objects, comma separated).
    std::map<ePrefabs, std::string> moreComponents;
    // A row of any other table.
    template <class Row> void row(const Row& r) { _tables.add(r); }

    // Writes the rows, adds the templates and fills the pool.
    void load() {
        for (auto& [k, b] : _kinds) {
            CharacterGrowthDt& g = _growth[k];
            g.IndexName = b.IndexName;
            _tables.add(b).add(g);
        }
        _tables.load();
        addTemplates();
        makePool();
    }

    // A unit of the kind from the pool, placed and on a side, as the team manager hands it out (and in its side's
    // list once there is a match).
    CONCharacter& spawn(ePrefabs kind, eTeam team, Vec3 at = {}) {
        CONEntity& e = GameSceneClass::_gMGPool->createObj(kind, at);
        auto* unit = dynamic_cast<CONCharacter*>(&e);
        if (!unit) fail("the kind " + std::string(enumName(kind)) + " is no character");
        if (MGGame* game = GameSceneClass::_gMGGame.get()) {
            game->_gTeamManager->addTeam(*unit, team);
        } else {
            unit->setTeam(team);
            unit->object().setLocalScale(Vec2{team == eTeam::Team1 ? 1.0f : -1.0f, 1});
        }
        return *unit;
    }

    // A match manager with only its team registry and an empty castle side, its creation step not run (that
    // builds the whole castle side); `castle` becomes the player's castle. Call after `load()`.
    MGGame& makeMatch(CONEntity* castle = nullptr) {
        Object& o = world.createObject("GameManager", nullptr, false);
        MGGame& game = o.addComponent<MGGame>();
        game._gTeamManager = std::make_unique<MGTeam>();
        game._gStageManager = std::make_unique<MGStage>();
        game._gStageManager->_baseEn[0] = castle;
        GameSceneClass::_gMGGame = &game;
        return game;
    }

private:
    // The buildings whose bonuses the stat model reads for troops, heroes and champions, all at no bonus.
    static constexpr const char* kBuildings[] = {
        "bldg_barrack_04", "bldg_barrack_05", "bldg_barrack_06", "bldg_barrack_07", "bldg_forge_01",
        "bldg_forge_02",   "bldg_forge_03",   "bldg_forge_04",   "bldg_forge_05",   "bldg_forge_06",
        "bldg_lab_01",     "bldg_lab_02",     "bldg_lab_03",     "bldg_lab_04"};
    static constexpr const char* kEffects[] = {"Fx_Stun", "Fx_Skill", "Fx_PurplePoison"};

    void addTemplates() {
        Templates::add("test/EntityTouchCol", R"({"components": [{"type": "UCCollider2D"}]})", "touch.jsonc");
        Templates::add("test/HPGauge", R"({"components": [{"type": "CONHpGauge", "_myKind": "HPGauge"}]})",
                       "gauge.jsonc");
        Global::_prefabDic[ePrefabs::EntityTouchCol] = "test/EntityTouchCol";
        Global::_prefabDic[ePrefabs::HPGauge] = "test/HPGauge";
        for (const char* fx : kEffects) {
            std::string name = std::string("test/") + fx;
            Templates::add(name, fmt::format(R"({{"components": [{{"type": "CONEntity", "_myKind": "{}"}}]}})", fx),
                           name);
            Global::_prefabDic[parseEnumOrFail<ePrefabs>(fx, "test")] = name;
        }
        for (auto& [k, b] : _kinds) {
            std::string name = "test/" + b.IndexName;
            Templates::add(name, unitTemplate(b.IndexName, _components[k], moreComponents[k]), name);
            Global::_prefabDic[k] = name;
        }
    }

    // A body box and a melee box that is off until an attack switches it on, both of the box's default size.
    static std::string unitTemplate(const std::string& kindName, const std::string& component,
                                    const std::string& more) {
        return fmt::format(R"({{
            "components": [{{"type": "{}", "_myKind": "{}"}}{}{}],
            "children": [
                {{"name": "BeHitCollider", "components": [{{"type": "UCCollider2D"}}]}},
                {{"name": "AttackCollider", "active": false, "components": [{{"type": "UCCollider2D"}}]}}
            ]
        }})",
                           component, kindName, more.empty() ? "" : ", ", more);
    }

    void makePool() {
        Object& o = world.createObject("PoolManager", nullptr, false);
        MGPool& pool = o.addComponent<MGPool>();
        pool._poolEtcList = {"test/HPGauge"};
        pool._poolEtcCntList = {kPoolCount};
        for (const char* fx : kEffects) {
            pool._poolEffectList.push_back(std::string("test/") + fx);
            pool._poolEffectCntList.push_back(kPoolCount);
        }
        for (auto& [k, b] : _kinds) {
            pool._poolCharcterList.push_back("test/" + b.IndexName);
            pool._poolCharacterCntList.push_back(kPoolCount);
        }
        o.setActive(true);
    }

    TestTables _tables;
    std::map<ePrefabs, CharacterBasicDt> _kinds;
    std::map<ePrefabs, CharacterGrowthDt> _growth;
    std::map<ePrefabs, std::string> _components;
};

class UnitFixture : public ::testing::Test, public UnitWorld {};

} // namespace wg::test
