/*
 * Drives one hero card of the lobby: its lock, level and enhancement prices, deck buttons and
 * preview figure. InitHeroData wires the buttons once the card's object tells its kind, and
 * updateHeroData then redraws everything from the player's hero record. Level purchases end in
 * afterLevels, while enhancement and deck changes call updateHeroData themselves.
 * `UICursorData::_pickHeroName` is shared with the detail panel, so the card sets it before it
 * asks the panel to refresh.
 */
#include "collection/UIShowHeroBtn.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "collection/LobbyCard.h"
#include "collection/Purchases.h"
#include "collection/UIHeroDetailPopup.h"
#include "collection/UILevelUp.h"
#include "collection/UpgradeCosts.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "foundation/UtilCalls.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "lobby/KitLooks.h"
#include "lobby/LobbyShared.h"
#include "lobby/UICursorData.h"
#include "lobby/UIRootLobby.h"
#include "town/UIRootTownSub.h"
#include "units/heroes/CONHero.h"

#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kEnhanceFormatId = "UI_Coll_EnhanceLv";
constexpr const char* kButtonPreviewAnimation = "Idle";
constexpr const char* kDeckListKey = "_myHeroDeckList";

} // namespace

void UIShowHeroBtn::describe(wg::Describe& d) {
    d.ref("_txtName", _txtName);
    d.ref("levelText", levelText);
    d.ref("attackPowerText", attackPowerText);
    d.ref("enhanceLvText", enhanceLvText);
    d.ref("_txtNeedStone", _txtNeedStone);
    d.ref("levelupOnBtnObj", levelupOnBtnObj);
    d.ref("equipBtnObj", equipBtnObj);
    d.ref("removeBtnObj", removeBtnObj);
    d.ref("fixedBtnObj", fixedBtnObj);
    d.ref("lockObj", lockObj);
    d.ref("lockHeroBtn", lockHeroBtn);
    d.ref("lockNameText", lockNameText);
    d.ref("lockDetailText", lockDetailText);
    d.ref("_btnEnhanceUp", _btnEnhanceUp);
    d.ref("_goStoneLock", _goStoneLock);
    d.ref("_txtStoneLock", _txtStoneLock);
    d.field("_sprGrayBtn", _sprGrayBtn, wg::FieldKind::Sprite);
    d.action("ShowLevelUpBtn", [this](const wg::ActionArg&) { ShowLevelUpBtn(); });
}

void UIShowHeroBtn::awake() {
    detailPopup();
    lobby::rebind(_btnEnhanceUp.get(), this, [this] { OnClickEnhanceUp(); });
    lobby::rebind(lockHeroBtn.get(), this, [this] { OnClickLockHero(); });
    lobby::setShown(lockObj.get(), true);
    lobbyCard::setUpStoneLock(_goStoneLock.get(), _txtStoneLock.get());
}

void UIShowHeroBtn::onEnable() {
    // The template that cards are copied from stands for no hero, so it is not filled.
    if (object().name().find(kTemplateName) != std::string::npos) return;
    updateHeroData();
}

// The kind is read from the card's object each time, so a card whose object has changed follows it
// at the next update.
void UIShowHeroBtn::updateHeroData2() { _kind = lobbyCard::kindOf(object()); }

HeroData* UIShowHeroBtn::record() const { return UserData::_myHeroData.find(_kind); }

UIHeroDetailPopup* UIShowHeroBtn::detailPopup() {
    // The panel does not exist before the lobby stands, so the lookup is repeated on each call
    // until it yields one, which is then kept.
    if (!detailPopupObj) detailPopupObj = lobbyHeroDetailPanel();
    return detailPopupObj.get();
}

// The argument is ignored; the kind comes from the card's object. Both deck buttons start hidden,
// and updateHeroData shows the one that fits the record.
void UIShowHeroBtn::InitHeroData(ePrefabs /*kind*/) {
    updateHeroData2();
    lobby::setShown(fixedBtnObj.get(), false);
    std::string kindName(enumName(_kind));
    if (wg::Text* name = _txtName.get()) name->setTextId(wg::formatText(kNameTextFormat, {kindName}));
    bindLevelButton(*this, lobbyCard::kPriceTextName);
    for (auto [button, handler] : {std::pair{equipBtnObj.get(), &UIShowHeroBtn::btnClickEquip},
                                   std::pair{removeBtnObj.get(), &UIShowHeroBtn::btnClickRemove}}) {
        lobby::setShown(button, false);
        lobbyCard::bindButton(*this, button, handler);
        // The Paladin can be neither added nor removed by hand, so his two deck buttons take no
        // taps.
        if (button && isPaladin())
            if (auto* control = button->getComponent<wg::Button>()) control->setInteractable(false);
    }
    if (isPaladin()) lobby::setShown(fixedBtnObj.get(), true);
    updateHeroData();
    startPreview();
    // The bubble recognises its opener's button by name. With the kind in the name, a press on
    // another hero's level button does not pass for the opener's and closes the bubble.
    if (wg::Object* levelButton = levelupOnBtnObj.get()) levelButton->setName(lobbyCard::kLevelButtonPrefix + kindName);
}

