/*
 * Shows the lobby's picked tower in detail and sells levels on its two reinforcement tracks.
 * refreshTowerPopupData copies the levels from the player's record, loads them into _myTowerDt,
 * and then updateTowerDetailPopup writes the texts, stats and tracks from those copies. A purchase
 * changes the record rather than the copies, so reinforceTower runs the whole refresh again and
 * then repaints the card the popup was opened from. Both tracks share the same code through Track,
 * which gathers the values and controls of one of them.
 */
#include "collection/towers/UITowerDetailPopup.h"

#include "collection/UpgradeCosts.h"
#include "collection/towers/TowerRules.h"
#include "collection/towers/UIShowTowerBtn.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "gamedata/player/UserData.h"
#include "lobby/KitLooks.h"
#include "lobby/LobbyShared.h"
#include "lobby/UICursorData.h"
#include "lobby/UIRootLobby.h"
#include "lobby/UIRootTopBar.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace {

// Both the animation the picture plays and the one whose length goes into the shown attack time.
constexpr const char* kDetailPictureAnimation = "Attack";
constexpr const char* kMeleeType = "Melee";
constexpr const char* kMax = "MAX";
constexpr float kAttackSpeedTrim = 0.05f; // the attack's last frames overlap the pause after it

std::string textOf(const std::string& id) { return Global::getText(id); }

// Fills the kind into a text id, not into the text: the pattern UI_Tower_Name_{0} becomes the id
// of that kind's name, which is then looked up.
std::string textFilled(const char* pattern, const std::string& kind) { return textOf(wg::formatText(pattern, {kind})); }

} // namespace

void UITowerDetailPopup::describe(wg::Describe& d) {
    d.ref("nameText", nameText);
    d.ref("detailText", detailText);
    d.ref("enhanceLvText", enhanceLvText);
    d.ref("picSkelGrap", picSkelGrap);
    d.ref("_towerDamageText", _towerDamageText);
    d.ref("_towerHitSpeedText", _towerHitSpeedText);
    d.ref("_towerRangeText", _towerRangeText);
    d.ref("_towerTargetText", _towerTargetText);
    d.ref("_towerTargetCountText", _towerTargetCountText);
    d.ref("reinforce1LvText", reinforce1LvText);
    d.ref("reinforce1StatText", reinforce1StatText);
    d.ref("reinforce1DetailText", reinforce1DetailText);
    d.ref("reinforce1NumText", reinforce1NumText);
    d.ref("_res1", _res1);
    d.ref("reinforceing1OnButton", reinforceing1OnButton);
    d.ref("reinforce2LvText", reinforce2LvText);
    d.ref("reinforce2StatText", reinforce2StatText);
    d.ref("reinforce2DetailText", reinforce2DetailText);
    d.ref("reinforce2NumText", reinforce2NumText);
    d.ref("_res2", _res2);
    d.ref("reinforceing2OnButton", reinforceing2OnButton);
    d.ref("_towerSetTitleText", _towerSetTitleText);
    d.ref("_towerSetName1Text", _towerSetName1Text);
    d.ref("_towerSetName2Text", _towerSetName2Text);
    d.ref("_towerSetEffText", _towerSetEffText);
    d.ref("_towerSetDescrpText", _towerSetDescrpText);
    d.ref("enhanceEffGrap", enhanceEffGrap);
    d.ref("closeButton", closeButton);
}

// The data object is made before the buttons are bound, since their handlers go through track,
// which reads it without a check.
void UITowerDetailPopup::awake() {
    _myTowerDt = std::make_unique<MyCharacterData>();
    lobby::rebind(reinforceing1OnButton.get(), this, [this] { reinforceing1BtnClick(); });
    lobby::rebind(reinforceing2OnButton.get(), this, [this] { reinforceing2BtnClick(); });
    lobby::rebind(closeButton.get(), this, [this] { closeBtnClick(); });
}

void UITowerDetailPopup::onEnable() { refreshTowerPopupData(nullptr); }

std::string UITowerDetailPopup::kindName() const { return std::string(enumName(UICursorData::_pickTowerName)); }

