#pragma once
// What the hero and tower cards of the lobby share: the kind a card stands for, its level button and the
// level-up bubble over it, and the colours of its level and enhancement prices.
#include "collection/Purchases.h"
#include "collection/UILevelUp.h"
#include "collection/UpgradeCosts.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Prefabs.h"
#include "lobby/LobbyShared.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

// The bubble stands at the card's level button and answers the card's ten, hundred and end calls.
template <class Card> void openLevelBubble(Card& card, wg::Object* levelButton, ePrefabs kind) {
    UILevelUp* bubble = GameSceneClass::_gLevelUpBtn.get();
    if (bubble && levelButton) bubble->showFor(card, *levelButton, kind);
}

// One level at each press of the card's level button, and then the bubble for ten or a hundred at the same
// button; the card keeps the button's price label.
template <class Card> void bindLevelButton(Card& card, const char* priceLabelName) {
    wg::Object* levelButton = card.levelupOnBtnObj.get();
    if (!levelButton) return;
    lobby::rebind(levelButton->getComponent<wg::Button>(), &card, [&card] {
        card.btnLevlup();
        card.ShowLevelUpBtn();
    });
    if (wg::Object* price = levelButton->findDescendant(priceLabelName))
        card.levelupOnCostText = price->getComponent<wg::Text>();
}

// The bubble has checked the gold against the price it shows; that price is what is paid, and the card adds the
// levels. A card whose kind has no record takes no levels, so nothing is paid for it. Ten levels keep the bubble
// open at its new prices, unless fewer than ten were left to buy.
template <class Card> void buyFromBubble(Card& card, bool hundred) {
    UILevelUp* bubble = GameSceneClass::_gLevelUpBtn.get();
    if (!bubble || !card.record()) return;
    std::int32_t levels = hundred ? bubble->_upCnt100 : bubble->_upCnt10;
    std::int32_t price = hundred ? bubble->_priceLv100 : bubble->_priceLv10;
    if (!payGold(price)) return;
    card.LevelUp(levels);
    if (hundred || levels != kBulkTen) bubble->OnClose();
}

namespace lobbyCard {

// The level button is named after the card's kind with this prefix, so that the bubble knows its opener.
inline constexpr const char* kLevelButtonPrefix = "BTN_";
inline constexpr const char* kPriceTextName = "moneyText"; // the price label within the level button
inline constexpr const char* kLevelFormatId = "UI_Coll_Lv";

// A card's kind is its object's name, the kind's enumeration name, which the lobby gives it when it makes it.
ePrefabs kindOf(const wg::Object& card);

// Binds one of the card's buttons to a handler of the card; a card without that button binds nothing.
template <class Card> void bindButton(Card& card, wg::Object* buttonObject, void (Card::*handler)()) {
    if (!buttonObject) return;
    lobby::rebind(buttonObject->getComponent<wg::Button>(), &card, [&card, handler] { (card.*handler)(); });
}

// The level button green over a price the gold covers, grey over one it does not; with no gold at all it is
// grey, even at a price of nothing.
void paintLevelPrice(wg::Object* levelButton, wg::Text* price, std::int32_t cost);
// The enhancement price in enhance stones and the button's face: the kit's enhancement face when the stones
// cover it, else the card's own grey face.
void showEnhancePrice(wg::Text* price, wg::Button* enhance, double stones, const std::string& greyFace);
// The stone lock over the enhancement stays until the first return, which brings the first enhance stones.
void setUpStoneLock(wg::Object* lock, wg::Text* caption);

} // namespace lobbyCard
