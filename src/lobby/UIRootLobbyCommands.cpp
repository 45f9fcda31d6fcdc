// The sixteen lobby buttons and their commands: the match start, the gate's purchases (one at a time or through
// the level-up bubble), the tower deck on the castle's six slots, tower building, sorting and removal, the return.
#include "lobby/UIRootLobby.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "battle/MGTeam.h"
#include "collection/Purchases.h"
#include "collection/UILevelUp.h"
#include "collection/UpgradeCosts.h"
#include "foundation/EnumNames.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/PrefabInstance.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "lobby/LobbyShared.h"
#include "lobby/UICursorData.h"
#include "lobby/WaveCheck.h"
#include "services/AnalyticsManager.h"
#include "units/core/CONCharacter.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <array>
#include <string>

#include "collection/towers/UIBtnConTowerView.h"
#include "collection/towers/UIBuildTower.h"

using lobby::setShown;

namespace {

constexpr const char* kCommandClickSound = "fx_click_02";
constexpr const char* kPickedTowerAnimation = "Attack";
constexpr std::int32_t kTowerSlotCount = 6;
constexpr std::int32_t kTowerSortModes = 3;
constexpr std::int32_t kWaveReturnMin = 2;

// The castle's tower slots in the world, by slot (top and bottom of each of the three pairs).
constexpr float kTowerSlotZ = 11;
constexpr std::array<wg::Vec2, kTowerSlotCount> kTowerSlotPos = {
    {{-2.26f, 7.35f}, {-2.24f, 0.73f}, {3.28f, 7.35f}, {3.36f, 0.73f}, {8.79f, 7.35f}, {8.79f, 0.73f}}};

// The gate level above which each slot's button shows, by slot.
constexpr std::array<std::int32_t, kTowerSlotCount> kSlotOpensAbove = {1, 1, 2, 3, 4, 5};

MGGame* match() { return GameSceneClass::_gMGGame.get(); }

// The deck holds one entry per slot; a stored list of another length is made to fit before it is indexed.
std::vector<ePrefabs>& towerDeck() {
    UserData::_myTowerDeckList.resize(kTowerSlotCount, ePrefabs::None);
    return UserData::_myTowerDeckList;
}

void saveTowers() {
    PlayerPrefEx::setDic("_myTowerData", UserData::_myTowerData);
    PlayerPrefEx::setList("_myTowerDeckList", UserData::_myTowerDeckList);
}

void updateTowerGrid([[maybe_unused]] UIBtnConTowerView* grid) {
    if (grid) grid->updateTowerGrid();
}

} // namespace

void UIRootLobby::btnClick(wg::Object* buttonObject) {
    for (std::size_t i = 0; i < _myButtons.size() && i < btnNames.size(); ++i)
        if (_myButtons[i] && &_myButtons[i]->object() == buttonObject) btnClickType(btnNames[i]);
}

void UIRootLobby::btnClickType(eLobbyButtons value) {
    using B = eLobbyButtons;
    switch (value) {
    case B::Battle:
        startBattle();
        break;
    case B::UpgradeGate:
        buyGateLevel();
        break;
    case B::UpgradeBowman:
        break; // the troop row sells the bowman's levels
    case B::TowerPickClose:
        backToTheMainTab();
        break;
    case B::PickTop1:
    case B::PickBottom1:
    case B::PickTop2:
    case B::PickBottom2:
    case B::PickTop3:
    case B::PickBottom3:
        equipTower(static_cast<std::int32_t>(value) - static_cast<std::int32_t>(B::PickTop1));
        break;
    case B::PickGate:
        pickGate();
        break;
    case B::TowerBuild:
        openTowerBuild();
        break;
    case B::TowerSort:
        sortTowers();
        break;
    case B::Return:
        openReturnIfAllowed();
        break;
    case B::GateEnhance:
        buyGateEnhance();
        break;
    case B::TowerRemove:
        setShown(_towerRemovePopupObj.get(), true);
        lobby::playSound(kCommandClickSound);
        break;
    }
}