// A null tObj keeps the card remembered from before, which lets the popup reload itself after a
// purchase. A pick without a record leaves the old contents standing.
void UITowerDetailPopup::refreshTowerPopupData(wg::Object* tObj) {
    // A card can reach the popup before it has been awake; there is nothing to load into yet, and
    // onEnable fills it later.
    if (!_myTowerDt) return;
    if (tObj) _towerBtnObj = tObj->getComponent<UIShowTowerBtn>();
    const TowerData* record = towerRecord(UICursorData::_pickTowerName);
    if (!record) return;
    // The kind's table row is chosen first, then initData applies the levels to it; the stats and
    // track texts below read the result.
    _myTowerDt->getCharDB(kindName());
    pickTowerLv = record->_myLv;
    reinforce1Lv = record->_reinforce1Lv;
    reinforce2Lv = record->_reinforce2Lv;
    towerEnhanceLv = record->_enhanceLv;
    reinforce1NeedNum = reinforceCopies(reinforce1Lv);
    reinforce2NeedNum = reinforceCopies(reinforce2Lv);
    _myTowerDt->initData(pickTowerLv, towerEnhanceLv, reinforce1Lv, reinforce2Lv, ePrefabs::None);
    updateTowerDetailPopup();
}

// Any number other than 1 gives the second track. The kind is held by reference to the tower's
// table row, so a Track is built for immediate use and must not be kept across a reload for
// another tower.
UITowerDetailPopup::Track UITowerDetailPopup::track(int which) const {
    const CharacterBasicDt& row = _myTowerDt->getBaseDt();
    if (which == 1)
        return {reinforce1Lv,
                reinforce1LvText.get(),
                reinforce1StatText.get(),
                reinforce1DetailText.get(),
                reinforce1NumText.get(),
                _res1.get(),
                reinforceing1OnButton.get(),
                row.Reinforce1};
    return {reinforce2Lv,
            reinforce2LvText.get(),
            reinforce2StatText.get(),
            reinforce2DetailText.get(),
            reinforce2NumText.get(),
            _res2.get(),
            reinforceing2OnButton.get(),
            row.Reinforce2};
}

// Needs _myTowerDt and the level copies, so refreshTowerPopupData comes before it. The picture
// gets its skeleton ahead of fillStats, because the attack time is measured on that skeleton's
// animation.
void UITowerDetailPopup::updateTowerDetailPopup() {
    std::string kind = kindName();
    lobby::setText(nameText.get(), textFilled("UI_Tower_Name_{0}", kind));
    if (wg::SkeletonGraphic* picture = picSkelGrap.get(); picture && Global::_SSdDic.contains(kind)) {
        picture->setSkeleton(kind);
        if (picture->hasAnimation(kDetailPictureAnimation)) picture->play(kDetailPictureAnimation, true);
    }
    lobby::setText(detailText.get(), textFilled("UI_Tower_Description_{0}", kind));
    SetText();
    if (const TowerData* record = towerRecord(UICursorData::_pickTowerName))
        lobby::setText(enhanceLvText.get(), std::to_string(record->_enhanceLv));
    fillStats();
    fillTrack(track(1));
    fillTrack(track(2));
    lobby::setShown(enhanceEffGrap.get(), false);
    lobby::setText(_towerSetTitleText.get(), textFilled("UI_Tower_Set_Name_{0}", kind));
    // In the two list ids the kind follows the digit directly, with no underscore between them as
    // in the other ids.
    lobby::setText(_towerSetName1Text.get(), textFilled("UI_Tower_Set_List1{0}", kind));
    lobby::setText(_towerSetName2Text.get(), textFilled("UI_Tower_Set_List2{0}", kind));
    lobby::setText(_towerSetEffText.get(), textOf("UI_Tower_Common_Set_Effect"));
    lobby::setText(_towerSetDescrpText.get(), textFilled("UI_Tower_Set_{0}", kind));
}

// Damage above the base is shown as a separate bonus: a total of 120 on a base of 100 reads "100
// +20", and equal values give a single number. The attack time adds the animation's length and the
// delay after it, less the trim: 0.65 + 1 - 0.05 reads "1.6s". Without a picture the animation
// counts as 0.
void UITowerDetailPopup::fillStats() {
    const MyCharacterData& m = *_myTowerDt;
    float total = m.getAttackDamage(), base = m.getBaseAttackDamage();
    lobby::setText(_towerDamageText.get(), total - base != 0
                                               ? wg::formatUpTo(base, 1) + " +" + wg::formatUpTo(total - base, 1)
                                               : wg::formatUpTo(total, 1));
    float attack = 0;
    if (wg::SkeletonGraphic* picture = picSkelGrap.get()) attack = picture->duration(kDetailPictureAnimation);
    lobby::setText(_towerHitSpeedText.get(),
                   wg::formatUpTo(attack + m.getAttackAfterDelay() - kAttackSpeedTrim, 1) + "s");
    lobby::setText(_towerRangeText.get(), wg::formatNumber(m.getAttackRange()));
    // Only the exact type Melee gets the first text; any other type gets the second.
    lobby::setText(_towerTargetText.get(),
                   textOf(m.getAttackType() == kMeleeType ? "UI_Stat_Description_1" : "UI_Stat_Description_2"));
    lobby::setText(_towerTargetCountText.get(), std::to_string(m.getAttackMaxCount()));
}

