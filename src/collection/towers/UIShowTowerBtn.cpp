/*
 * Fills one tower card from the player's record and turns its buttons into purchases, placing or
 * removal. The tower's kind is read from the object's name and the record is looked up by kind at
 * each use, so the card keeps only copies of the numbers it shows. InitTowerData sets the card up
 * once it has its name, and updateTowerData repaints it after each change. The detail popup works
 * on the lobby's picked tower, so a handler moves the pick to this card before it refreshes that
 * popup.
 */
#include "collection/towers/UIShowTowerBtn.h"

#include "collection/LobbyCard.h"
#include "collection/Purchases.h"
#include "collection/UILevelUp.h"
#include "collection/UpgradeCosts.h"
#include "collection/towers/TowerRules.h"
#include "collection/towers/UITowerDetailPopup.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "lobby/KitLooks.h"
#include "lobby/LobbyShared.h"
#include "lobby/UICursorData.h"
#include "lobby/UIRootLobby.h"
#include "lobby/UIRootTopBar.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr const char* kPreviewAnimation = "Idle";
constexpr const char* kClick = "fx_click_02";

UIRootLobby* lobbyRoot() { return GameSceneClass::_gLobbyUiRoot.get(); }

} // namespace

void UIShowTowerBtn::describe(wg::Describe& d) {
    d.ref("_txtTowerName", _txtTowerName);
    d.ref("levelText", levelText);
    d.ref("attackPowerText", attackPowerText);
    d.ref("enhanceLvText", enhanceLvText);
    d.ref("_txtNeedStone", _txtNeedStone);
    d.ref("starGradeObj", starGradeObj);
    d.ref("levelupOnBtnObj", levelupOnBtnObj);
    d.ref("equipBtnObj", equipBtnObj);
    d.ref("removeBtnObj", removeBtnObj);
    d.ref("_btnEnhance", _btnEnhance);
    d.ref("_goStoneLock", _goStoneLock);
    d.ref("_txtStoneLock", _txtStoneLock);
    d.field("_sprGrayBtn", _sprGrayBtn, wg::FieldKind::Sprite);
    d.action("ShowLevelUpBtn", [this](const wg::ActionArg&) { ShowLevelUpBtn(); });
}

// The popup is looked up early here; if the lobby is not there yet, detailPopup tries again at its
// next call.
void UIShowTowerBtn::awake() {
    detailPopup();
    lobby::rebind(_btnEnhance.get(), this, [this] { OnClickEnhanceUp(); });
    lobbyCard::setUpStoneLock(_goStoneLock.get(), _txtStoneLock.get());
}

void UIShowTowerBtn::onEnable() {
    // Any name that contains the template name is passed over, so a copy with a suffix after
    // NewTowerUx is left alone until it is renamed after its kind.
    if (object().name().find(kTemplateName) != std::string::npos) return;
    updateTowerData();
}

UITowerDetailPopup* UIShowTowerBtn::detailPopup() {
    if (!detailPopupObj)
        if (UIRootLobby* root = lobbyRoot())
            if (wg::Object* popup = root->towerDetailPopupObj.get())
                detailPopupObj = popup->getComponentInChildren<UITowerDetailPopup>(true);
    return detailPopupObj.get();
}

void UIShowTowerBtn::readKind() { _kind = lobbyCard::kindOf(object()); }

TowerData* UIShowTowerBtn::record() const { return towerRecord(_kind); }

// The argument is ignored: the kind comes from the object's name, which must be set before this
// call.
void UIShowTowerBtn::InitTowerData(ePrefabs /*kind*/) {
    bindLevelButton(*this, lobbyCard::kPriceTextName);
    // Both buttons start hidden and updateTowerData shows one of them, so a kind without a record
    // offers neither.
    for (auto [button, handler] : {std::pair{equipBtnObj.get(), &UIShowTowerBtn::btnClickEquip},
                                   std::pair{removeBtnObj.get(), &UIShowTowerBtn::btnClickRemove}}) {
        lobby::setShown(button, false);
        lobbyCard::bindButton(*this, button, handler);
    }
    readKind();
    std::string kindName(enumName(_kind));
    if (wg::Text* name = _txtTowerName.get()) name->setTextId(kNameTextPrefix + kindName);
    // The stars are drawn only here; later refreshes leave them as they are.
    if (const TowerData* tower = record()) showStars(tower->_starGrade);
    updateTowerData();
    startPreview();
    if (wg::Object* levelButton = levelupOnBtnObj.get()) levelButton->setName(lobbyCard::kLevelButtonPrefix + kindName);
}

// Lights the children whose index is below the grade: grade 3 shows children 0, 1 and 2 and hides
// the rest.
void UIShowTowerBtn::showStars(std::int32_t grade) {
    wg::Object* stars = starGradeObj.get();
    if (!stars) return;
    for (std::size_t i = 0; i < stars->childCount(); ++i)
        stars->child(i)->setActive(static_cast<std::int32_t>(i) < grade);
}

void UIShowTowerBtn::startPreview() {
    wg::Object* preview = object().find(kPreviewPath);
    auto* figure = preview ? preview->getComponent<wg::SkeletonGraphic>() : nullptr;
    std::string kindName(enumName(_kind));
    if (!figure || !Global::_SSdDic.contains(kindName)) return;
    figure->setSkeleton(kindName);
    if (figure->hasAnimation(kPreviewAnimation)) figure->play(kPreviewAnimation, true);
    // Switched off and on again so that the preview starts afresh with its new skeleton, and ends
    // visible whatever its state was.
    preview->setActive(false);
    preview->setActive(true);
}

