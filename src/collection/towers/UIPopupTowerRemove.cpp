/*
 * Settles what a tower pays back when the popup is enabled and, on the remove button, takes the
 * tower out of the deck, the records and the lobby's grid before paying. _towerDt and the four
 * reward fields link the two halves: computeRefunds fills them from the lobby's picked tower and
 * btnRemove spends them. Because the amounts are fixed beforehand, resetting the record cannot
 * change the payment. A new pick counts only once the popup has been enabled again.
 */
#include "collection/towers/UIPopupTowerRemove.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "collection/Purchases.h"
#include "collection/towers/UIBtnConTowerView.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/wallet/CurrencyChange.h"
#include "lobby/LobbyShared.h"
#include "lobby/UICursorData.h"
#include "lobby/UIRootLobby.h"
#include "lobby/UIRootTopBar.h"
#include "units/core/CONEntity.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/scene/Object.h"

namespace {

constexpr const char* kPictureAnimation = "Idle";

// A table too short to hold the row counts as a cost of 0.
std::int32_t buildCostShown() {
    const auto& rows = DBLoader::upgradeDts();
    return rows.size() > kTowerBuildCostRow ? rows[kTowerBuildCostRow].CostFirst : 0;
}

} // namespace

void UIPopupTowerRemove::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_goldText", _goldText);
    d.ref("_woodText", _woodText);
    d.ref("_oreText", _oreText);
    d.ref("_enhanceStoneText", _enhanceStoneText);
    d.ref("picSkelGrap", picSkelGrap);
    d.ref("_removeBtn", _removeBtn);
}

void UIPopupTowerRemove::awake() {
    UIPopup::awake();
    lobby::rebind(_removeBtn.get(), this, [this] { btnRemove(); });
}

void UIPopupTowerRemove::onEnable() {
    UIPopup::onEnable();
    computeRefunds();
}

void UIPopupTowerRemove::computeRefunds() {
    std::string kind(enumName(UICursorData::_pickTowerName));
    if (wg::SkeletonGraphic* picture = picSkelGrap.get()) {
        // A kind without an entry in _SSdDic hides the picture, so the tower shown before does not
        // stay on view.
        picture->object().setActive(Global::_SSdDic.contains(kind));
        if (Global::_SSdDic.contains(kind)) {
            picture->setSkeleton(kind);
            if (picture->hasAnimation(kPictureAnimation)) picture->play(kPictureAnimation, true);
        }
    }
    _towerDt = towerRecord(UICursorData::_pickTowerName);
    // Cleared first, so a pick without a record shows four zeros instead of the last tower's
    // amounts.
    rewardGold = rewardWood = rewardOre = rewardEnhanceStone = 0;
    if (_towerDt) {
        RefundDivisors d =
            refundDivisors(_towerDt->_starGrade, {GOLD_STD_VAL, WOOD_STD_VAL, ORE_STD_VAL, ENHANCESTONE_STD_VAL});
        WOOD_STD_VAL = d.wood;
        ORE_STD_VAL = d.ore;
        TowerRefund refund = towerRefund(*_towerDt, buildCostShown(), d);
        rewardGold = refund.gold;
        rewardWood = refund.wood;
        rewardOre = refund.jewels;
        rewardEnhanceStone = refund.stones;
    }
    lobby::setText(_goldText.get(), std::to_string(rewardGold));
    lobby::setText(_woodText.get(), std::to_string(rewardWood));
    lobby::setText(_oreText.get(), std::to_string(rewardOre));
    lobby::setText(_enhanceStoneText.get(), std::to_string(rewardEnhanceStone));
    if (wg::Button* remove = _removeBtn.get()) remove->setInteractable(_towerDt && _towerDt->_bOwned);
}

// Only an owned tower is given up: while none is picked the popup refunds nothing and changes nothing.
void UIPopupTowerRemove::btnRemove() {
    if (!_towerDt || !_towerDt->_bOwned) return;
    UIRootLobby* root = GameSceneClass::_gLobbyUiRoot.get();
    std::string kind(enumName(_towerDt->_myKind));
    if (wg::Object* grid = root ? root->_gridTowerObj.get() : nullptr)
        if (wg::Object* card = grid->find(kind)) {
            // Detached before it is destroyed, so the grid no longer holds the card when its view
            // is rebuilt below, whenever the destruction itself takes effect.
            card->setParent(nullptr);
            card->destroy();
        }
    // leaveSlot reads the slot number from the record, so it runs before the reset; saving comes
    // last and writes both changes.
    leaveSlot(*_towerDt);
    resetRemovedTower(*_towerDt);
    saveTowerRecords();
    UICursorData::_pickTowerIdx = -1;
    if (root)
        if (wg::Object* grid = root->_gridTowerObj.get())
            if (auto* view = grid->getComponent<UIBtnConTowerView>()) {
                view->initTowerView();
                view->updateTowerGrid();
            }
    object().setActive(false); // hiding takes it off the popup stack
    if (root) {
        lobby::setShown(root->towerDetailPopupObj.get(), false);
        lobby::setShown(root->subPopupObj.get(), false);
    }
    payRefunds();
    // Without a record a second press does nothing, until the popup is shown again and
    // computeRefunds takes a new one.
    _towerDt = nullptr;
    lobby::playSound("effect_towerCrash");
}

// Deck numbers count from 1 and 0 means no slot: number 3 empties deck index 2 and switches off
// the unit at index 2 of the stage. The deck and the stage are checked against their own sizes,
// and the record loses its number even when neither reaches that far.
void UIPopupTowerRemove::leaveSlot(TowerData& record) {
    if (record._myDeckNum <= 0) return;
    auto slot = static_cast<std::size_t>(record._myDeckNum - 1);
    auto& deck = UserData::_myTowerDeckList;
    if (slot < deck.size()) deck[slot] = ePrefabs::None;
    if (MGGame* game = GameSceneClass::_gMGGame.get())
        if (MGStage* stage = game->_gStageManager.get(); stage && slot < stage->_equipTowerEn.size())
            if (CONEntity* unit = stage->_equipTowerEn[slot].get()) unit->setActive(false);
    record._myDeckNum = 0;
    PlayerPrefEx::setList(kTowerDeckKey, deck);
}

// Wood and jewels go with the storage check: an amount is lost whole when that stock is already full.
void UIPopupTowerRemove::payRefunds() {
    currency::addGoldWoodJewel(rewardGold, rewardWood, rewardOre);
    currency::addEnhanceStone(rewardEnhanceStone);
}

void UIPopupTowerRemove::OnCloseFunc() { lobby::playSound("fx_click_02"); }
