#pragma once
// A lobby card's level button and the shared level-up bubble over it, for the hero and tower cards alike.
#include "collection/UILevelUp.h"
#include "foundation/GameSceneClass.h"
#include "lobby/LobbyShared.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The bubble stands at the centre of `levelButton` and answers the card's ten, hundred and end calls; it holds the
// card weakly, so that a card gone before the answer is not called.
template <class Card> void openLevelBubble(Card& card, wg::Object* levelButton, ePrefabs kind) {
    UILevelUp* bubble = GameSceneClass::_gLevelUpBtn.get();
    if (!bubble || !levelButton) return;
    wg::Rect r = wg::RectTransform::frameOf(levelButton).canvasRect();
    wg::Weak<Card> self(&card);
    bubble->OnShow(
        r.x + r.w / 2, r.y + r.h / 2, 0, kind,
        [self] {
            if (Card* c = self.get()) c->OnCallbackLv10();
        },
        [self] {
            if (Card* c = self.get()) c->OnCallbackLv100();
        },
        [self] {
            if (Card* c = self.get()) c->OnCallBackEnd();
        },
        levelButton->name());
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
