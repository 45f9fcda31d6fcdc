/*
 * Shows one item in detail and lets the player enhance, identify or discard it. The popup stores
 * the item's place, not a pointer, and looks the item up again on each click and when an
 * identification ends. ShowItemPopup picks one of three layouts and fills it; a successful
 * enhancement or identification runs it again and then has the board redraw. Identification ends
 * after a delay, and its timers act only while _tweening is set and their run number is still the
 * current one.
 */
#include "collection/items/UIItemInfoPopup.h"

#include "collection/UpgradeCosts.h"
#include "collection/items/UIEquipment.h"
#include "collection/items/UIItemBoard.h"
#include "collection/items/UIItemCell.h"
#include "collection/items/UIItemRemovePopup.h"
#include "foundation/DisplayWidgets.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/UIRoot.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UtilStorage.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/KitLooks.h"
#include "lobby/LobbyShared.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"

#include <cmath>

using lobby::setShown;
namespace ir = itemrules;

namespace {

// The values are also positions in _layout, _txtName and _imgList, so those lists must be bound in
// this order.
enum Layout : std::int32_t { kEquipment = 0, kJewel = 1, kUnknown = 2 };
constexpr int kRollTop = 101; // a roll is a whole number 0 to 100
constexpr const char* kInfoClick = "fx_click_02";

bool korean() { return Util::GetSystemLanguage() == "KOR"; }

void infoAlert(const char* textId) {
    // Without a UI root the message is dropped.
    if (UIRoot* root = GameSceneClass::_gUiRoot.get()) root->ShowSimpleAlert(Global::getText(textId));
}

std::string upTo2(double v) { return wg::formatUpTo(v, 2); }

bool whole(float v) { return std::floor(v) == v; }

// Null tells ShowItemPopup to leave the type text alone.
const char* kindCaption(eEquipment kind) {
    switch (kind) {
    case eEquipment::Weapon:
        return "UI_Item_6";
    case eEquipment::Armory:
        return "UI_Item_5";
    case eEquipment::Accessories:
        return "UI_Item_7";
    case eEquipment::Gem:
        return "UI_Item_15";
    default:
        return nullptr;
    }
}

// Gives null past the end, so an item with more options than there are bound text lines does not
// read outside the list.
template <class T> T* infoAt(const wg::RefList<T>& list, std::size_t i) { return i < list.size() ? list[i] : nullptr; }

// One option line: its label (what it raises, for whom), the value shown and its range.
std::string optionLine(const Item& item, std::size_t i) {
    // The index is not checked here; fillEquipment keeps it below the size of the option list.
    const sItemOption& o = item._optionList[i];
    RowRef<AbiltiesDt> ability = DBLoader::GetAbilData(o._abilIdx);
    // The label is a format string whose places are filled at the end of this function, so the
    // sign is put in front of the whole text and not directly before the number.
    std::string label = ability && (ability->Index == 1 || ability->Index == 3) && o._value > 0 ? "+" : "";
    if (ability) label += korean() ? ability->Abilties : ability->AbiltiesENG;
    std::vector<float> range;
    bool target = false;
    std::string targetName;
    // The position of the option decides where its range comes from: the first takes it from the
    // item itself, the second from the prefix table, later ones from the options table. The same
    // _etcIdx therefore means a different table at position 1 than at position 2.
    if (i == 0) {
        range = Util::GetItemEqStatRange(item);
        target = static_cast<bool>(DBLoader::GetSuffixData(o._suffixIdx));
    } else if (i == 1) {
        if (RowRef<PrefixDt> prefix = DBLoader::GetPrefixData(o._etcIdx)) range = prefix->StatRange;
        target = static_cast<bool>(DBLoader::GetSuffixData(o._suffixIdx));
    } else if (RowRef<OptionsDt> extra = DBLoader::GetOptionData(o._etcIdx)) {
        range = extra->StatRange;
        target = extra->SuffixIndex != -1;
    }
    // The code below reads two bounds, so a missing row or a short list becomes 0 to 0.
    if (range.size() < 2) range = {0, 0};
    if (RowRef<SuffixDt> suffix = DBLoader::GetSuffixData(o._suffixIdx))
        targetName = korean() ? suffix->ItemTarget : suffix->ItemTargetEng;
    RowRef<EquipmentDt> row = DBLoader::GetEquipmentData(item._iNo);
    // Only the first option grows with enhancement: a value of 10 with an UpgradeValue of 1.5 at
    // +4 is shown as 16.
    float v = o._value + (i == 0 && row ? row->UpgradeValue * static_cast<float>(item._upgradeCnt) : 0.0f);
    // The bounds alone choose the format. With 0.5 to 2 one bound is fractional, so the value is
    // shown with up to two decimals and neither bound is cut to an integer; with 10 to 20 both
    // bounds are printed as integers.
    bool fractions = !whole(range[0]) || !whole(range[1]);
    std::string value = fractions ? upTo2(v) : wg::formatNumber(v);
    std::string lo = fractions ? wg::formatNumber(range[0]) : wg::formatNumber(std::int64_t(range[0]));
    std::string hi = fractions ? wg::formatNumber(range[1]) : wg::formatNumber(std::int64_t(range[1]));
    // With a target the label's {0} is the target and {1} the value, which moves the range to {2}
    // and {3}. Without one the label's {0} is the value and the range follows at {1} and {2}. A
    // label must therefore have the places that fit its case.
    if (target) return wg::formatText(label + " <color=#c0c0c0>[{2} ~ {3}]</color>", {targetName, value, lo, hi});
    return wg::formatText(label + " <color=#c0c0c0>[{1} ~ {2}]</color>", {value, lo, hi});
}

} // namespace

void UIItemInfoPopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.refs("_imgList", _imgList);
    d.refs("_txtName", _txtName);
    d.refs("_txtOptionList", _txtOptionList);
    d.refs("_txtGemOptionList", _txtGemOptionList);
    d.ref("_ratingStarList", _ratingStarList);
    d.ref("_txtType", _txtType);
    d.ref("_txtNeedStone", _txtNeedStone);
    d.ref("_txtPercent", _txtPercent);
    d.ref("_txtRating", _txtRating);
    d.ref("_needTowerGem", _needTowerGem);
    d.ref("_txtIdentifyGold", _txtIdentifyGold);
    d.ref("_enhanceBtn", _enhanceBtn);
    d.ref("_identifyButton", _identifyButton);
    d.ref("_removeButton", _removeButton);
    d.refs("_layout", _layout);
    d.refs("_particle", _particle);
    d.ref("_identifyParicle", _identifyParicle);
    d.ref("_identifyIcon", _identifyIcon);
    d.ref("_slider", _slider);
    d.ref("_btnImg", _btnImg);
    d.ref("_itemBg1", _itemBg1);
    d.ref("_itemBg2", _itemBg2);
    d.ref("_btnIdentify", _btnIdentify);
    d.action("OnClickEnhance", [this] { OnClickEnhance(); });
    d.action("OnClickUnknown", [this] { OnClickUnknown(); });
    d.action("OnClickRemoveItem", [this] { OnClickRemoveItem(); });
}

void UIItemInfoPopup::awake() {
    UIPopup::awake();
    GameSceneClass::_gUIItemInfoPopup = this;
    lobby::rebind(_enhanceBtn.get(), this, [this] { OnClickEnhance(); });
    lobby::rebind(_identifyButton.get(), this, [this] { OnClickUnknown(); });
    lobby::rebind(_removeButton.get(), this, [this] { OnClickRemoveItem(); });
}

