#include "balance/PaidBattle.h"

#include "balance/DamageMeter.h"
#include "bench/HeadlessGame.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "collection/UpgradeCosts.h"
#include "foundation/EnumNames.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/tables/DBLoader.h"
#include "units/castle/CONBoss.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace balance {

namespace {

constexpr std::size_t kTowerSlots = 6;
constexpr std::size_t kMeasuredSlot = 0; // every tower fights from the same slot
constexpr std::int32_t kStartLevel = 1;  // a troop's level in a new game
constexpr std::int32_t kBarrackBuilt = 1;
// The town's opening as the lobby stores it once its tutorial is over: a player past it, whose lobby shows no
// tutorial that would cover the battle button at the waves measured.
constexpr std::int32_t kTownOpened = 2;
// A gate reinforced far past any real save, so that a crowd at the wall cannot end the match within a frame; the
// gate deals no damage of its own.
constexpr std::int32_t kGateEnhance = 100000;
constexpr long kFramesAllowed = 4; // frames of a span at the slowest play speed, and more
constexpr std::array kTroops = {ePrefabs::MinionHumanBow, ePrefabs::MinionHumanSword, ePrefabs::MinionHumanBomb,
                                ePrefabs::MinionCatapult};

// Back to the lobby by the player's own way out of a match or its result; the lobby it builds reads the records
// anew.
constexpr const char* kToLobby = "home 60\n"
                                 "wait 1\n";
constexpr const char* kStartMatch = "tap Battle\n";
constexpr const char* kMatchShown = "until UIRootGame 10\n";

std::optional<Group> groupOf(const CharacterBasicDt& row) {
    if (row.Type == "Hero") return Group::Heroes;
    if (row.Type == "Minion") return Group::Troops;
    if (std::string_view(row.Type).starts_with("Tower")) return Group::Towers;
    return std::nullopt;
}

MGStage* stage() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gStageManager.get() : nullptr;
}

MGTeam* teams() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gTeamManager.get() : nullptr;
}

void holdHero(ePrefabs kind, std::int32_t level) {
    // The paladin joins any player past wave 0 who lacks him: owned, he stays out of a deck that does not name him.
    for (ePrefabs hero : {ePrefabs::Paladin, kind}) {
        if (hero == ePrefabs::None) continue;
        HeroData* record = UserData::_myHeroData.find(hero);
        HeroData fresh(hero);
        if (!record) record = &UserData::_myHeroData[hero];
        if (hero == kind || !record->_bOwned) *record = fresh;
        record->_bOwned = true;
    }
    UserData::_myHeroDeckList.clear();
    if (HeroData* record = UserData::_myHeroData.find(kind)) {
        record->_myLv = level;
        UserData::_myHeroDeckList.push_back(kind);
    }
}

void holdTower(ePrefabs kind, std::int32_t level, bool isTower) {
    for (auto& entry : UserData::_myTowerData) entry.second._myDeckNum = 0;
    UserData::_myTowerDeckList.assign(kTowerSlots, ePrefabs::None);
    if (!isTower) return;
    TowerData record(kind);
    record._bOwned = true;
    record._myLv = level;
    record._myDeckNum = static_cast<std::int32_t>(kMeasuredSlot) + 1;
    UserData::_myTowerData[kind] = record;
    UserData::_myTowerDeckList[kMeasuredSlot] = kind;
}

void holdTroops(ePrefabs kind, std::int32_t level) {
    // No enhancement: the records keep a new player's, as nothing here buys any.
    for (ePrefabs troop : kTroops) {
        UserData::SetMinionLevel(enumValue(troop), troop == kind ? level : kStartLevel);
        if (std::string_view barrack = UserTownData::barrackOf(enumValue(troop)); !barrack.empty())
            UserTownData::SetUpgradeCnt(std::string(barrack), troop == kind ? kBarrackBuilt : 0);
    }
}

