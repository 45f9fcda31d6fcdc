/*
 * Turns the player's gold and enhance stones into the look of a card's prices and buttons. In each
 * paint function a single affordability result drives both the price colour and the button's face,
 * so the two cannot disagree. Nothing here pays or changes the stock.
 */
#include "collection/LobbyCard.h"

#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "lobby/KitLooks.h"

namespace lobbyCard {

// A name outside the enumeration gives None.
ePrefabs kindOf(const wg::Object& card) { return parseEnum<ePrefabs>(card.name()).value_or(ePrefabs::None); }

void paintLevelPrice(wg::Object* levelButton, wg::Text* price, std::int32_t cost) {
    bool affordable = UserData::_myRealGold > 0 && affords(UserData::_myRealGold, cost);
    if (levelButton)
        lobby::setFace(levelButton->getComponent<wg::Button>(),
                       lobby::kitFace(affordable ? &MGRes::_greenBtn : &MGRes::_grayBtn));
    lobby::paintPrice(price, affordable);
}

void showEnhancePrice(wg::Text* price, wg::Button* enhance, double stones, const std::string& greyFace) {
    bool affordable = affords(UserData::_myRealEnhanceStone, stones);
    lobby::setText(price, Util::GetNumberByKMBT(stones));
    lobby::paintPrice(price, affordable);
    lobby::setFace(enhance, affordable ? lobby::kitFace(&MGRes::_enhanceBtn) : greyFace);
}

void setUpStoneLock(wg::Object* lock, wg::Text* caption) {
    constexpr const char* kStoneLockTextId = "UI_Stone_Lock_0";
    // The lock is only hidden here, never shown, so its visible state must come from elsewhere.
    if (UserData::_FirstReturn > 0) lobby::setShown(lock, false);
    if (caption) caption->setTextId(kStoneLockTextId);
}

} // namespace lobbyCard