// Puts the popup back into its idle state, since it may have been hidden while an effect or the
// identification bar was still showing.
void UIItemInfoPopup::onEnable() {
    UIPopup::onEnable();
    for (const auto& effect : _particle) setShown(effect.get(), false);
    setShown(_identifyParicle.get(), false);
    if (wg::Slider* bar = _slider.get()) {
        bar->setValue(0, false);
        bar->object().setActive(false);
    }
    _tweening = false;
    if (wg::Image* button = _btnIdentify.get(); button && MGRes::exists())
        button->setSprite(MGRes::Instance()._greenBtn);
    setShown(_identifyIcon.get(), false);
}

void UIItemInfoPopup::onDisable() {
    UIPopup::onDisable();
    // Cancels a running identification: a timer started as run 4 finds 5 here and returns, so the
    // item is not identified after the popup has gone.
    ++_identifyRun;
    _tweening = false;
}

void UIItemInfoPopup::OnCloseFunc() {
    // The same cancellation on closing, without relying on the object being disabled. Raising the
    // number twice does no harm, because the timers only test whether it is still theirs.
    ++_identifyRun;
    _tweening = false;
}

// Null when the place holds no item, so callers test the result. They use the pointer within the
// call and do not store it, as the item may be gone by the next click.
Item* UIItemInfoPopup::item() const { return ir::resolve(_place); }

void UIItemInfoPopup::ShowItemPopup(const ir::ItemPlace& place) {
    // The place is taken over even when it turns out to hold nothing; in that case the widgets
    // stay as they are.
    _place = place;
    Item* shown = item();
    if (!shown) return;
    lobby::setText(_txtRating.get(), "");
    // The jewel test comes first, so a jewel gets the jewel layout even if it is marked unknown.
    // The steps below read _typeIdx, so it must be set before any of them runs.
    _typeIdx = ir::isJewel(*shown) ? kJewel : shown->_unknown ? kUnknown : kEquipment;
    fillPrices(*shown);
    object().setActive(true);
    // Comes after the activation because onEnable hides this icon.
    setShown(_identifyIcon.get(), _typeIdx == kUnknown && !_tweening);
    LayoutActive(*shown);
    if (const char* caption = kindCaption(shown->GetEquipmentType()))
        lobby::setText(_txtType.get(), Global::getText(caption));
    std::string name = itemName(*shown);
    lobby::setText(infoAt(_txtName, std::size_t(_typeIdx)),
                   _typeIdx == kUnknown ? wg::formatText(Global::getText("UI_Item_20"), {name}) : name);
    if (_typeIdx == kJewel) fillJewel(*shown);
    if (_typeIdx == kEquipment) fillEquipment(*shown);
}

// Fills either the identification price or the enhancement price, chance and button, depending on
// _typeIdx. An item without an equipment row changes nothing here, _upgradePercent included, which
// is why OnClickEnhance looks for the row itself.
void UIItemInfoPopup::fillPrices(const Item& shown) {
    RowRef<EquipmentDt> row = DBLoader::GetEquipmentData(shown._iNo);
    if (!row) return;
    if (_typeIdx == kUnknown) {
        std::int32_t price = ir::identifyPrice(*row);
        lobby::setText(_txtIdentifyGold.get(), wg::formatNumber(std::int64_t{price}));
        lobby::paintPrice(_txtIdentifyGold.get(), UserData::_myRealGold >= price);
        return;
    }
    std::int32_t price = ir::enhancePrice(*row, shown._upgradeCnt, labFactor());
    _upgradePercent = ir::enhanceChance(*row, shown._upgradeCnt);
    // A chance of 0 closes enhancement for this item: the price reads "0" and is painted as
    // affordable, the chance gives way to a fixed text and the button turns grey and stops
    // reacting. OnClickEnhance tests the same stored chance.
    bool open = _upgradePercent > 0;
    lobby::setText(_txtNeedStone.get(), open ? wg::formatNumber(std::int64_t{price}) : "0");
    lobby::paintPrice(_txtNeedStone.get(), !open || UserData::_myRealEnhanceStone >= price);
    lobby::setText(_txtPercent.get(),
                   open ? wg::formatText(Global::getText("UI_Item_4"), {wg::formatNumber(_upgradePercent)})
                        : Global::getText("UI_Item_36"));
    if (wg::Image* face = _btnImg.get(); face && MGRes::exists())
        face->setSprite(open ? MGRes::Instance()._blueBtn : MGRes::Instance()._grayBtn);
    if (wg::Button* button = _enhanceBtn.get()) button->setInteractable(open);
}

