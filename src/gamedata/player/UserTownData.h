#pragma once
// The town's side of the player state: the level of every building and town upgrade row by its name, when the
// player last left (for the away reward), the workers' fixed places, and the bonuses that buildings give to
// troops, heroes and the mana gauge.
#include "engine/core/Math.h"
#include "foundation/GameEnums.h"
#include "gamedata/storage/OrderedMap.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class UserTownData {
public:
    UserTownData() = delete;

    static constexpr std::size_t kWorkersPerHut = 5;
    using WorkerPlaces = std::array<wg::Vec3, kWorkersPerHut>;

    static inline wg::OrderedMap<std::string, std::int32_t> _upgradeData; // row IndexName -> level
    static inline std::int32_t _outUnixTime = 0; // seconds since 1970 when the player last left
    static inline std::int32_t _uiActive = 0;
    static inline WorkerPlaces _workerList1{};
    static inline WorkerPlaces _workerList2{};
    static inline WorkerPlaces _workerList3{};

    static void Init();
    static void SetOutTime(std::int32_t outTime);
    // A name never stored is stored at level 0 on the way.
    static std::int32_t GetUpgradeCnt(const std::string& name);
    // Stores the level and tells whatever shows it.
    static void SetUpgradeCnt(const std::string& name, std::int32_t cnt);
    static void SetHeroAttackMaxCnt(const std::string& name, std::int32_t cnt);

    // The level and the per-level value of the building that strengthens a unit kind's attack; 0 for others.
    static std::int32_t GetBaseAttackCnt(std::int32_t kind);
    static float GetBaseAttackValue(std::int32_t kind);
    // Where worker idx of a hut stands; the origin for any other name.
    static wg::Vec3 GetWorkerPos(std::string_view hutName, std::int32_t idx);

    static std::int32_t GetManaSpeedUpgradeCnt();
    static std::int32_t GetManaHaveUpgradeCnt();
    static std::int32_t GetManaMaxUpgradeCnt();
    static std::int32_t GetWorkerUpgradeCnt(eWorkerType type);
    static std::int32_t GetRetunStonePlusUpgradeCnt();
    // Whether a troop kind may fight: bowmen always, the others once their barrack is built.
    static bool GetBarrackUnitCheck(std::int32_t kind);
    // The barrack that opens a troop kind; empty for the bowmen, who need none, and for other kinds.
    static std::string_view barrackOf(std::int32_t kind);

    // The building whose level raises a unit kind's attack; empty for kinds without one.
    static std::string_view baseAttackBuilding(std::int32_t kind);
};