// ---- the simple commands ----

void UIRootLobby::startBattle() {
    // A handheld plays the match at 45 frames a second; the desktop keeps the display's rate.
    AnalyticsManager::LogEvent("StartGame_" + std::to_string(UserData::_myWaveData.idx));
    if (MGStage* stage = MGGame::castleSide()) stage->runMatchStart(MGStage::eMatchStart::Battle);
    lobby::playSound(kCommandClickSound);
}

void UIRootLobby::pickGate() {
    if (wg::Toggle* base = tglBase.get()) base->setIsOn(true);
    if (bMainFrameHide) moveMainFrameUi(kTabBase);
}

void UIRootLobby::openTowerBuild() {
    if (UIBuildTower* build = GameSceneClass::_gUIBuildTower.get()) build->Init();
    setShown(heroDetailPopupObj.get(), false);
    setShown(towerDetailPopupObj.get(), false);
    setShown(subPopupObj.get(), false);
}

void UIRootLobby::sortTowers() {
    if (UIBtnConTowerView* grid = towerConViewObj.get()) {
        grid->sortTowerListByEquip(grid->_sortMode);
        grid->_sortMode = (grid->_sortMode + 1) % kTowerSortModes;
    }
    lobby::playSound(kCommandClickSound);
}

void UIRootLobby::openReturnIfAllowed() {
    std::int32_t wave = UserData::_myWaveData.idx;
    if (wave < kWaveReturnMin) return;
    if (wave < checkWave(eWaveCheck::Return) && UserData::_FirstReturn < 1) return;
    setShown(_returnPopupObj.get(), true);
}

// ---- the gate through the level-up bubble ----

void UIRootLobby::ShowCastleLvUp() {
    UILevelUp* bubble = GameSceneClass::_gLevelUpBtn.get();
    wg::Button* gate = button(eLobbyButtons::UpgradeGate);
    if (bubble && gate) bubble->showFor(*this, gate->object(), ePrefabs::Castle);
}

void UIRootLobby::OnCallbackLv10() {
    UILevelUp* bubble = GameSceneClass::_gLevelUpBtn.get();
    if (!bubble || !payGold(bubble->_priceLv10)) return;
    UserData::_GateLevel += bubble->_upCnt10;
    if (bubble->_upCnt10 != kBulkTen) bubble->OnClose();
    afterGateLevelChange();
}

void UIRootLobby::OnCallbackLv100() {
    UILevelUp* bubble = GameSceneClass::_gLevelUpBtn.get();
    if (!bubble || !payGold(bubble->_priceLv100)) return;
    UserData::_GateLevel += bubble->_upCnt100;
    afterGateLevelChange();
    bubble->OnClose();
}

void UIRootLobby::OnCallBackEnd() { _castleBtnCnt = 0; }

// ---- the tower deck ----

void UIRootLobby::checkTowerSlots() {
    for (std::int32_t slot = 0; slot < kTowerSlotCount; ++slot)
        if (UserData::_GateLevel > kSlotOpensAbove[static_cast<std::size_t>(slot)])
            if (wg::Button* pick =
                    button(static_cast<eLobbyButtons>(static_cast<std::int32_t>(eLobbyButtons::PickTop1) + slot)))
                pick->object().setActive(true);
}

void UIRootLobby::btnClickBackShadowWindow() {
    setAniMainFrmUi(true);
    setShown(towerEquipShadowObj.get(), true);
    if (wg::SkeletonGraphic* picked = _pickTowerImg.get()) {
        std::string kind(enumName(UICursorData::_pickTowerName));
        if (Global::_SSdDic.contains(kind)) picked->setSkeleton(kind);
        if (!picked->skeleton.empty() && picked->hasAnimation(kPickedTowerAnimation))
            picked->play(kPickedTowerAnimation, true);
    }
    setShown(_clickBtnGroup1.get(), false);
    wg::Object* frame = mainFrameObj.get();
    wg::Object* shade = towerEquipShadowObj.get();
    if (frame && shade && shade->parent() == frame->parent() && frame->siblingIndex() > shade->siblingIndex())
        frame->setSiblingIndex(shade->siblingIndex());
}

