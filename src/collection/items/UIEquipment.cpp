/*
 * Draws one tab's equipment slots from a copy of that tab's slot map and tracks the slot being
 * carried. Showing a tab runs a full update: locks and stars are cleared, a fresh copy is taken,
 * each slot is drawn from it, and the bonuses and the save follow. The parallel image and text
 * lists share the slot number as their index. Hit tests and drag geometry use the glow rectangles,
 * so an empty slot can still be found.
 */
#include "collection/items/UIEquipment.h"

#include "battle/MGGame.h"
#include "battle/MGTeam.h"
#include "collection/items/UIItemCell.h"
#include "foundation/GameSceneClass.h"
#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "gamedata/player/UserItemData.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

using lobby::setShown;

namespace {

constexpr float kPickedAlpha = 0.5f;

// A missing entry gives null instead of a read past the end. Callers cast slot numbers to size_t,
// so -1 becomes a huge index and gives null as well.
template <class T> T* at(const wg::RefList<T>& list, std::size_t i) { return i < list.size() ? list[i] : nullptr; }

} // namespace

// The lobby root and the battle may each be absent; that half is then skipped.
void applyCastleBonuses() {
    if (UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get()) lobbyRoot->refreshGate();
    if (MGGame* game = GameSceneClass::_gMGGame.get(); game && game->_gTeamManager) {
        game->_gTeamManager->InitMyTeamItemData();
        game->_gTeamManager->InitMyTeamTalentsData();
    }
}

void UIEquipment::describe(wg::Describe& d) {
    d.refs("_gemBgList", _gemBgList);
    d.refs("_itemBgList", _itemBgList);
    d.refs("_rtSlotList", _rtSlotList);
    d.refs("_itemList", _itemList);
    d.refs("_glowList", _glowList);
    d.refs("_txtList", _txtList);
    d.refs("_lockList", _lockList);
    d.refs("_starList", _starList);
}

void UIEquipment::awake() { _dragSlotIdx = -1; }

// Any value but the items tab selects jewels. The tab must be set first, since both calls below
// read it; the second also saves.
void UIEquipment::ResetSlot(std::int32_t tab) {
    _tab = tab == itemrules::kTabItems ? itemrules::kTabItems : itemrules::kTabJewels;
    BgActive();
    UpdateEquipment();
}

void UIEquipment::BgActive() {
    bool items = _tab == itemrules::kTabItems;
    for (const auto& bg : _gemBgList) setShown(bg.get(), !items);
    for (const auto& bg : _itemBgList) setShown(bg.get(), items);
}

void UIEquipment::SetLockUI() {
    for (const auto& lock : _lockList) setShown(lock.get(), false);
}

// Reads the copy in _equipmentList, so a change in the store shows only after UpdateEquipment has
// taken a new one.
void UIEquipment::drawSlot(std::size_t slot) {
    wg::Image* picture = at(_itemList, slot);
    wg::Image* glow = at(_glowList, slot);
    wg::Text* text = at(_txtList, slot);
    const Item* item = _equipmentList.find(static_cast<std::int32_t>(slot));
    if (!item) {
        if (picture) picture->setAlpha(0);
        if (glow) glow->setAlpha(0);
        lobby::setText(text, "");
        return;
    }
    if (picture) {
        picture->setSprite(MGRes::exists() ? MGRes::Instance().GetItemSprite(item->_iNo) : std::string());
        picture->setPreserveAspect(true);
        // White also restores the alpha that an empty slot set to 0 or a carried one to half.
        picture->setColor(wg::Color::white());
    }
    if (itemrules::isJewel(*item)) {
        std::int32_t tier = itemrules::jewelTier(item->_iNo);
        lobby::setText(text, tier > 0 ? wg::formatNumber(std::int64_t{tier}) : "");
        if (glow) glow->setAlpha(0);
        return;
    }
    lobby::setText(text, item->_upgradeCnt == 0 ? "" : "+" + wg::formatNumber(std::int64_t{item->_upgradeCnt}));
    std::int32_t tier = equipmentTier(item->_iNo);
    showStars(at(_starList, slot), tier);
    // A plain piece wears no frame, as on the cells; the frame stays in place as the slot's drop target.
    if (!glow) return;
    if (item->GetRating() == eRating::Normal)
        glow->setAlpha(0);
    else
        glow->setColor(Util::GetRatingTextColor(item->GetRating(), false, tier));
}

void UIEquipment::UpdateEquipment() {
    SetLockUI();
    // drawSlot sets stars only for pieces, so a slot that now holds a jewel or nothing would keep
    // its old stars without this.
    for (const auto& row : _starList) showStars(row.get(), 0);
    _equipmentList = itemrules::equippedOf(_tab);
    for (std::size_t slot = 0; slot < _itemList.size(); ++slot) drawSlot(slot);
    applyCastleBonuses();
    UserItemData::SaveData();
}

std::int32_t UIEquipment::SlotAt(wg::Vec2 p) const {
    for (std::size_t slot = 0; slot < _glowList.size(); ++slot)
        if (wg::Image* glow = _glowList[slot]; glow && glow->object().rect() && glow->object().rect()->contains(p))
            return static_cast<std::int32_t>(slot);
    return -1;
}

void UIEquipment::SetPicked(std::int32_t slot) {
    _dragSlotIdx = slot;
    if (wg::Image* picture = at(_itemList, static_cast<std::size_t>(slot))) picture->setAlpha(kPickedAlpha);
}

void UIEquipment::ResetEquipment() {
    if (_dragSlotIdx < 0) return;
    // The slot may have been emptied while it was carried; it then turns clear instead of whole.
    if (wg::Image* picture = at(_itemList, static_cast<std::size_t>(_dragSlotIdx)))
        picture->setAlpha(_equipmentList.contains(_dragSlotIdx) ? 1.0f : 0.0f);
    _dragSlotIdx = -1;
}

bool UIEquipment::GetSelectEqRT(wg::Rect& out) const {
    // With no picked slot, or a glow without a rectangle, `out` keeps the caller's value.
    wg::Image* glow = _dragSlotIdx >= 0 ? at(_glowList, static_cast<std::size_t>(_dragSlotIdx)) : nullptr;
    if (!glow || !glow->object().rect()) return false;
    out = glow->object().rect()->rect();
    return true;
}

wg::Vec2 UIEquipment::SlotCentre(std::int32_t slot) const {
    wg::Image* glow = at(_glowList, static_cast<std::size_t>(slot));
    return glow && glow->object().rect() ? glow->object().rect()->rect().center() : wg::Vec2{};
}