void UIShowTowerBtn::updateTowerData() {
    readKind();
    TowerData* tower = record();
    if (!tower) return;
    _myTowerDt->getCharDB(enumName(_kind));
    // The reinforcement levels are passed as 0, so the card's attack power rests on level and
    // enhancement; the detail popup passes the real ones.
    _myTowerDt->initData(tower->_myLv, tower->_enhanceLv, 0, 0, ePrefabs::None);
    myLv = tower->_myLv;
    towerEnhanceLv = tower->_enhanceLv;
    // Deck numbers start at 1, so 0 means the tower stands on no slot and can be placed; exactly
    // one of the two buttons is shown.
    bool inDeck = tower->_myDeckNum > 0;
    lobby::setShown(removeBtnObj.get(), inDeck);
    lobby::setShown(equipBtnObj.get(), !inDeck);
    lobby::setText(enhanceLvText.get(), "+" + std::to_string(tower->_enhanceLv));
    lobby::setText(attackPowerText.get(), Util::GetNumberByKMBT(_myTowerDt->getAttackDamage()));
    lobby::setText(levelText.get(), lobby::textWith(lobbyCard::kLevelFormatId, myLv));
    refreshPrices(*tower);
}

// The price of this level is stored before it is coloured, so that the colour always judges the price shown.
void UIShowTowerBtn::refreshPrices(TowerData& tower) {
    levelupCost = levelUpCost(kTowerCostRow, tower._myLv);
    tower._upgradeCost = levelupCost;
    lobbyCard::paintLevelPrice(levelupOnBtnObj.get(), levelupOnCostText.get(), levelupCost);
    lobby::setText(levelupOnCostText.get(), Util::GetNumberByKMBT(levelupCost));
    lobbyCard::showEnhancePrice(_txtNeedStone.get(), _btnEnhance.get(), towerEnhanceCost(_kind), _sprGrayBtn);
}

// The price tested is the one from the last refresh. The card is repainted only if buyTowerLevels
// reports success, while the click sounds in either case.
void UIShowTowerBtn::btnLevlup() {
    if (affords(UserData::_myRealGold, levelupCost)) {
        lobby::playSound("effect_etc_coin");
        if (buyTowerLevels(_kind, 1, levelupCost)) afterLevels();
    }
    lobby::playSound(kClick);
}

// Adds levels without taking gold. The price is worked out from the raised level before saving, so
// level and price are stored together: 10 levels on level 5 store level 15 with the price for
// level 15.
void UIShowTowerBtn::LevelUp(std::int32_t plusLv) {
    TowerData* tower = record();
    if (!tower) return;
    tower->_myLv += plusLv;
    tower->_upgradeCost = levelUpCost(kTowerCostRow, tower->_myLv);
    saveTowerRecords();
    refitSlotTower(*tower);
    afterLevels();
}

void UIShowTowerBtn::afterLevels() {
    // The pick moves to this card only while the popup is open, because the popup reloads
    // whichever tower is picked; with it closed the pick stays untouched.
    if (UITowerDetailPopup* popup = detailPopup(); popup && popup->object().activeInHierarchy()) {
        UICursorData::_pickTowerName = _kind;
        popup->refreshTowerPopupData(nullptr);
    }
    // Copied before the board is recoloured, so the card already holds its new price at that
    // moment.
    if (const TowerData* tower = record()) levelupCost = tower->_upgradeCost;
    lobby::refreshBoardColours();
    updateTowerData();
}

void UIShowTowerBtn::ShowLevelUpBtn() { openLevelBubble(*this, levelupOnBtnObj.get(), _kind); }

void UIShowTowerBtn::OnCallbackLv10() { buyFromBubble(*this, false); }

void UIShowTowerBtn::OnCallbackLv100() { buyFromBubble(*this, true); }

// Only marks the tower as picked and clears the popups out of the way; the deck does not change
// here.
void UIShowTowerBtn::btnClickEquip() {
    UICursorData::_pickTowerName = _kind;
    if (UIRootLobby* root = lobbyRoot()) {
        lobby::setShown(root->towerDetailPopupObj.get(), false);
        lobby::setShown(root->subPopupObj.get(), false);
        root->btnClickBackShadowWindow();
    }
    lobby::playSound(kClick);
}

// The pick is set before removeTower is called and the card repainted after it, so that its
// buttons follow the new deck number.
void UIShowTowerBtn::btnClickRemove() {
    UICursorData::_pickTowerName = _kind;
    UICursorData::_pickTowerIdx = -1;
    if (UIRootLobby* root = lobbyRoot()) root->removeTower();
    updateTowerData();
    lobby::playSound(kClick);
}

// A refused purchase ends here without a sound or a repaint. Otherwise the popup is reloaded even
// while hidden, so the pick moves to this card first.
void UIShowTowerBtn::OnClickEnhanceUp() {
    if (!buyTowerEnhance(_kind)) return;
    UICursorData::_pickTowerName = _kind;
    updateTowerData();
    if (UITowerDetailPopup* popup = detailPopup()) popup->refreshTowerPopupData(nullptr);
    lobby::refreshBoardColours();
    lobby::playSound("vm_sfx_main_levelup");
}
