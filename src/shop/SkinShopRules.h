#pragma once
// The rules of the skin shop that need no screen: a skin's kind, whether it can be bought now, the price its cell
// shows, and a purchase by gold, by wood and jewels, or by a series of advertisements. A skin sold for gold or
// for wood and jewels shows that price; an advertisement skin shows the views it still needs.
#include "gamedata/tables/EconomyRecords.h"

#include <cstdint>
#include <string>

namespace shop {

// How a skin is paid, by its row's `NeedIndex`.
enum class SkinPay : std::int32_t { Gold = 0, Ads = 3, WoodAndJewels = 5, NotSold = -1 };
constexpr int kSkinKindCount = 5;

// The kind of a skin by its row's `Type`: castle 0, bowmen 1, footmen 2, bombers 3, catapults 4; -1 otherwise.
int skinKind(const std::string& type);
bool skinOwned(const SkinShopDt& skin);
std::int32_t skinViewsLeft(const SkinShopDt& skin);
// Whether a press on the skin's buy button may buy now (its price white): enough gold, or wood and jewels, or
// views left while the skin before it in the series is finished.
bool skinAffordable(const SkinShopDt& skin);
// The price on the skin's cell: gold, or wood and jewels each, as a number; the views left for an advertisement.
std::string skinPriceText(const SkinShopDt& skin);

// What a press on the buy button did.
enum class SkinBuy { Nothing, Bought, ShowInterstitial, ShowRewarded };
// Buys, or counts one advertisement view, and saves it all at once. `adReady` tells whether the advertisement
// that this view needs (rewarded for the last, an interstitial before) is ready; the caller shows it.
SkinBuy buySkin(const SkinShopDt& skin, bool adReady);
// Whether the advertisement that the skin's next view needs is ready: a rewarded one for the last view, an
// interstitial before it.
bool skinAdReady(const SkinShopDt& skin);

// The skin's name in the player's language.
std::string skinName(const SkinShopDt& skin);
// A bonus line of a skin in Korean or English: the ability's text with its target and value, "+" before a damage
// or health bonus; empty without such an ability.
std::string skinAbilityLine(std::int32_t ability, float value, std::int32_t suffix, bool korean);
// A skin may be worn once it is owned; a kind's first skin, which is not sold, always. Wearing saves it at once.
bool skinWearable(const SkinShopDt& skin);
bool wearSkin(const SkinShopDt& skin);

} // namespace shop
