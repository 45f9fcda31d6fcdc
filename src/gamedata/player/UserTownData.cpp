/*
 * Keeps the level of each town row in `_upgradeData` and derives from it the troop attack bonuses,
 * the unlocked troops and the mana and worker levels. Init loads the saved levels and has to run
 * before the queries. Reads go through GetUpgradeCnt, which adds missing names and lowers forge
 * levels above the limit, so even a plain query can write to the store. Writes go through
 * SetUpgradeCnt, which saves the whole dictionary first and then sends the notices that the name
 * calls for. Unit kinds are turned into building names by two separate lookups, one for attack and
 * one for unlocking.
 */
#include "gamedata/player/UserTownData.h"

#include "engine/core/Check.h"
#include "foundation/Environments.h"
#include "foundation/Global.h"
#include "foundation/Prefabs.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/PlayerStateNotices.h"
#include "gamedata/tables/DBLoader.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using P = PlayerPrefEx;

// Levels above these were possible in older versions of the game.
constexpr std::int32_t kHighestLabReturnLevel = 10;
constexpr std::int32_t kHighestForgeLevel = 10;

struct AttackBuilding {
    ePrefabs kind;
    std::string_view building;
};

// The first four pairs must agree with barrackChanged, which announces a level-up for the same
// kind when that building changes. A kind missing here has attack level 0 and value 0.
constexpr AttackBuilding kAttackBuildings[] = {
    {ePrefabs::MinionHumanSword, "bldg_barrack_05"},
    {ePrefabs::MinionHumanBow, "bldg_barrack_04"},
    {ePrefabs::MinionHumanBomb, "bldg_barrack_06"},
    {ePrefabs::MinionCatapult, "bldg_barrack_07"},
    {ePrefabs::Paladin, "bldg_forge_01"},
    {ePrefabs::Warrior, "bldg_forge_02"},
    {ePrefabs::Monk, "bldg_forge_05"},
    {ePrefabs::Archer, "bldg_forge_04"},
    {ePrefabs::Hunter, "bldg_forge_03"},
    {ePrefabs::FrostMage, "bldg_forge_06"},
};

// The position in the array is the worker's index, as GetWorkerPos reads it, so reordering the
// entries moves workers.
constexpr UserTownData::WorkerPlaces kHut1Places = {{{-36.95f, 7.26f, -2.5f},
                                                     {-41.7f, 5.83f, 2.5f},
                                                     {-39.65f, 6.13f, -2.5f},
                                                     {-39.84f, 5.29f, 2.5f},
                                                     {-38.17f, 5.68f, -2.5f}}};
constexpr UserTownData::WorkerPlaces kHut2Places = {{{-40.94f, 4.43f, -2.5f},
                                                     {-41.87f, 3.8f, 2.5f},
                                                     {-39.94f, 3.62f, -2.5f},
                                                     {-40.25f, 2.37f, 2.5f},
                                                     {-38.88f, 2.99f, -2.5f}}};
constexpr UserTownData::WorkerPlaces kHut3Places = {{{-38.83f, 0.92f, 2.5f},
                                                     {-40.8f, 0.49f, -2.5f},
                                                     {-38.33f, -1.27f, -2.5f},
                                                     {-37.41f, -0.55f, 2.5f},
                                                     {-40.28f, -1.66f, -2.5f}}};

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The barracks 01 to 03 unlock troop kinds; 04 to 07 raise one kind's attack.
void barrackChanged(std::string_view name) {
    if (name == "bldg_barrack_01" || name == "bldg_barrack_02" || name == "bldg_barrack_03") {
        PlayerStateNotices::troopsUnlocked();
    } else if (name == "bldg_barrack_04") {
        PlayerStateNotices::troopLevelledUp(enumValue(ePrefabs::MinionHumanBow));
    } else if (name == "bldg_barrack_05") {
        PlayerStateNotices::troopLevelledUp(enumValue(ePrefabs::MinionHumanSword));
        // Only the swordsmen get this second notice, on top of the level-up.
        PlayerStateNotices::footmanSkinChanged();
    } else if (name == "bldg_barrack_06") {
        PlayerStateNotices::troopLevelledUp(enumValue(ePrefabs::MinionHumanBomb));
    } else if (name == "bldg_barrack_07") {
        PlayerStateNotices::troopLevelledUp(enumValue(ePrefabs::MinionCatapult));
    }
    // Sent for each barrack name that gets here, including one that no branch above matches.
    PlayerStateNotices::troopRowsChanged();
}

} // namespace

// The levels are loaded before the clamp and before UpdateMaxWp, the same call that a change of
// "bldg_manatree_03" triggers, so it runs on the loaded state.
void UserTownData::Init() {
    _uiActive = P::getInt("_uiActive");
    _upgradeData = P::getDic<std::string, std::int32_t>("_upgradeData");
    // A stored 12 is lowered to 10 and saved at once. On a new save the read itself stores the row
    // at 0.
    if (GetUpgradeCnt("bldg_lab_01") > kHighestLabReturnLevel) SetUpgradeCnt("bldg_lab_01", kHighestLabReturnLevel);
    _workerList1 = kHut1Places;
    _workerList2 = kHut2Places;
    _workerList3 = kHut3Places;
    _outUnixTime = P::getInt("_outUnixTime");
    Environments::UpdateMaxWp();
}

void UserTownData::SetOutTime(std::int32_t outTime) {
    _outUnixTime = outTime;
    P::setInt("_outUnixTime", _outUnixTime);
}

