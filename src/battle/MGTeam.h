#pragma once
// The registry of the units on the battlefield. It is the one way in: it takes a unit of a kind from the pool at
// its side's spawn line, numbers it and lists it under its side; a unit leaves the list when it is parked. It
// also keeps the enemies that are attacking the player's castle, answers the units' target searches, kills a
// whole side when a match is decided, and re-applies skins, items and talents to the player's side after the
// lobby changed them. The lists only refer to units: the pool owns them.
#include "foundation/GameEnums.h"
#include "foundation/Prefabs.h"
#include "gamedata/tables/UnitRecords.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CONCharacter;
class CONEntity;

class MGTeam final : public wg::Tracked {
public:
    using EntityList = std::vector<wg::Weak<CONEntity>>;

    // Heroes and the footman appear this far in front of the player's spawn line, then by kind.
    static constexpr float kHeroLineOffset = 10;
    static constexpr float kPaladinOffset = 1.3f;
    static constexpr float kHunterOffset = -1;
    static constexpr float kFootmanOffset = 2.5f;
    static constexpr float kMonsterSpawnX = 13;
    static constexpr float kGroundLift = 2.5f; // above the layer row's height
    static constexpr float kFlyLift = 5;

    MGTeam();

    // A new unit of the kind for the side, placed, numbered and listed; null when the kind is not a character.
    CONCharacter* createTeamCharacter(ePrefabs kind, eTeam team);
    // Where a new unit of the kind stands before its creator moves it.
    static float spawnX(ePrefabs kind, eTeam team);
    // Where a hero waits in the lobby: no one stands behind the hero line, where the castle gate is; a match
    // still starts each hero from his spawn place.
    static float lobbyX(ePrefabs kind);

    void addTeam(CONEntity& unit, eTeam team);
    // Sets the unit's sides to None and takes it out of the side's list and the castle attackers.
    void removeTeam(CONEntity& unit, eTeam team);

    // Each enemy at most once (by entity number).
    void addBaseAttacker(CONEntity& unit);
    void removeBaseAttackers();
    bool isBaseAttackers() const;
    int baseAttackCount() const;

    // The frontmost living enemy of side `opp` within `range` (horizontal, strict) of `pos`; castle attackers
    // first when searching Team2. Troops, towers and heroes are never found; a "Melee" searcher never finds a
    // flyer of Team2.
    CONEntity* findSingleTargetNear(eTeam opp, float range, wg::Vec3 pos, std::string_view attackType);
    // Up to `count` distinct living units of side `opp` within range, at random; all of them when fewer.
    void findMultiRndTarget(eTeam opp, float range, wg::Vec3 pos, int count, EntityList& out);
    static bool bSkipByUnitType(std::string_view attackType, const CONEntity& unit);

    // Every unit of the side drops to 0 HP; its own state machine then dies.
    void killDefeatedTeam(eTeam team);
    // Parks every monster, champion, troop and tower of the side; heroes stay.
    void removeMinions(eTeam team);

    // Re-apply the lobby's changes to the player's side.
    void InitMySkinData();
    void InitMyTeamItemData();
    void InitMyTeamTalentsData();

    const EntityList& teamList(eTeam team) const;
    // The skin name of an entry of the equipped-skin list (0 castle, 1 bowman, 2 footman, 3 bomber, 4 catapult);
    // the empty text when the entry or its row is missing.
    static std::string equippedSkinName(std::size_t entry);
    const EntityList& baseAttackers() const { return _baseAttackers; }

    std::array<EntityList, 2> _charListTeamArray;
    EntityList _baseAttackers;
    // The ids of the base attackers, sorted: every monster at the wall asks each frame whether it is listed, which
    // a walk of the list would make grow with the square of the crowd.
    std::vector<std::int32_t> _baseAttackerIds;
    LayerDt _rndLayerData;
    int layerMaxCount = 0;
    wg::Weak<CONEntity> _createdEn;

private:
    EntityList _removeList, _tempList;
    std::vector<int> _tempIntList;
};
