// The gate on the castle board: its level and enhancement prices and their buttons, the castle unit that the two
// purchases strengthen, and its maximum HP as the board shows it.
#include "lobby/UIRootLobby.h"

#include "battle/GamePlayData.h"
#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "collection/Purchases.h"
#include "collection/UpgradeCosts.h"
#include "foundation/GameSceneClass.h"
#include "foundation/MGRes.h"
#include "foundation/UIBoard.h"
#include "foundation/Util.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "lobby/KitLooks.h"
#include "lobby/LobbyShared.h"
#include "units/core/CONCharacter.h"

#include "engine/core/Numbers.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include <algorithm>

#include "collection/UILobbyMinionCell.h"

namespace {

CONCharacter* castleUnit() {
    MGStage* stage = MGGame::castleSide();
    return stage ? dynamic_cast<CONCharacter*>(stage->_baseEn[0].get()) : nullptr;
}

} // namespace

void UIRootLobby::refreshUpgradePrice() {
    _gateUpgradeGold = levelUpCost(kGateCostRow, UserData::_GateLevel);
    lobby::setText(_upgradeGateText.get(), Util::GetThousandCommaText(_gateUpgradeGold));
    lobby::paintPrice(_upgradeGateText.get(), affords(UserData::_myRealGold, _gateUpgradeGold));
    // The badges carry their "Lv" and "+" marks; the texts are the bare numbers.
    lobby::setText(_gateLevelText.get(), wg::formatNumber(static_cast<std::int64_t>(UserData::_GateLevel)));
    lobby::setText(_baseEnhanceLvText.get(),
                   wg::formatNumber(static_cast<std::int64_t>(UserData::_myGateData.enhanceLv)));
    refreshUpdateCastle();
    CheckMinon();
}

void UIRootLobby::refreshUpdateCastle() {
    double price = enhanceCost(kGateEnhanceIndex, UserData::_myGateData.enhanceLv);
    bool affordable = affords(UserData::_myRealEnhanceStone, price);
    lobby::setText(_baseEnhanceNeedNumText.get(), Util::GetNumberByKMBT(price));
    lobby::paintPrice(_baseEnhanceNeedNumText.get(), affordable);
    lobby::setFace(button(eLobbyButtons::GateEnhance),
                   lobby::kitFace(affordable ? &MGRes::_enhanceBtn : &MGRes::_grayBtn));
}

void UIRootLobby::CheckMinon() {
    bool affordable = affords(UserData::_myRealGold, _gateUpgradeGold);
    lobby::setFace(button(eLobbyButtons::UpgradeGate),
                   lobby::kitFace(affordable ? &MGRes::_greenBtn : &MGRes::_grayBtn));
    lobby::paintPrice(_upgradeGateText.get(), affordable);
    UIBoard* castleBoard = _lobbyBoards.size() > 0 ? _lobbyBoards[0] : nullptr;
    if (castleBoard && castleBoard->object().activeInHierarchy())
        for (const auto& row : _minionCellList)
            if (UILobbyMinionCell* cell = row.get()) cell->CheckLock();
}

void UIRootLobby::refreshGate() { applyGateHp(true); }

// The castle at the gate's level (when asked) and enhancement, full, and the maximum HP on the board.
void UIRootLobby::applyGateHp(bool reinitLevel) {
    CONCharacter* castle = castleUnit();
    if (!castle) return;
    if (reinitLevel) castle->initChar(UserData::_GateLevel, 0);
    castle->_myCharDt.initEnhanceHp(static_cast<float>(UserData::_myGateData.enhanceLv));
    castle->_myCurHP = castle->_myCharDt.getHP();
    GamePlayData::_castleMaxHp = castle->_myCurHP;
    lobby::setText(_gateHpText.get(), Util::GetHpText(castle->_myCurHP));
}

// ---- purchases ----

void UIRootLobby::buyGateLevel() {
    std::int32_t price = levelUpCost(kGateCostRow, UserData::_GateLevel);
    _gateUpgradeGold = price;
    if (!affords(UserData::_myRealGold, price)) return;
    ++_castleBtnCnt;
    payGold(price);
    UserData::_GateLevel += 1;
    afterGateLevelChange();
    lobby::playSound("effect_etc_coin");
}

void UIRootLobby::buyGateEnhance() {
    double price = enhanceCost(kGateEnhanceIndex, UserData::_myGateData.enhanceLv);
    if (!payEnhanceStones(price)) return;
    UserData::_myGateData.enhanceLv += 1;
    UserData::_myGateData.enhanceNeedNum = enhanceNeedNum;
    PlayerPrefEx::setClass("_myGateData", UserData::_myGateData);
    applyGateHp(false);
    refreshUpgradePrice();
    lobby::playSound("vm_sfx_main_levelup");
}

// After the gate's level rose by one or by the bubble's count: the castle's look and strength, the slots it
// opens, the prices, and the level saved in the frame that paid for it.
void UIRootLobby::afterGateLevelChange() {
    PlayerPrefEx::setInt("_GateLevel", UserData::_GateLevel);
    if (MGStage* stage = MGGame::castleSide())
        if (CONCharacter* deco = stage->_baseDeco.get())
            deco->changeAnimationWithBase(wg::formatText(
                "Base_{0}", {static_cast<std::int64_t>(std::min(UserData::_GateLevel, kGateArtMaxLevel))}));
    applyGateHp(true);
    checkTowerSlots();
    refreshUpgradePrice();
}
