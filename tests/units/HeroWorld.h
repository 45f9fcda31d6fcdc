#pragma once
// The kinds world with the heroes' manager beside the team and stage managers, the player's castle built, and a
// way to field a hero from a template of the test's own: the classes that no shipped hero carries are tried on a
// shipped kind's rows and rig.
#include "units/KindsWorld.h"

#include "battle/MGHero.h"
#include "units/heroes/CONHero.h"
#include "units/skills/CONSkill.h"

namespace wg::test {

class HeroWorld : public KindsWorld {
public:
    static constexpr float kSturdy = 1e6f;

    HeroWorld() {
        GameSceneClass::_gMGGame->_gHeroManager = std::make_unique<MGHero>();
        castle = &buildCastle();
        frames(1);
        castle->_myCurHP = kSturdy;
    }

    // The pool of `kind` hands out a unit of this template from now on.
    void useTemplate(ePrefabs kind, const std::string& name, const std::string& json) {
        Templates::add(name, json, name + ".jsonc");
        auto& list = pool()._poolListDic[kind];
        list.clear();
        Object& made = Templates::instantiate(name);
        made.setActive(false);
        list.emplace_back(made.getComponent<CONEntity>());
    }

    CONHero& field(ePrefabs kind) {
        auto* hero = dynamic_cast<CONHero*>(&spawn(kind, eTeam::Team1));
        if (!hero) fail(std::string(enumName(kind)) + " is no hero");
        heroes().addHeroDicList(kind, *hero);
        makeSturdy(*hero);
        hero->setStatus(eCharacterStatus::Idle); // as the wave's start lets the heroes out
        return *hero;
    }

    // An enemy that stands where it is put and does not fall.
    CONCharacter& dummy(float x, ePrefabs kind = ePrefabs::Golem) {
        CONCharacter& enemy = spawn(kind, eTeam::Team2);
        enemy.setPosition({x, enemy.position().y, enemy.position().z});
        makeSturdy(enemy);
        return enemy;
    }

    // A unit's first frame fills its HP from its rows, so the sturdy HP is set after it: set before, it would be
    // overwritten, and a check for "hurt" against kSturdy would pass untouched.
    void makeSturdy(CONCharacter& unit) {
        frames(1);
        unit._myCurHP = kSturdy;
    }

    MGHero& heroes() { return *GameSceneClass::_gMGGame->_gHeroManager; }

    CONBoss* castle = nullptr;
};

} // namespace wg::test