void UIItemInfoPopup::LayoutActive(const Item& shown) {
    for (std::size_t i = 0; i < _layout.size(); ++i) setShown(_layout[i], static_cast<std::int32_t>(i) == _typeIdx);
    std::int32_t tier = equipmentTier(shown._iNo);
    if (_typeIdx == kEquipment) {
        wg::Color colour = Util::GetRatingTextColor(shown.GetRating(), false, tier);
        if (wg::Image* bg = _itemBg1.get()) bg->setColor(colour);
        if (wg::Image* bg = _itemBg2.get()) bg->setColor(colour);
        if (wg::Text* name = infoAt(_txtName, 0))
            name->setColor(Util::GetRatingTextColor(shown.GetRating(), true, tier));
    }
    // A jewel shows no stars; fillJewel writes its tier as a number.
    showStars(_ratingStarList.get(), _typeIdx == kJewel ? 0 : tier);
    if (wg::Image* picture = infoAt(_imgList, std::size_t(_typeIdx)); picture && MGRes::exists()) {
        picture->setSprite(MGRes::Instance().GetItemSprite(shown._iNo));
        picture->setPreserveAspect(true);
        // An unidentified item is painted black only while no identification runs, so a redraw
        // during one does not cover the picture again once the first timer has revealed it.
        picture->setColor(_typeIdx == kUnknown && _tweening == false ? wg::Color{0, 0, 0, 1} : wg::Color::white());
    }
}

// Puts the name together as enhancement, prefix, suffix, base name. With count 3, prefix "A",
// suffix "B" and name "C" it gives " +3 A B C"; with count 0 the number is left out.
std::string UIItemInfoPopup::itemName(const Item& shown) const {
    std::string lead = shown._upgradeCnt != 0 ? " +" + wg::formatNumber(std::int64_t{shown._upgradeCnt}) + " " : "";
    RowRef<ItemDt> row = shown.GetItemData();
    std::string name = row ? (korean() ? row->NameKor : row->NameEng) : "";
    // Prefix and suffix both come from the second option, and only when the item has at least
    // three options and the second one has a prefix index.
    if (shown._optionList.size() >= 3 && shown._optionList[1]._etcIdx != -1) {
        const sItemOption& second = shown._optionList[1];
        std::string words;
        if (RowRef<PrefixDt> prefix = DBLoader::GetPrefixData(second._etcIdx))
            words = korean() ? prefix->PrefixKor : prefix->PrefixEng;
        if (second._suffixIdx != -1)
            if (RowRef<SuffixDt> suffix = DBLoader::GetSuffixData(second._suffixIdx))
                words += " " + (korean() ? suffix->SuffixKor : suffix->SuffixEng);
        return lead + words + " " + name;
    }
    return lead + name;
}