// Returns the level after any clamp. The first read of a name costs a save of the whole
// dictionary; later reads of an unclamped level cost only the lookup.
std::int32_t UserTownData::GetUpgradeCnt(const std::string& name) {
    const std::int32_t* level = _upgradeData.find(name);
    if (level == nullptr) {
        // A name read for the first time is stored at 0 without the change notices: nothing was bought, and a
        // notice here would reload the troops or refresh screens in the middle of their own reads (a barrack read
        // while the troops load put a second footman on guard).
        _upgradeData.set(name, 0);
        P::setDic("_upgradeData", _upgradeData);
        return 0;
    }
    // The limit is applied on reading, so an old forge level is corrected the first time something
    // asks for it. SetUpgradeCnt has no notice for forge names, so this stays silent.
    if (contains(name, "bldg_forge_") && *level > kHighestForgeLevel) SetUpgradeCnt(name, kHighestForgeLevel);
    // Looked up again because the clamp may have changed the value: a stored 12 comes back as 10.
    return _upgradeData.at(name);
}

// Stores cnt as given, without a range check. The level is set and saved before the notices, so a
// listener that calls GetUpgradeCnt in response sees the new level.
void UserTownData::SetUpgradeCnt(const std::string& name, std::int32_t cnt) {
    _upgradeData.set(name, cnt);
    P::setDic("_upgradeData", _upgradeData);
    if (contains(name, "bldg_workerhut")) PlayerStateNotices::workerHutsChanged();
    if (name == "bldg_manatree_03") {
        Environments::UpdateMaxWp();
        return;
    }
    if (name == "bldg_lab_05") {
        PlayerStateNotices::castlePriceChanged();
        return;
    }
    // The barrack notices are sent only while the castle side exists; without it the level is
    // still stored, but no troop notice goes out.
    if (contains(name, "bldg_barrack_0") && PlayerStateNotices::castleSideExists()) barrackChanged(name);
}

// The card notice comes last, after the new level is stored, and is sent for whatever name is
// passed.
void UserTownData::SetHeroAttackMaxCnt(const std::string& name, std::int32_t cnt) {
    SetUpgradeCnt(name, cnt);
    PlayerStateNotices::heroCardsChanged();
}

std::string_view UserTownData::baseAttackBuilding(std::int32_t kind) {
    for (const AttackBuilding& entry : kAttackBuildings)
        if (enumValue(entry.kind) == kind) return entry.building;
    return {};
}

// Kinds without a building return 0 before GetUpgradeCnt, which would otherwise store an empty
// name.
std::int32_t UserTownData::GetBaseAttackCnt(std::int32_t kind) {
    std::string_view building = baseAttackBuilding(kind);
    return building.empty() ? 0 : GetUpgradeCnt(std::string(building));
}

// Gives the row's UpgradeVal alone, without the level, which GetBaseAttackCnt supplies. A kind
// without a building gives 0, but a listed building without a data row is reported as a failure
// rather than read as no bonus.
float UserTownData::GetBaseAttackValue(std::int32_t kind) {
    std::string_view building = baseAttackBuilding(kind);
    if (building.empty()) return 0;
    RowRef<BldgDt> row = DBLoader::GetBldgData(building);
    if (!row) wg::fail(fmt::format("BldgDt: no row \"{}\", whose bonus a unit reads", building));
    return row->UpgradeVal;
}

wg::Vec3 UserTownData::GetWorkerPos(std::string_view hutName, std::int32_t idx) {
    const WorkerPlaces* places = hutName == "bldg_workerhut_01"   ? &_workerList1
                                 : hutName == "bldg_workerhut_02" ? &_workerList2
                                 : hutName == "bldg_workerhut_03" ? &_workerList3
                                                                  : nullptr;
    // Valid indexes are 0 to 4. The sign is tested before the cast, since a negative index would
    // turn into a huge unsigned one.
    if (places == nullptr || idx < 0 || static_cast<std::size_t>(idx) >= places->size()) return {};
    return (*places)[static_cast<std::size_t>(idx)];
}

std::int32_t UserTownData::GetManaSpeedUpgradeCnt() { return GetUpgradeCnt("bldg_manatree_01"); }

std::int32_t UserTownData::GetManaHaveUpgradeCnt() { return GetUpgradeCnt("bldg_manatree_02"); }

std::int32_t UserTownData::GetManaMaxUpgradeCnt() { return GetUpgradeCnt("bldg_manatree_03"); }

std::int32_t UserTownData::GetWorkerUpgradeCnt(eWorkerType type) {
    std::string hut = GlobalEnum::ReplaceWorkerString(type);
    // A type without a hut has no level; asking for it must not store an empty name.
    return hut.empty() ? 0 : GetUpgradeCnt(hut);
}

std::int32_t UserTownData::GetRetunStonePlusUpgradeCnt() { return GetUpgradeCnt("bldg_lab_01"); }

// These are the unlocking barracks, not the attack ones: the swordsmen open with barrack 01 but
// gain attack from barrack 05.
std::string_view UserTownData::barrackOf(std::int32_t kind) {
    switch (static_cast<ePrefabs>(kind)) {
    case ePrefabs::MinionHumanSword:
        return "bldg_barrack_01";
    case ePrefabs::MinionHumanBomb:
        return "bldg_barrack_02";
    case ePrefabs::MinionCatapult:
        return "bldg_barrack_03";
    default:
        return {};
    }
}

// The bowmen are answered first because barrackOf gives them an empty name, which the last line
// reads as locked. Level 1 is enough to unlock the others.
bool UserTownData::GetBarrackUnitCheck(std::int32_t kind) {
    if (static_cast<ePrefabs>(kind) == ePrefabs::MinionHumanBow) return true;
    std::string_view barrack = barrackOf(kind);
    return !barrack.empty() && GetUpgradeCnt(std::string(barrack)) > 0;
}
