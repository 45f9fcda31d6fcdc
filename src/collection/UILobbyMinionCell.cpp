/*
 * Draws and sells the levels of one troop kind, and keeps its row locked until the barrack check
 * passes. Showing the row schedules CheckLock, which lifts the lock and calls DrawCell; each
 * successful purchase then goes through the same redraw. Purchases come from the row's own two
 * buttons or, through the OnCallback methods, from the level-up bubble, whose shown count and
 * price are the ones paid. After a purchase the castle-side stage, if there is one, gets the new
 * level, and the lobby's prices are coloured again because the money left has changed.
 */
#include "collection/UILobbyMinionCell.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "collection/Purchases.h"
#include "collection/UILevelUp.h"
#include "collection/UpgradeCosts.h"
#include "foundation/GameSceneClass.h"
#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "foundation/UtilCalls.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserTownData.h"
#include "lobby/KitLooks.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"
#include "town/UIRootTownSub.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"

#include <iterator>

namespace {

// The troop kinds in the order that templates name them.
constexpr ePrefabs kTroops[] = {ePrefabs::MinionHumanBow, ePrefabs::MinionHumanSword, ePrefabs::MinionHumanBomb,
                                ePrefabs::MinionCatapult};

void refreshLobbyColours() {
    if (UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get()) lobbyRoot->RefreshBoardTextColor();
}

} // namespace

// Turns the kind into an index for the choice and back again, so the names listed here must stay
// in the order of `kTroops`. MinionHumanBomb, for example, stops the search at index 2. The search
// also stops at the last entry, which keeps the index inside the table.
void UILobbyMinionCell::describe(wg::Describe& d) {
    int which = 0;
    while (which + 1 < static_cast<int>(std::size(kTroops)) && kTroops[which] != _minionType) ++which;
    d.choice("_minionType", which, {"MinionHumanBow", "MinionHumanSword", "MinionHumanBomb", "MinionCatapult"});
    _minionType = kTroops[which];
    d.ref("_txtLv", _txtLv);
    d.ref("_txtAttack", _txtAttack);
    d.ref("_txtPrice", _txtPrice);
    d.ref("_txtEnhance", _txtEnhance);
    d.ref("_txtEnhanceLv", _txtEnhanceLv);
    d.ref("_lockObj", _lockObj);
    d.ref("_btnEnhance", _btnEnhance);
    d.ref("_btnUpgrade", _btnUpgrade);
    d.action("OnClickLockBtn", [this] { OnClickLockBtn(); });
}

// Locked until the lock check: no level button to tap and no face on it, no attack, levels at 0.
void UILobbyMinionCell::awake() {
    if (wg::Button* button = _btnUpgrade.get()) {
        _imgGreenBtn = button->targetGraphic();
        button->setInteractable(false);
        lobby::rebind(button, this, [this] { OnClickUpgrade(); });
    }
    if (wg::Image* face = _imgGreenBtn.get()) face->setEnabled(false);
    lobby::setText(_txtAttack.get(), "");
    lobby::setText(_txtLv.get(), "0");
    lobby::setText(_txtEnhanceLv.get(), "0");
    lobby::rebind(_btnEnhance.get(), this, [this] { OnClickEnhanceUpgrade(); });
}

// Both delayed calls hold the row weakly, because it may be gone by the time they run. The lock
// check comes after 0.1 s, while lock taps start to count after 1 s.
void UILobbyMinionCell::onEnable() {
    wg::Weak<UILobbyMinionCell> self(this);
    Util::CallFuncAfterTime(kLockCheckDelay, [self] {
        if (UILobbyMinionCell* row = self.get()) row->CheckLock();
    });
    Util::CallFuncAfterTime(kLockTapsAfter, [self] {
        if (UILobbyMinionCell* row = self.get()) row->_btnEnable = true;
    });
}

// The lock object's visibility is itself the state; there is no separate flag to keep in step.
bool UILobbyMinionCell::locked() const { return lobby::isShown(_lockObj.get()); }

void UILobbyMinionCell::CheckLock() {
    // The check is delayed, so the row may have been hidden meanwhile; it then stays as it is
    // until a later check.
    if (!object().activeInHierarchy() || !_imgGreenBtn) return;
    if (!UserTownData::GetBarrackUnitCheck(enumValue(_minionType))) return;
    lobby::setShown(_lockObj.get(), false);
    if (wg::Image* face = _imgGreenBtn.get()) face->setEnabled(true);
    if (wg::Button* button = _btnUpgrade.get()) button->setInteractable(true);
    DrawCell();
}

void UILobbyMinionCell::DrawCell() {
    std::int32_t level = UserData::GetMinionLevel(enumValue(_minionType));
    lobby::setText(_txtLv.get(), wg::formatNumber(static_cast<std::int64_t>(level)));
    std::int32_t price = levelCostOf(_minionType).value_or(0);
    bool affordable = affords(UserData::_myRealGold, price);
    lobby::paintPrice(_txtPrice.get(), affordable);
    lobby::setFace(_btnUpgrade.get(), lobby::kitFace(affordable ? &MGRes::_greenBtn : &MGRes::_grayBtn));
    lobby::setText(_txtPrice.get(), Util::GetThousandCommaText(price));
    // Attack power comes from the stage, so without a castle side the text keeps what it showed
    // before.
    if (MGStage* stage = MGGame::castleSide())
        lobby::setText(_txtAttack.get(), Util::GetNumberByKMBT(stage->GetMinionAttackPower(_minionType)));
    SetEnhanceText();
}