void UIItemInfoPopup::fillJewel(const Item& shown) {
    // All lines are emptied first, because this jewel may fill fewer of them than the one shown
    // before.
    for (const auto& line : _txtGemOptionList) lobby::setText(line.get(), "");
    RowRef<GemDt> gem = DBLoader::GetGemData(shown._iNo);
    if (!gem) return;
    lobby::setText(_needTowerGem.get(), korean() ? gem->DescKOR : gem->DescENG);
    RowRef<AbiltiesDt> ability = DBLoader::GetAbilData(gem->AbilitiesIndex);
    // Each suffix gives one line. Here StatRange is not a pair of bounds: its entry i is the value
    // for suffix i, and a suffix without an entry shows 0.
    for (std::size_t i = 0; i < gem->SuffixIndex.size(); ++i) {
        lobby::setText(_txtRating.get(), wg::formatNumber(std::int64_t{gem->Tier}));
        RowRef<SuffixDt> suffix = DBLoader::GetSuffixData(gem->SuffixIndex[i]);
        std::string target = suffix ? (korean() ? suffix->ItemTarget : suffix->ItemTargetEng) : "";
        float value = i < gem->StatRange.size() ? gem->StatRange[i] : 0;
        std::string label = ability ? (korean() ? ability->Abilties : ability->AbiltiesENG) : "";
        lobby::setText(infoAt(_txtGemOptionList, i), "+" + wg::formatText(label, {target, upTo2(value)}));
    }
}

void UIItemInfoPopup::fillEquipment(const Item& shown) {
    for (const auto& line : _txtOptionList) lobby::setText(line.get(), "");
    RowRef<EquipmentDt> row = DBLoader::GetEquipmentData(shown._iNo);
    for (std::size_t i = 0; i < shown._optionList.size(); ++i) {
        // The first line is built on the equipment row; without that row it stays empty and the
        // other options keep their own lines.
        if (i == 0 && !row) continue;
        std::string text = optionLine(shown, i);
        // The red number is the part that enhancement adds, and the value in the line already
        // contains it: with an UpgradeValue of 1.5 at +4 the line ends in "+6". The finished line
        // goes in as an argument and not as the format, so only the two places of this template
        // are filled.
        if (i == 0 && shown._upgradeCnt >= 1 && row)
            text = wg::formatText("{0} <color=#ff0000>+{1}</color>",
                                  {text, upTo2(row->UpgradeValue * static_cast<float>(shown._upgradeCnt))});
        lobby::setText(infoAt(_txtOptionList, i), text);
    }
}

void UIItemInfoPopup::playEffect(std::size_t which) {
    // Switches the other effects off, so at most one shows. OnClickEnhance uses 1 for success and
    // 0 for failure.
    for (std::size_t i = 0; i < _particle.size(); ++i) setShown(_particle[i], i == which);
}

bool UIItemInfoPopup::effIsPlaying() const {
    for (const auto& effect : _particle) {
        // An entry that is null or has no UIEffectOnce counts as not playing and so never blocks
        // the next enhancement.
        const UIEffectOnce* burst = effect ? effect->getComponent<UIEffectOnce>() : nullptr;
        if (burst && burst->effIsPlaying()) return true;
    }
    return false;
}

void UIItemInfoPopup::OnClickEnhance() {
    Item* shown = item();
    // One enhancement at a time: the next waits until the last one's effect has played.
    if (!shown || _upgradePercent <= 0 || effIsPlaying()) return;
    RowRef<EquipmentDt> row = DBLoader::GetEquipmentData(shown->_iNo);
    if (!row) return;
    // The price is worked out again from the item as it is now and not taken from the text on the
    // button.
    if (UserData::_myRealEnhanceStone < ir::enhancePrice(*row, shown->_upgradeCnt, labFactor())) {
        infoAlert("UI_Item_35");
        return;
    }
    std::optional<bool> success = ir::enhance(*shown, wg::Random::range(0, kRollTop));
    // An empty result is neither success nor failure, so it ends without alert, sound or effect.
    if (!success) return;
    if (*success) {
        // Success changes the item, so the whole popup is drawn again, with new name, options,
        // price and chance, and the board follows. A failure redraws only the prices.
        ShowItemPopup(_place);
        if (UIItemBoard* board = GameSceneClass::_gUIItemBoard.get()) board->RefreshShown();
        lobby::playSound("00_vm_sfx_item_smelt_success");
        infoAlert("UI_Item_21");
        playEffect(1);
    } else {
        fillPrices(*shown);
        lobby::playSound("00_vm_sfx_item_smelt_fail");
        infoAlert("UI_Item_22");
        playEffect(0);
    }
}

