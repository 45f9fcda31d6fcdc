#pragma once
// Opening the shared level-up bubble over a lobby card's level button, for the hero and tower cards alike.
#include "collection/UILevelUp.h"
#include "foundation/GameSceneClass.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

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
