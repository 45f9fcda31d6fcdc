#pragma once
// The player's items: owned equipment, jewels and boxes, what is equipped, keys and their refill, storage sizes,
// the marks for new items, and the account-wide bonuses that the last stat computation left.
#include "gamedata/player/records/Item.h"
#include "gamedata/player/records/sItemBaseData.h"
#include "gamedata/storage/OrderedMap.h"

#include <cstdint>
#include <vector>

class UserItemData {
public:
    UserItemData() = delete;

    static inline std::vector<Item> _myItemList;
    static inline std::vector<Item> _myGemList;
    static inline std::vector<Item> _myItemBoxList;
    static inline wg::OrderedMap<std::int32_t, Item> _itemEqList;    // equipped items by equipment slot
    static inline wg::OrderedMap<std::int32_t, Item> _gemList;       // equipped jewels by jewel slot
    static inline wg::OrderedMap<std::int32_t, Item> _equipmentList; // the equipment screen's working set; not saved

    static inline std::int32_t _keyFirstCheck = 0; // 1 once the starting keys were given
    static inline std::int32_t _keyCnt = 0;
    static inline std::int32_t _keyEndTime = 0; // seconds since 1970 when the next key refills
    static inline std::int32_t _keyDisableTime = 0;
    static inline std::int32_t _itemStorageCnt = 0; // pages
    static inline std::int32_t _gemStorageCnt = 0;
    static inline std::int32_t _boxStorageUpCnt = 0;
    static inline std::int32_t _keyMaxUpgradeCnt = 0;
    static inline std::int32_t _tutorialStep = 0;
    static inline std::int32_t _newItem = 0;
    static inline std::int32_t _newGem = 0;
    static inline std::int32_t _newBox = 0;
    static inline std::int32_t _gemMaxTier = 0;    // the highest jewel tier ever owned
    static inline std::int32_t _boxStorageCnt = 0; // before upgrades, from the data; not saved

    static constexpr std::int32_t GEM_MAX_TIER = 13;
    static constexpr std::int32_t kStartingKeys = 5;

    static inline sItemBaseData _itemBaseData;    // rewritten by every stat computation
    static inline std::vector<Item> _waveGetItem; // won in the running wave

    static void Init();
    static void SaveData();
    static std::int32_t GetKeyMaxCnt();
    // Owned jewels of that item number.
    static std::int32_t GetMyItemCnt(std::int32_t itemNo);
    // The first iCnt owned jewels of the number, fewer when fewer exist; not saved here.
    static void RemoveGem(std::int32_t iNo, std::int32_t iCnt);
    static void MaxGemCheck();
};