void UIShowHeroBtn::startPreview() {
    wg::Object* preview = object().find(kPreviewPath);
    auto* figure = preview ? preview->getComponent<wg::SkeletonGraphic>() : nullptr;
    if (!figure) return;
    auto [rig, skin] = CONHero::figureOf(_kind);
    // A rig that is not among the loaded skeletons leaves the preview untouched.
    if (!Global::_SSdDic.contains(rig)) return;
    figure->setSkeleton(rig);
    figure->setSkin(skin);
    if (figure->hasAnimation(kButtonPreviewAnimation)) figure->play(kButtonPreviewAnimation, true);
    // Switching the preview off and on runs its enabling again with the new rig and skin in place,
    // and leaves it shown even if it was hidden before.
    preview->setActive(false);
    preview->setActive(true);
}

void UIShowHeroBtn::updateHeroData() {
    updateHeroData2();
    HeroData* hero = record();
    // A kind without a record leaves the card as it stands, with the lock that awake put on. For
    // an owned hero the lock is lifted; this method does not put it back.
    if (!hero) return;
    if (hero->_bOwned) lobby::setShown(lockObj.get(), false);
    std::string kindName(enumName(_kind));
    if (wg::Text* name = lockNameText.get()) name->setTextId(wg::formatText(kNameTextFormat, {kindName}));
    if (wg::Text* detail = lockDetailText.get()) detail->setTextId(kLockDetailTextId);
    // The kind's base values are loaded first, then set to the hero's level and enhancement;
    // refreshStatText reads the attack from the result.
    _myHeroDt->getCharDB(kindName);
    _myHeroDt->initData(hero->_myLv, hero->_enhanceLv, 0, 0, _kind);
    myLv = hero->_myLv;
    heroEnhanceLv = hero->_enhanceLv;
    // The price of this level is stored before it is coloured, so that the colour always judges the price shown.
    levelupCost = levelUpCost(kHeroCostRow, hero->_myLv);
    hero->_levelUpCost = levelupCost;
    refreshPriceColorText();
    showDeckButtons(*hero);
    refreshStatText();
    SetEnhanceUI();
}

void UIShowHeroBtn::refreshPriceColorText() {
    lobbyCard::paintLevelPrice(levelupOnBtnObj.get(), levelupOnCostText.get(), levelupCost);
}

// A deck number above 0 means that the hero is in the deck: 2 shows the remove button and hides
// the equip button, 0 does the reverse.
void UIShowHeroBtn::showDeckButtons(const HeroData& hero) {
    bool inDeck = hero._myDeckNum > 0;
    lobby::setShown(removeBtnObj.get(), inDeck);
    lobby::setShown(equipBtnObj.get(), !inDeck);
    if (!isPaladin()) return;
    // The Paladin is always in the deck; the card says nothing about it.
    lobby::setShown(equipBtnObj.get(), false);
    lobby::setShown(removeBtnObj.get(), false);
    lobby::setShown(fixedBtnObj.get(), false);
}

// Writes the fields that updateHeroData has just filled, so it must run after the level,
// enhancement and cost are set.
void UIShowHeroBtn::refreshStatText() {
    lobby::setText(enhanceLvText.get(), lobby::textWith(kEnhanceFormatId, heroEnhanceLv));
    lobby::setText(attackPowerText.get(), Util::GetNumberByKMBT(_myHeroDt->getAttackDamage()));
    lobby::setText(levelText.get(), lobby::textWith(lobbyCard::kLevelFormatId, myLv));
    lobby::setText(levelupOnCostText.get(), Util::GetNumberByKMBT(levelupCost));
}

void UIShowHeroBtn::SetEnhanceUI() {
    lobbyCard::showEnhancePrice(_txtNeedStone.get(), _btnEnhanceUp.get(), heroEnhanceCost(_kind), _sprGrayBtn);
}

// Sells one level at the price last stored on the card, which is the one the player sees.
void UIShowHeroBtn::btnLevlup() {
    if (!affords(UserData::_myRealGold, levelupCost)) return;
    lobby::playSound("effect_etc_coin");
    if (!buyHeroLevels(_kind, 1, levelupCost)) return;
    afterLevels();
}