void UILobbyMinionCell::SetEnhanceText() {
    const MinionData* troop = UserData::GetMinionData(enumValue(_minionType));
    if (!troop) return;
    double price = troopEnhanceCost(_minionType);
    bool affordable = affords(UserData::_myRealEnhanceStone, price);
    lobby::setText(_txtEnhance.get(), Util::GetNumberByKMBT(price));
    lobby::setText(_txtEnhanceLv.get(), wg::formatNumber(static_cast<std::int64_t>(troop->enhanceLv)));
    lobby::paintPrice(_txtEnhance.get(), affordable);
    lobby::setFace(_btnEnhance.get(), lobby::kitFace(affordable ? &MGRes::_enhanceBtn : &MGRes::_grayBtn));
}

void UILobbyMinionCell::OnClickUpgrade() {
    std::int32_t price = levelCostOf(_minionType).value_or(0);
    if (!affords(UserData::_myRealGold, price)) return;
    lobby::playSound("effect_etc_coin");
    if (!buyTroopLevels(_minionType, 1, price)) return;
    // The level is read again after the purchase, so the added bowman is created with the level
    // now on record.
    if (MGStage* stage = MGGame::castleSide()) {
        if (_minionType == ePrefabs::MinionHumanBow)
            stage->createOneBowMan(UserData::GetMinionLevel(enumValue(_minionType)));
        stage->LevelUpMinion(_minionType);
    }
    DrawCell();
    // The bubble's prices are judged against the same gold, which this purchase has just lowered.
    if (UILevelUp* bubble = GameSceneClass::_gLevelUpBtn.get()) bubble->SettingTextColor();
    refreshLobbyColours();
}

// The purchase itself decides whether the stones suffice, and the sound follows only a success.
// The bubble needs no recolouring here, since its prices are in gold.
void UILobbyMinionCell::OnClickEnhanceUpgrade() {
    if (!buyTroopEnhance(_minionType)) return;
    if (MGStage* stage = MGGame::castleSide()) stage->LevelUpMinion(_minionType);
    DrawCell();
    lobby::playSound("vm_sfx_main_levelup");
    refreshLobbyColours();
}

// A tap sets `_lockBtn` and a timer clears it 0.3 s later, so a second tap at 0.2 s finds the flag
// set and goes no further. Until the town is open a tap leads nowhere.
void UILobbyMinionCell::OnClickLockBtn() {
    if (!_btnEnable) return;
    wg::Weak<UILobbyMinionCell> self(this);
    Util::CallFuncAfterTime(kLockTapGuard, [self] {
        if (UILobbyMinionCell* row = self.get()) row->_lockBtn = false;
    });
    if (_lockBtn || UserData::_TownOpen <= 0) return;
    _lockBtn = true;
    // The barracks train the troop: the card leads to its building in the town.
    if (UIRootTownSub* bar = GameSceneClass::_gTownSubUi.get()) bar->changeTownTo("bldg_barrack");
}

// Pays what the bubble shows instead of working out the price anew. With the usual count of
// `kBulkTen` the argument is false, so the bubble stays open and re-prices itself for the next
// ten; any other count closes it.
void UILobbyMinionCell::OnCallbackLv10() {
    UILevelUp* bubble = GameSceneClass::_gLevelUpBtn.get();
    if (!bubble || !buyTroopLevels(_minionType, bubble->_upCnt10, bubble->_priceLv10)) return;
    afterLevels(bubble->_upCnt10 != kBulkTen);
}

void UILobbyMinionCell::OnCallbackLv100() {
    UILevelUp* bubble = GameSceneClass::_gLevelUpBtn.get();
    if (!bubble || !buyTroopLevels(_minionType, bubble->_upCnt100, bubble->_priceLv100)) return;
    afterLevels(true);
}

// Closing comes last and only starts the fade-out. The bubble colours its own prices once its
// callback returns, so that is not done here.
void UILobbyMinionCell::afterLevels(bool closeBubble) {
    applyToField(true);
    DrawCell();
    refreshLobbyColours();
    if (UILevelUp* bubble = GameSceneClass::_gLevelUpBtn.get(); bubble && closeBubble) bubble->OnClose();
}

// The bowmen's skin is updated before the level is applied and the footmen's after it; the other
// two kinds just take the level.
void UILobbyMinionCell::applyToField(bool skins) {
    MGStage* stage = MGGame::castleSide();
    if (!stage) return;
    if (skins && _minionType == ePrefabs::MinionHumanBow) stage->UpdateBowManSkin();
    stage->LevelUpMinion(_minionType);
    if (skins && _minionType == ePrefabs::MinionHumanSword) stage->UpdateFootManSkin();
}
