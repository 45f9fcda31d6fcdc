/*
 * Keeps worn skins, remaining advertisement views and purchase marks in the store. The first two
 * are held in memory and saved as whole collections, while purchase marks are read and written
 * directly.
 */
#include "gamedata/player/UserSkinData.h"

#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/tables/DBLoader.h"

#include <fmt/format.h>

namespace {

using P = PlayerPrefEx;

// The first skin of each of the five skin kinds.
const std::vector<std::int32_t> kFirstSkins = {1000, 2000, 3000, 4000, 5000};

} // namespace

void UserSkinData::Init() {
    _eqDataList = P::getList<std::int32_t>("SKIN_EQ_DATA");
    if (_eqDataList.empty()) {
        _eqDataList = kFirstSkins;
        SaveEqData();
    }
    // The table seeds the counts only while the saved dictionary is empty; afterwards the saved
    // counts win.
    _adsCntDic = P::getDic<std::int32_t, std::int32_t>("SKIN_ADSCNT_DATA");
    if (_adsCntDic.empty()) {
        for (const SkinShopDt& row : DBLoader::skinShopDts()) _adsCntDic.set(row.Index, row.AdsCnt);
        SaveAdsCntData();
    }
}

void UserSkinData::SaveEqData() { P::setList("SKIN_EQ_DATA", _eqDataList); }

void UserSkinData::SaveAdsCntData() { P::setDic("SKIN_ADSCNT_DATA", _adsCntDic); }

// Index 1000 gives SKIN_BUY_1000, so each purchase has its own key.
std::string UserSkinData::boughtKey(std::int32_t index) { return fmt::format("SKIN_BUY_{}", index); }

std::int32_t UserSkinData::GetUpgradeCnt(std::int32_t index) { return P::getInt(boughtKey(index)); }

void UserSkinData::SetUpgradeCnt(std::int32_t index) { P::setInt(boughtKey(index), 1); }