// Adds levels without a gold check of its own, unlike btnLevlup; payment is the caller's concern.
void UIShowHeroBtn::LevelUp(std::int32_t plusLv) {
    addHeroLevels(_kind, plusLv);
    afterLevels();
}

void UIShowHeroBtn::afterLevels() {
    // An open detail panel follows the hero's new level at once.
    if (UIHeroDetailPopup* panel = detailPopup(); panel && panel->object().activeInHierarchy()) {
        // The panel takes its hero from the shared pick, so the pick must be set before the panel
        // looks up the unit and refreshes.
        UICursorData::_pickHeroName = _kind;
        panel->setHeroEnDt();
        panel->refreshHeroPopupData(nullptr);
    }
    // The record's price is taken over before the boards recolour; updateHeroData then works it
    // out afresh from the new level.
    if (const HeroData* hero = record()) levelupCost = hero->_levelUpCost;
    lobby::refreshBoardColours();
    updateHeroData();
}

void UIShowHeroBtn::ShowLevelUpBtn() { openLevelBubble(*this, levelupOnBtnObj.get(), _kind); }

// The flag picks the bubble's offer: false for ten levels, true for a hundred.
void UIShowHeroBtn::OnCallbackLv10() { buyFromBubble(*this, false); }

void UIShowHeroBtn::OnCallbackLv100() { buyFromBubble(*this, true); }

void UIShowHeroBtn::btnClickEquip() {
    lobby::playSound("fx_click_02");
    UICursorData::_pickHeroName = _kind;
    auto& deck = UserData::_myHeroDeckList;
    // The size is checked before the hero is added, so the deck can reach the limit but not pass
    // it. The pick is already set by then and stays changed even if the deck is full.
    if (static_cast<std::int32_t>(deck.size()) >= UIRootLobby::kHeroDeckMax) return;
    if (std::find(deck.begin(), deck.end(), _kind) != deck.end()) return; // a hero stands in the deck once
    deck.push_back(_kind);
    PlayerPrefEx::setList(kDeckListKey, deck);
    if (MGStage* stage = MGGame::castleSide()) stage->addHero(_kind);
    if (UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get())
        lobbyRoot->SetHeroFaceCut(std::string(enumName(_kind)), true);
    updateHeroData();
}

// Taking out a hero who is not in the list leaves the list unchanged, and the remaining steps
// still run. The record's deck number is zeroed before saving and redrawing, because
// showDeckButtons chooses the button by it. The Paladin has no check here: his disabled and hidden
// button is what keeps him in.
void UIShowHeroBtn::btnClickRemove() {
    UICursorData::_pickHeroName = _kind;
    auto& deck = UserData::_myHeroDeckList;
    deck.erase(std::remove(deck.begin(), deck.end(), _kind), deck.end());
    PlayerPrefEx::setList(kDeckListKey, deck);
    if (MGStage* stage = MGGame::castleSide()) stage->delHero(_kind);
    if (UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get())
        lobbyRoot->SetHeroFaceCut(std::string(enumName(_kind)), false);
    if (HeroData* hero = record()) hero->_myDeckNum = 0;
    saveHeroes();
    updateHeroData();
    lobby::playSound("fx_click_02");
}

// A refused purchase ends here without sound or redraw. After a success the card is updated first,
// then the panel is refreshed for the hero just picked.
void UIShowHeroBtn::OnClickEnhanceUp() {
    if (!buyHeroEnhance(_kind)) return;
    UICursorData::_pickHeroName = _kind;
    updateHeroData();
    if (UIHeroDetailPopup* panel = detailPopup()) panel->refreshHeroPopupData(nullptr);
    lobby::refreshBoardColours();
    lobby::playSound("vm_sfx_main_levelup");
}

// The timer holds the card weakly, as the card may be gone when it fires. While `_lockBtn` is set,
// or before the town opens, a tap does not move the town view.
void UIShowHeroBtn::OnClickLockHero() {
    wg::Weak<UIShowHeroBtn> self(this);
    Util::CallFuncAfterTime(kLockTapGuard, [self] {
        if (UIShowHeroBtn* card = self.get()) card->_lockBtn = false;
    });
    if (_lockBtn || UserData::_TownOpen <= 0) return;
    _lockBtn = true;
    // Heroes are hired at the guild: the card leads to its building in the town.
    if (UIRootTownSub* bar = GameSceneClass::_gTownSubUi.get()) bar->changeTownTo("bldg_guild");
}