void UIItemInfoPopup::OnClickUnknown() {
    Item* shown = item();
    RowRef<EquipmentDt> row = shown ? DBLoader::GetEquipmentData(shown->_iNo) : nullptr;
    // _tweening keeps a second click from starting another identification while one runs.
    if (_tweening || !row) return;
    if (UserData::_myRealGold < ir::identifyPrice(*row)) {
        infoAlert("UI_Item_35");
        return;
    }
    _tweening = true;
    // Each start gets its own number, which both timers capture. A timer left over from a
    // cancelled run then does nothing, even if a new run has set _tweening again.
    int run = ++_identifyRun;
    if (wg::Slider* bar = _slider.get()) {
        bar->object().setActive(true);
        wg::Tween::to(0.0f, 1.0f, kIdentifyBarSeconds, [bar](float v) { bar->setValue(v, false); }).link(this);
    }
    if (wg::Image* button = _btnIdentify.get(); button && MGRes::exists())
        button->setSprite(MGRes::Instance()._grayBtn);
    // The end of the bar only reveals the picture and plays the effect; the item itself changes in
    // IdentifyComplete. kIdentifyBarSeconds must stay below kIdentifySeconds, because
    // IdentifyComplete clears _tweening and this callback would then return without hiding the
    // bar.
    wg::Tween::call(kIdentifyBarSeconds, this, [this, run] {
        if (run != _identifyRun || !_tweening) return;
        if (wg::Slider* bar = _slider.get()) bar->object().setActive(false);
        if (wg::Image* picture = infoAt(_imgList, kUnknown)) picture->setColor(wg::Color::white());
        setShown(_identifyIcon.get(), false);
        setShown(_identifyParicle.get(), true);
        lobby::playSound("00_vm_sfx_item_identify");
    });
    wg::Tween::call(kIdentifySeconds, this, [this, run] {
        if (run == _identifyRun && _tweening) IdentifyComplete();
    });
}

void UIItemInfoPopup::IdentifyComplete() {
    // Cleared before anything else, so that the early returns below do not leave the popup blocked
    // and the redraw sees no running identification.
    _tweening = false;
    Item* shown = item();
    if (!shown) return;
    // The gold was tested when the bar started but can have changed during the wait, so a refusal
    // at this point is answered with the same alert.
    if (!ir::identify(*shown)) {
        infoAlert("UI_Item_35");
        return;
    }
    // Chooses the layout anew: once the item is no longer marked unknown, the popup moves from the
    // unknown layout to the equipment one.
    ShowItemPopup(_place);
    UIActScale(eUIAct::ScaleIn);
    if (UIItemBoard* board = GameSceneClass::_gUIItemBoard.get()) board->RefreshShown();
}

void UIItemInfoPopup::OnClickRemoveItem() {
    if (_tweening) return;
    Item* shown = item();
    if (!shown) return;
    // Item and place are copied before the popup closes, because the confirmation is answered
    // later, when this popup may be closed or show another item.
    Item copy = *shown;
    ir::ItemPlace place = _place;
    OnClose();
    lobby::playSound(kInfoClick);
    // Captures the place by value and not the popup, and looks the board up only when the discard
    // really happens.
    auto discard = [place](const Item&) {
        if (UIItemBoard* board = GameSceneClass::_gUIItemBoard.get()) board->CallBackRemoveItem(place);
    };
    // An item of rating 0 is discarded at once; any other rating goes through the confirmation
    // popup, and without that popup nothing is discarded.
    if (copy._rating == 0) return discard(copy);
    if (UIItemRemovePopup* confirm = GameSceneClass::_gUIItemRemovePopup.get()) confirm->Init(copy, discard);
}
