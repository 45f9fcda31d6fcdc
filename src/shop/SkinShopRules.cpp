/*
 * Decides what a skin costs, whether it can be had now, and carries out the purchase or the
 * wearing. Each rule reads the way of payment from the skin's row and the progress from the
 * player's skin data: an upgrade count of 1 marks a skin as owned, and a separate store holds the
 * advertisement views left. buySkin checks ownership and price itself before it changes anything,
 * but it only answers which advertisement to show; showing it is left to the caller, who gets the
 * readiness for `adReady` from skinAdReady.
 */
#include "shop/SkinShopRules.h"

#include "foundation/Global.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserSkinData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/wallet/CurrencyChange.h"
#include "services/AdsManager.h"

#include "foundation/Util.h"

#include "engine/core/Numbers.h"

#include <array>
#include <string_view>

namespace shop {
namespace {

// The position in this list is the kind number, and wearSkin uses it as the index into the list of
// worn skins, so a new order would put skins on the wrong kind.
constexpr std::array<std::string_view, kSkinKindCount> kKindTypes = {"BaseBlank", "MinionHumanBow", "MinionHumanSword",
                                                                     "MinionHumanBomb", "MinionCatapult"};

constexpr std::int32_t kDamageAbility = 1, kHealthAbility = 3;

bool korean() { return Util::GetSystemLanguage() == "KOR"; }

// A number outside the enum survives the cast; skinAffordable then matches no case and answers
// false.
SkinPay payOf(const SkinShopDt& skin) { return static_cast<SkinPay>(skin.NeedIndex); }

// Takes the full amount from wood and again from jewels, which is why skinAffordable wants each of
// them to cover the price.
void spend(SkinPay pay, std::int32_t amount) {
    if (pay == SkinPay::Gold) return currency::addGold(-amount);
    currency::addWoodAndJewel(-amount, false);
}

} // namespace

int skinKind(const std::string& type) {
    for (size_t i = 0; i < kKindTypes.size(); ++i)
        if (kKindTypes[i] == type) return static_cast<int>(i);
    return -1;
}

bool skinOwned(const SkinShopDt& skin) { return UserSkinData::GetUpgradeCnt(skin.Index) == 1; }

std::int32_t skinViewsLeft(const SkinShopDt& skin) {
    // No entry means that no view has been counted yet, so the row's full number is still to be
    // watched.
    const std::int32_t* left = UserSkinData::_adsCntDic.find(skin.Index);
    return left ? *left : skin.AdsCnt;
}

bool skinAffordable(const SkinShopDt& skin) {
    switch (payOf(skin)) {
    case SkinPay::Gold:
        return UserData::_myRealGold >= skin.NeedValue;
    case SkinPay::WoodAndJewels:
        return UserData::_myWood >= skin.NeedValue && UserData::_myJewel >= skin.NeedValue;
    case SkinPay::Ads: {
        if (skinViewsLeft(skin) <= 0) return false;
        // A series is watched in order: the skin before must be finished or owned.
        const std::int32_t* before = UserSkinData::_adsCntDic.find(skin.Index - 1);
        return !before || *before <= 0 || UserSkinData::GetUpgradeCnt(skin.Index - 1) == 1;
    }
    case SkinPay::NotSold:
        break;
    }
    return false;
}

std::string skinPriceText(const SkinShopDt& skin) {
    if (payOf(skin) == SkinPay::Gold || payOf(skin) == SkinPay::WoodAndJewels)
        return wg::formatNumber(std::int64_t{skin.NeedValue});
    // A skin that is not sold ends up here as well, since only the two priced kinds return above.
    return wg::formatText(Global::getText("UI_ADS_LEFT"), {std::int64_t{skinViewsLeft(skin)}});
}

SkinBuy buySkin(const SkinShopDt& skin, bool adReady) {
    // Past this line the skin is not yet owned and its price is covered, so nothing is paid twice
    // and spend needs no check of its own.
    if (skinOwned(skin) || !skinAffordable(skin)) return SkinBuy::Nothing;
    const SkinPay pay = payOf(skin);
    if (pay == SkinPay::Gold || pay == SkinPay::WoodAndJewels) {
        spend(pay, skin.NeedValue);
        UserSkinData::SetUpgradeCnt(skin.Index);
        return SkinBuy::Bought;
    }
    if (!adReady) return SkinBuy::Nothing; // the buy button stays grey until the advertisement is ready
    const std::int32_t left = skinViewsLeft(skin);
    // The view is counted and saved before the caller shows the advertisement. `left` keeps the
    // number from before: a skin with 3 views answers ShowInterstitial at 3 and at 2, and at 1 it
    // stores 0, becomes owned and answers ShowRewarded.
    UserSkinData::_adsCntDic.set(skin.Index, std::max(left - 1, 0));
    UserSkinData::SaveAdsCntData();
    if (left > 1) return SkinBuy::ShowInterstitial;
    UserSkinData::SetUpgradeCnt(skin.Index);
    return SkinBuy::ShowRewarded;
}

bool skinAdReady(const SkinShopDt& skin) {
    const AdsManager* ads = AdsManager::instance();
    if (!ads) return false;
    // Has to agree with buySkin on which view is the last: exactly 1 left asks for the rewarded
    // video.
    return skinViewsLeft(skin) == 1 ? ads->isRewardVideoAvaiable() : ads->isInterstalAdsReady();
}

std::string skinName(const SkinShopDt& skin) { return korean() ? skin.NameKor : skin.NameEng; }

std::string skinAbilityLine(std::int32_t ability, float value, std::int32_t suffix, bool korean) {
    RowRef<AbiltiesDt> row = DBLoader::GetAbilData(ability);
    if (!row) return {};
    const std::string lead = ability == kDamageAbility || ability == kHealthAbility ? "+" : "";
    const std::string& pattern = korean ? row->Abilties : row->AbiltiesENG;
    // The value as the table writes it: whole amounts without a point, a fraction kept ("5", "2.5").
    const std::string amount = wg::formatNumber(value);
    // With a target row the pattern gets the target first and the amount second; without one the
    // amount is its only value.
    if (RowRef<SuffixDt> target = DBLoader::GetSuffixData(suffix))
        return lead + wg::formatText(pattern, {korean ? target->ItemTarget : target->ItemTargetEng, amount});
    return lead + wg::formatText(pattern, {amount});
}

bool skinWearable(const SkinShopDt& skin) { return skinOwned(skin) || payOf(skin) == SkinPay::NotSold; }

bool wearSkin(const SkinShopDt& skin) {
    const int kind = skinKind(skin.Type);
    auto& worn = UserSkinData::_eqDataList;
    // The negative kind is ruled out before the cast, which would turn -1 into a huge index. The
    // size test covers a worn list that is shorter than the kinds.
    if (kind < 0 || static_cast<size_t>(kind) >= worn.size() || !skinWearable(skin)) return false;
    worn[static_cast<size_t>(kind)] = skin.Index;
    UserSkinData::SaveEqData();
    return true;
}

} // namespace shop
