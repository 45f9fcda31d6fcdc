/*
 * Changes the player's currencies through the wallet and mirrors the result in text counters. An
 * update first lets the wallet change and save the stock, then reads the value back from
 * `UserData`, so a counter shows what is really held, saturation included. Wood and jewels share
 * one path that asks the capacity rule before anything is changed. A missing label skips only the
 * drawing, not the change.
 */
#include "gamedata/wallet/UIShowCurrency.h"

#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "gamedata/wallet/Wallet.h"

#include <cmath>

namespace {

constexpr wg::Color kBelowCapacity = wg::Color::white();
// The palette's red, light enough to read on the dark pill through its ink outline.
constexpr wg::Color kAtCapacity = wg::Color::rgb(0xff6a5c);

} // namespace

void UIShowCurrency::describe(wg::Describe& d) {
    d.ref("_myGoldText", _myGoldText);
    d.ref("_myWoodText", _myWoodText);
    d.ref("_myJewelText", _myJewelText);
    d.ref("_myEnhanceStoneText", _myEnhanceStoneText);
    d.ref("_goldBar", _goldBar);
    d.ref("_woodBar", _woodBar);
    d.ref("_jewelBar", _jewelBar);
    d.ref("_enhanceBar", _enhanceBar);
    d.ref("_goldIcon", _goldIcon);
    d.ref("_woodIcon", _woodIcon);
    d.ref("_jewelIcon", _jewelIcon);
    d.ref("_enhanceIcon", _enhanceIcon);
    d.ref("_nickNameText", _nickNameText);
    d.ref("_goldPlusBtn", _goldPlusBtn);
    d.ref("_jewelPlusBtn", _jewelPlusBtn);
    d.ref("_profileBtn", _profileBtn);
    d.ref("_enhanceLvText", _enhanceLvText);
}

// From here on the `currency` functions find this bar and stop going straight to the wallet.
void UIShowCurrency::awake() { GameSceneClass::_gUiCurrency = this; }

// Shows what the player has without changing it; the bounded counters are written even when full.
void UIShowCurrency::onEnable() {
    UpdateGold(0, false);
    UpdateJewel(0, false, true);
    UpdateWood(0, false, true);
    UpdateEnhanceStone(0, false);
    UpdateMyProfile();
}

void UIShowCurrency::UpdateGold(double addGold, bool bUpdate) {
    if (bUpdate) Wallet::addGold(addGold);
    if (_myGoldText) _myGoldText->setText(Util::GetThousandCommaText(UserData::_myRealGold));
}

void UIShowCurrency::UpdateEnhanceStone(double eStone, bool bUpdate) {
    if (bUpdate) Wallet::addEnhanceStone(eStone);
    // Cut to whole stones, as the saved value is: 12.9 held is shown from 12.
    if (_myEnhanceStoneText)
        _myEnhanceStoneText->setText(Util::GetNumberByKMBT(std::trunc(UserData::_myRealEnhanceStone)));
}

void UIShowCurrency::UpdateWood(std::int32_t wood, bool bUpdate, bool storageNotCheck) {
    updateBounded(UserData::_myWood, &Wallet::addWood, wood, bUpdate, storageNotCheck, _myWoodText.get());
}

void UIShowCurrency::UpdateJewel(std::int32_t jewel, bool bUpdate, bool storageNotCheck) {
    updateBounded(UserData::_myJewel, &Wallet::addJewel, jewel, bUpdate, storageNotCheck, _myJewelText.get());
}

// `stock` refers to the player's own value, so after the deposit it already holds the new amount
// for the redraw; passed by value, the counter would lag one change behind.
void UIShowCurrency::updateBounded(const std::int32_t& stock, Deposit deposit, std::int32_t amount, bool bUpdate,
                                   bool storageNotCheck, wg::Text* label) {
    std::int32_t capacity = Wallet::storageCapacity();
    // A refused amount is lost without a word; the battle screen tells the player that storage is full.
    if (!Wallet::admits(stock, amount, capacity, storageNotCheck)) return markFull(label);
    // The check has just passed, so the wallet is told to skip it. With a capacity of 100, 50 wood
    // on a stock of 99 goes in whole and shows as 149/100 in red.
    if (bUpdate) deposit(amount, true);
    drawBounded(label, stock, capacity);
}

void UIShowCurrency::drawBounded(wg::Text* label, std::int32_t owned, std::int32_t capacity) {
    if (!label) return;
    label->setColor(owned < capacity ? kBelowCapacity : kAtCapacity);
    _mySb.clear();
    _mySb += Util::GetThousandCommaText(owned);
    _mySb += '/';
    _mySb += Util::GetThousandCommaText(capacity);
    label->setText(_mySb);
}

void UIShowCurrency::markFull(wg::Text* label) {
    // The text can stay, because a refused amount leaves the stock as it was.
    if (label) label->setColor(kAtCapacity);
}

void UIShowCurrency::IconScale(eWorkerType type) {
    wg::Object* frame = nullptr;
    switch (type) {
    case eWorkerType::JewelWorker:
        frame = _jewelBar.get();
        break;
    case eWorkerType::GoldWorker:
        frame = _goldBar.get();
        break;
    case eWorkerType::WoodWorker:
        frame = _woodBar.get();
        break;
    case eWorkerType::Enhance:
        frame = _enhanceBar.get();
        break;
    default:
        break;
    }
    if (!frame) return;
    // The second step aims at the absolute scale 1, so the frame ends at its plain size, 0.2
    // seconds after the pulse began.
    wg::Tween::sequence()
        .append(wg::Tween::scale(*frame, kPulseScale, kPulseSeconds).ease(wg::Ease::Linear))
        .append(wg::Tween::scale(*frame, 1.0f, kPulseSeconds).ease(wg::Ease::Linear));
}

void UIShowCurrency::UpdateMyProfile() {
    if (_nickNameText) _nickNameText->setText(UserData::_nickName);
}