void UIRootLobby::equipTower(std::int32_t slot) {
    if (!lobby::isShown(towerEquipShadowObj.get())) {
        if (wg::Toggle* tower = tglTower.get()) tower->setIsOn(true);
        if (bMainFrameHide) {
            setAniMainFrmUi(false);
            setShown(popupCloseScreenObj.get(), true);
        }
        return;
    }
    TowerData* record = UserData::_myTowerData.find(UICursorData::_pickTowerName);
    if (!record || slot < 0 || slot >= kTowerSlotCount) return backToTheMainTab();
    // A tower stands on one slot at most: one that stands elsewhere leaves that slot first.
    if (record->_myDeckNum > 0 && record->_myDeckNum != slot + 1) vacateSlot(record->_myDeckNum - 1);
    if (towerDeck()[static_cast<std::size_t>(slot)] != ePrefabs::None) vacateSlot(slot);
    // A kind whose unit the content does not have yet still takes its place in the deck.
    MGGame* game = match();
    CONCharacter* unit = game && game->_gTeamManager && hasPrefab(UICursorData::_pickTowerName)
                             ? game->_gTeamManager->createTeamCharacter(UICursorData::_pickTowerName, eTeam::Team1)
                             : nullptr;
    if (unit) {
        unit->initTower(record->_myLv, record->_enhanceLv, record->_reinforce1Lv, record->_reinforce2Lv);
        wg::Vec2 at = kTowerSlotPos[static_cast<std::size_t>(slot)];
        unit->object().setPosition(wg::Vec3{at.x, at.y, kTowerSlotZ});
        if (MGStage* stage = MGGame::castleSide()) stage->_equipTowerEn[static_cast<std::size_t>(slot)] = unit;
    }
    towerDeck()[static_cast<std::size_t>(slot)] = UICursorData::_pickTowerName;
    record->_myDeckNum = slot + 1;
    saveTowers();
    updateTowerGrid(towerConViewObj.get());
    backToTheMainTab();
}

// Takes the tower off a slot: its record no longer names the slot and its unit goes back to the pool.
void UIRootLobby::vacateSlot(std::int32_t slot) {
    auto index = static_cast<std::size_t>(slot);
    ePrefabs standing = towerDeck()[index];
    if (TowerData* old = UserData::_myTowerData.find(standing)) old->_myDeckNum = 0;
    if (UIBtnConTowerView* grid = towerConViewObj.get()) grid->refreshDeckCheckUi();
    towerDeck()[index] = ePrefabs::None;
    if (MGStage* stage = MGGame::castleSide())
        if (CONEntity* unit = stage->_equipTowerEn[index].get()) unit->setActive(false);
}

void UIRootLobby::buildTower(ePrefabs tower) {
    TowerData* record = UserData::_myTowerData.find(tower);
    if (!record) return;
    record->_bOwned = true;
    record->_obtainNum = 1;
    createTowerInGrid(tower);
    if (UIBtnConTowerView* grid = towerConViewObj.get()) {
        grid->initTowerView();
        grid->updateTowerGrid();
    }
    PlayerPrefEx::setDic("_myTowerData", UserData::_myTowerData);
}

void UIRootLobby::removeTower() {
    TowerData* record = UserData::_myTowerData.find(UICursorData::_pickTowerName);
    if (!record) return;
    wg::log().debug("lobby: {} leaves slot {}", enumName(UICursorData::_pickTowerName), record->_myDeckNum);
    // A tower on no slot has nothing to leave; its record stays as it is.
    if (record->_myDeckNum < 1 || record->_myDeckNum > kTowerSlotCount) return;
    vacateSlot(record->_myDeckNum - 1);
    record->_myDeckNum = 0;
    saveTowers();
    updateTowerGrid(towerConViewObj.get());
}
