/*
 * Loads the player's items, jewels, boxes and keys from the key-value store into static fields and
 * writes them back. Init needs the data tables, since the box capacity comes from them. The
 * counting and removing methods work on the lists in memory, so a caller that changes those must
 * follow with SaveData.
 */
#include "gamedata/player/UserItemData.h"

#include "engine/core/Check.h"
#include "engine/core/Numbers.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/tables/DBLoader.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using P = PlayerPrefEx;

// A jewel number without a table row goes to wg::fail, so the row is never read as null.
std::int32_t tierOf(const Item& jewel) {
    RowRef<GemDt> row = DBLoader::GetGemData(jewel._iNo);
    if (!row) wg::fail(fmt::format("GemDt: no row with Index {}, a jewel that the player has", jewel._iNo));
    return row->Tier;
}

// Storage has at least one page: a stored 0 becomes 1 and is written back at once.
void readPages(const char* key, std::int32_t& field) {
    field = P::getInt(key);
    if (field != 0) return;
    field = 1;
    P::setInt(key, field);
}

} // namespace

void UserItemData::Init() {
    _boxStorageCnt = DBLoader::etcValues().BoxStorageCnt;
    _itemEqList = P::getDic<std::int32_t, Item>("_itemEqList");
    _gemList = P::getDic<std::int32_t, Item>("_gemList");
    _tutorialStep = P::getInt("_tutorialStep");
    _keyMaxUpgradeCnt = P::getInt("_keyMaxUpgradeCnt");
    _boxStorageUpCnt = P::getInt("_boxStorageUpCnt");
    _newItem = P::getInt("_newItem");
    _newGem = P::getInt("_newGem");
    _newBox = P::getInt("_newBox");
    _gemMaxTier = P::getInt("_gemMaxTier");
    _keyFirstCheck = P::getInt("_keyFirstCheck");
    _keyCnt = P::getInt("_keyCnt");
    _keyEndTime = P::getInt("_keyEndTime");
    _keyDisableTime = P::getInt("_keyDisableTime");
    readPages("_itemStorageCnt", _itemStorageCnt);
    readPages("_gemStorageCnt", _gemStorageCnt);
    // The flag is written after the keys, so a run that stops between the two writes grants them
    // again instead of losing them.
    if (_keyFirstCheck == 0) {
        _keyCnt = kStartingKeys;
        P::setInt("_keyCnt", _keyCnt);
        _keyFirstCheck = 1;
        P::setInt("_keyFirstCheck", _keyFirstCheck);
    }
    _myItemList = P::getList<Item>("_myItemList");
    _myGemList = P::getList<Item>("_myGemList");
    _myItemBoxList = P::getList<Item>("_myItemBoxList");
}

// _gemMaxTier is not among these keys; MaxGemCheck writes it itself.
void UserItemData::SaveData() {
    P::setInt("_keyFirstCheck", _keyFirstCheck);
    P::setInt("_keyCnt", _keyCnt);
    P::setInt("_keyEndTime", _keyEndTime);
    P::setInt("_keyDisableTime", _keyDisableTime);
    P::setInt("_gemStorageCnt", _gemStorageCnt);
    P::setInt("_itemStorageCnt", _itemStorageCnt);
    P::setInt("_keyMaxUpgradeCnt", _keyMaxUpgradeCnt);
    P::setInt("_tutorialStep", _tutorialStep);
    P::setInt("_boxStorageUpCnt", _boxStorageUpCnt);
    P::setInt("_newItem", _newItem);
    P::setInt("_newGem", _newGem);
    P::setInt("_newBox", _newBox);
    P::setList("_myItemBoxList", _myItemBoxList);
    P::setList("_myItemList", _myItemList);
    P::setList("_myGemList", _myGemList);
    P::setDic("_itemEqList", _itemEqList);
    P::setDic("_gemList", _gemList);
}

// Base 5 with 3 upgrades of 2 keys each gives 11; saturating arithmetic keeps huge values from
// wrapping negative.
std::int32_t UserItemData::GetKeyMaxCnt() {
    const EtcValuesDt& values = DBLoader::etcValues();
    return wg::saturatingAdd(values.KeyBasicCnt, wg::saturatingMul(_keyMaxUpgradeCnt, values.KeyUpMaxCnt));
}

// Looks through the unequipped list only; jewels in _gemList are not counted.
std::int32_t UserItemData::GetMyItemCnt(std::int32_t itemNo) {
    return static_cast<std::int32_t>(
        std::count_if(_myGemList.begin(), _myGemList.end(), [itemNo](const Item& gem) { return gem._iNo == itemNo; }));
}

void UserItemData::RemoveGem(std::int32_t iNo, std::int32_t iCnt) {
    for (auto it = _myGemList.begin(); it != _myGemList.end() && iCnt > 0;) {
        if (it->_iNo == iNo) {
            // erase returns the element after the removed one, so the iterator must not advance
            // here as well.
            it = _myGemList.erase(it);
            --iCnt;
        } else {
            ++it;
        }
    }
}

// The search starts from the stored maximum, so selling or merging jewels never lowers it.
void UserItemData::MaxGemCheck() {
    for (const auto& [slot, jewel] : _gemList) _gemMaxTier = std::max(_gemMaxTier, tierOf(jewel));
    for (const Item& jewel : _myGemList) _gemMaxTier = std::max(_gemMaxTier, tierOf(jewel));
    P::setInt("_gemMaxTier", _gemMaxTier);
}