void holdOnly(ePrefabs kind, std::int32_t level, const WaveData& wave) {
    std::optional<Group> group;
    for (const Buyable& buyable : buyableKinds())
        if (buyable.kind == kind) group = buyable.group;
    holdHero(group == Group::Heroes ? kind : ePrefabs::None, level);
    holdTower(kind, level, group == Group::Towers);
    holdTroops(group == Group::Troops ? kind : ePrefabs::None, level);
    UserData::_myWaveData = wave;
    UserData::_myGateData.enhanceLv = kGateEnhance;
    PlayerPrefEx::setClass("_myGateData", UserData::_myGateData);
    UserData::_TownOpen = kTownOpened;
    PlayerPrefEx::setInt("_TownOpen", UserData::_TownOpen);
    // Skills count: the automatic switch releases them as the WP gauge fills.
    UserData::_autoSkillOnOff = 1;
    UserData::SaveAllData();
}

void mendCastle() {
    if (MGStage* side = stage())
        if (auto* castle = dynamic_cast<CONBoss*>(side->getBaseEntity(eTeam::Team1))) castle->restoreMyHp();
}

bool decided() {
    MGStage* side = stage();
    return !side || side->_bDefeatCheckDone;
}

} // namespace

const char* groupName(Group group) {
    switch (group) {
    case Group::Heroes:
        return "hero";
    case Group::Troops:
        return "troop";
    case Group::Towers:
        return "tower";
    }
    return "";
}

std::vector<Buyable> buyableKinds() {
    std::vector<Buyable> kinds;
    for (Group wanted : {Group::Heroes, Group::Troops, Group::Towers})
        for (const CharacterBasicDt& row : DBLoader::characterBasicDts()) {
            auto kind = static_cast<ePrefabs>(row.Index);
            if (groupOf(row) == wanted && costRowOf(kind)) kinds.push_back({kind, row.RowKey, wanted});
        }
    return kinds;
}

std::int32_t levelsCost(ePrefabs kind, std::int32_t from, std::int32_t to) {
    std::optional<int> row = costRowOf(kind);
    if (!row || to <= from) return 0;
    return bulkLevelCost(*row, from, to - from);
}

Measured measure(bench::HeadlessGame& game, ePrefabs kind, std::int32_t level, const Fight& fight) {
    // A match moves the record's cursor through the group sizes: every fight starts from the record as the first
    // found it, so that each meets the same groups.
    static const WaveData kFirstRecord = UserData::_myWaveData;
    WaveData wave = kFirstRecord;
    wave.idx = fight.wave;
    // A player at that wave has reached it, which opens the automatic switches of the battle screen.
    wave._myBestWaveIdx = std::max(wave._myBestWaveIdx, fight.wave);
    // The castle side is built with the lobby: a first match shows the lobby again, built from the new records.
    holdOnly(kind, level, wave);
    game.play(std::string(kStartMatch) + kMatchShown);
    game.play(kToLobby);

    // The same wave record and the same chance for every fight.
    UserData::_myWaveData = wave;
    wg::Random::seed(fight.seed);
    const double start = wg::Time::time();
    game.play(kStartMatch);
    DamageMeter meter;
    Measured measured;
    // A match whose time stood still (a popup that pauses it) would never end the span.
    const auto frameLimit = static_cast<long>(fight.seconds / wg::App::kStepSeconds) * kFramesAllowed;
    for (long frames = 0; wg::Time::time() - start < fight.seconds; ++frames) {
        if (frames > frameLimit) throw std::runtime_error("the match's time stood still");
        game.frame();
        mendCastle();
        MGTeam* field = teams();
        if (!field) throw std::runtime_error("no battlefield in a running match");
        meter.observe(*field);
        if (decided()) {
            measured.decided = true;
            break;
        }
    }
    measured.damage = meter.dealt();
    measured.fallen = meter.fallen();
    measured.shown = meter.shown();
    measured.brought = meter.brought();
    measured.seconds = wg::Time::time() - start;
    game.play(kToLobby);
    return measured;
}

Measured measureSeeds(bench::HeadlessGame& game, ePrefabs kind, std::int32_t level, const Fight& fight, int seeds) {
    Measured sum;
    for (int i = 0; i < seeds; ++i) {
        Fight one = fight;
        one.seed = fight.seed + static_cast<std::uint64_t>(i);
        Measured m = measure(game, kind, level, one);
        sum.damage += m.damage;
        sum.seconds += m.seconds;
        sum.fallen += m.fallen;
        sum.shown += m.shown;
        sum.brought += m.brought;
        sum.decided = sum.decided || m.decided;
    }
    return sum;
}

} // namespace balance
