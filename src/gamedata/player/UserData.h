#pragma once
// The player's persisted state that every screen reads and writes directly: identity, currencies, buffs, the
// hero, tower, troop and castle records, the decks, buildings, wave progress, flags, advertisement counters and
// talents. Each field is saved under its own key, mostly at once by the code that changes it; `init` loads the
// state once per run, fills a new player's defaults and brings old saves up to date.
#include "foundation/Prefabs.h"
#include "gamedata/player/records/AutoBalanceData.h"
#include "gamedata/player/records/Bldg.h"
#include "gamedata/player/records/HeroData.h"
#include "gamedata/player/records/InterstitialData.h"
#include "gamedata/player/records/MinionData.h"
#include "gamedata/player/records/TowerData.h"
#include "gamedata/player/records/WaveData.h"
#include "gamedata/storage/OrderedMap.h"
#include "gamedata/tables/TableRow.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ChampWaveDt;

class UserData {
public:
    UserData() = delete;

    // Identity and flags.
    static inline std::string _ZrUId;
    static inline std::string _nickName;
    static inline std::int32_t _payCount = 0;
    static inline std::int32_t _bldgLocalPush = 0;
    static inline std::int32_t _hallLocalPush = 0;
    static inline std::int32_t _checkRateUs = 0;
    static inline std::int32_t _TownOpen = 0;
    static inline std::int32_t _BldgCnt = 0;
    static inline std::int32_t _towerTutorial = 0;
    static inline std::int32_t _TowerBuildCount = 0;
    static inline std::int32_t _FirstReward = 0;
    static inline std::string _LocalPushOldTime;
    static inline std::int32_t _LocalPushCheck = 0;
    static inline std::string _firstNoticeCheck;
    static inline std::int32_t _FirstReturn = 0;
    static inline std::int32_t _bChampModeOpen = 0;

    // Currencies; only the wallet changes them.
    static inline double _myRealGold = 0;
    static inline std::int32_t _myGold = 0; // integer gold of old saves; -1 once carried over
    static inline std::int32_t _myJewel = 0;
    static inline std::int32_t _myWood = 0;
    static inline double _myRealEnhanceStone = 0;
    static inline std::int32_t _myEnhanceStone = 0; // likewise

    // Buffs, settings and bought perks.
    static inline std::int32_t _speed2Cnt = 0;
    static inline std::int32_t _speed3Cnt = 0;
    static inline std::int32_t _autoManaCnt = 0;
    static inline std::int32_t _autoSkillCnt = 0;
    static inline std::int32_t _speedInfinite = 0;
    static inline std::int32_t _autoManaInfinite = 0;
    static inline std::int32_t _autoSkillOnOff = 0;
    static inline std::int32_t _autoBattleOnOff = 0;
    static inline std::int32_t _currentSpeedRateIdx = 0;
    static inline std::int32_t _buildInstantly = 0;
    static inline std::int32_t _workerSpeed = 0;
    static inline std::int32_t _set1BuyCheck = 0;
    static inline std::int32_t _set2BuyCheck = 0;
    static inline std::int32_t _set3BuyCheck = 0;

    // Advertisement counters. The three cycles count down per press and start over at 1, never reaching 0.
    static inline std::int32_t _keyAdsCnt = 0;
    static inline std::int32_t _energyAdsCnt = 0;
    static inline std::int32_t _AdsReturnCnt = 0;
    static inline std::int32_t _AdsItemCnt = 0;
    static inline std::int32_t _AdsGemCnt = 0;

    // Records and collections.
    static inline wg::OrderedMap<ePrefabs, HeroData> _myHeroData;
    static inline wg::OrderedMap<ePrefabs, HeroUIData> _myHeroUiData; // for the screens; not saved
    static inline std::vector<ePrefabs> _myHeroDeckList;
    static inline wg::OrderedMap<ePrefabs, TowerData> _myTowerData;
    static inline std::vector<ePrefabs> _myTowerDeckList;         // one kind per slot, None for an empty slot
    static inline wg::OrderedMap<std::int32_t, Bldg> _myBldgData; // by building number
    static inline WaveData _myWaveData;
    static inline AutoBalanceData _myAutoBalData;
    static inline GateData _myGateData;
    static inline std::int32_t _GateLevel = 0;
    static inline MinionData _BowManData;
    static inline MinionData _FootManData;
    static inline MinionData _BombManData;
    static inline MinionData _CatapultData;
    static inline InterstitialData _intstiData;

    // Talents; each talent's raise count is stored under its own name.
    static constexpr std::int32_t MAX_TAL_LV = 50;
    static inline std::int32_t _talLv = 0;
    static inline std::int32_t _talExp = 0;
    static inline std::int32_t _talPoint = 0;
    static inline std::int32_t _talResetCnt = 0;

    // Not saved: talent experience of the running match, and the champion battle picked.
    static inline std::int32_t _rewardExp = 0;
    static inline RowRef<ChampWaveDt> _selectChampData;

    // The troop kinds that have a record.
    static constexpr ePrefabs kFootman = ePrefabs::MinionHumanSword;
    static constexpr ePrefabs kBowman = ePrefabs::MinionHumanBow;
    static constexpr ePrefabs kBomber = ePrefabs::MinionHumanBomb;
    static constexpr ePrefabs kCatapult = ePrefabs::MinionCatapult;

    static void init();
    // Writes the main keys again and syncs the store to disk: on pause, focus loss and quit.
    static void SaveAllData();

    static void SetBldg(const Bldg& b);
    // The first building whose row has that name; null when none has.
    static Bldg* GetBldg(std::string_view indexName);

    static void UpdateSpeed2(std::int32_t cnt);
    static void UpdateSpeed3(std::int32_t cnt);
    static void UpdateMana(std::int32_t cnt);
    static void SetAutoSkill(std::int32_t cnt);
    static void BuySpeed();
    static void BuyAutoMana();
    static void SetBldgCompleteCnt(std::int32_t cnt);
    // The daily reset of what advertisements may still pay.
    static void ResetAdCnt();

    // Troop records by kind (the four troop kinds; any other kind has none).
    static void SetMinionLevel(std::int32_t kind, std::int32_t level);
    // The level as stored, never 0; it is written into the record in memory as well.
    static std::int32_t GetMinionLevel(std::int32_t kind);
    static MinionData* GetMinionData(std::int32_t kind);
    static void SetMinionData(std::int32_t kind);

    static void UpdateTalExp(std::int32_t addExp);

    // Average enhancement levels, each a whole-number division.
    static float GetMinionEnhanceAvgLv();
    static float GetTowerEnhanceAvgLv();
    static float GetHeroEnhanceAvgLv();

    static std::int32_t GetTalentsUpgrade(const std::string& indexName);
    static void SetTalentsUpgrade(const std::string& indexName);
    static void SetTalentsReset(const std::string& indexName);

    // The key of each shop good's daily advertisement count.
    static std::string adCountKey(std::int32_t shopIndex);

private:
    static void loadFlags();
    static void loadBuffs();
    static void loadCurrencies();
    static void loadBuildings();
    static void migrateBuildings();
    static void loadHeroesAndTowers();
    static void loadProgress();
    static void loadTroops();
    static void loadLateFlags();
};