void UITowerDetailPopup::fillTrack(const Track& t) {
    // Level 0 hides the label, though "+0" is still written into it. The text is tested before its
    // object is taken, so a missing label is passed over.
    lobby::setShown(t.levelText ? &t.levelText->object() : nullptr, t.level > 0);
    lobby::setText(t.levelText, "+" + std::to_string(t.level));
    // The stat text comes from _myTowerDt, so it already reflects the reinforcement levels given
    // to initData.
    lobby::setText(t.statText, _myTowerDt->getReinforceStrData(t.kind));
    lobby::setText(t.detailText, textFilled("UI_Detail_Popup_RF_{0}", t.kind));
}

// Prices depend on the stones the player holds as well as on the track's level; this repaints them
// without touching the stats.
void UITowerDetailPopup::SetText() {
    priceTrack(track(1));
    priceTrack(track(2));
}

// The face chosen here is more than decoration: buy reads it back and stops at the gray one. It is
// first set by whether the stones cover the price, then forced to gray at the top level, where no
// price applies.
void UITowerDetailPopup::priceTrack(const Track& t) {
    const TowerData* record = towerRecord(UICursorData::_pickTowerName);
    double price = record ? reinforceCost(record->_starGrade, t.level) : 0;
    lobby::setText(t.priceText, wg::formatNumber(price));
    bool affordable = UserData::_myRealEnhanceStone >= price;
    lobby::setFace(t.button, lobby::kitFace(affordable ? &MGRes::_enhanceBtn : &MGRes::_grayBtn));
    // The same as reaching kReinforceMaxLv: with a top of ten, level 9 still shows a price and
    // level 10 shows MAX.
    if (t.level > kReinforceMaxLv - 1) {
        lobby::setFace(t.button, lobby::kitFace(&MGRes::_grayBtn));
        lobby::setText(t.priceText, kMax);
        lobby::setShown(t.stoneIcon, false);
    } else {
        // Shown again explicitly, since the tower displayed before may have hidden the icon at its
        // top level.
        lobby::setShown(t.stoneIcon, true);
    }
}

void UITowerDetailPopup::reinforceing1BtnClick() { buy(1); }

void UITowerDetailPopup::reinforceing2BtnClick() { buy(2); }

// The button's face at the last refresh tells whether the track can be bought.
void UITowerDetailPopup::buy(int which) {
    // A button without a target graphic skips the face test, and the purchase is then left to
    // buyReinforce, which can refuse it too. Nothing is repainted after a refusal.
    wg::Button* button = track(which).button;
    wg::Image* face = button ? button->targetGraphic() : nullptr;
    if (face && face->sprite() == lobby::kitFace(&MGRes::_grayBtn)) return;
    if (!buyReinforce(UICursorData::_pickTowerName, which)) return;
    reinforceTower();
}

void UITowerDetailPopup::reinforceTower() {
    // The popup reloads first and keeps its card, because null is passed; the card is held weakly
    // and is skipped if it has gone.
    refreshTowerPopupData(nullptr);
    // The purchase has already brought the tower on its slot up to date and saved the records.
    if (UIShowTowerBtn* card = _towerBtnObj.get()) card->updateTowerData();
    lobby::playSound("vm_sfx_main_levelup");
}

void UITowerDetailPopup::closeBtnClick() {
    UIRootLobby* root = GameSceneClass::_gLobbyUiRoot.get();
    if (root) {
        lobby::setShown(root->towerDetailPopupObj.get(), false);
        lobby::setShown(root->subPopupObj.get(), false);
    }
    // Hidden separately from the lobby's objects, so the popup closes even when there is no lobby
    // root.
    object().setActive(false);
    lobby::playSound("fx_click_02");
}
