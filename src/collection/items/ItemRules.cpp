/*
 * Carries out what can happen to the player's items and jewels: moving, wearing, combining,
 * sorting, discarding, enhancing and identifying them, and judging whether a box fits. The state
 * is shared through the player's item data: each tab has a list, whose items carry their own board
 * slot, and a map of worn pieces by equipment slot. A move looks up its pieces, tests the rules,
 * changes the list and the map together and then saves. The slot number, not the position in the
 * list, says where an item lies, so no two items of a list may share one.
 */
#include "collection/items/ItemRules.h"

#include "collection/Purchases.h"
#include "collection/UpgradeCosts.h"
#include "collection/items/UIGetItemPopup.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UtilStorage.h"
#include "gamedata/tables/DBLoader.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace itemrules {

namespace {

constexpr std::int32_t kFirstPrefix = 101, kLastPrefix = 135;
constexpr std::int32_t kFirstOption = 301, kLastOption = 336;
constexpr int kPrefixTries = 101; // failed draws before one is taken as it comes
constexpr std::int32_t kCoinFlipAbility = 25;
constexpr float kCoinFlipLow = 2.5f, kCoinFlipHigh = 3.0f;
constexpr std::int32_t kEnhanceStepsAtFullChance = 8;
constexpr float kFirstChance = 90, kChanceStep = 10;
constexpr std::int32_t kNoCap = -1;

bool hasFraction(float v) { return std::floor(v) != v; }

// The coin-flip ability ignores its range and takes one of two fixed values at even odds. A range
// with fewer than two bounds gives 0.
float rollValue(std::int32_t ability, const std::vector<float>& range) {
    if (ability == kCoinFlipAbility) return wg::Random::range(0, 2) == 0 ? kCoinFlipLow : kCoinFlipHigh;
    if (range.size() < 2) return 0;
    float lo = range[0], hi = range[1];
    // A fraction in either bound makes the roll continuous. Two whole bounds roll whole numbers,
    // with one added because the integer range leaves out its upper end: 3 to 5 gives 3, 4 or 5.
    if (hasFraction(lo) || hasFraction(hi)) return wg::Random::range(lo, hi);
    return static_cast<float>(wg::Random::range(static_cast<int>(lo), static_cast<int>(hi) + 1));
}

bool contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An ability without a description does not count as usable, so a row that grants it is drawn
// again.
bool abilityUsable(std::int32_t ability) {
    RowRef<AbiltiesDt> row = DBLoader::GetAbilData(ability);
    return row && !row->Desc.empty();
}

// Draws a row number from first to last until the row suits the rating; the last try is taken whatever it is.
template <class Row, class Get>
RowRef<Row> drawRow(std::int32_t first, std::int32_t last, std::int32_t rating, Get get) {
    for (int tries = 0;; ++tries) {
        RowRef<Row> row = get(wg::Random::range(first, last + 1));
        // Ends the loop even when no row suits the rating: after 101 unsuitable draws the 102nd is
        // returned untested. It may be no row at all, so callers must check.
        if (tries >= kPrefixTries) return row;
        if (row && abilityUsable(row->AbilitiesIndex) && contains(row->RequireRank, rating)) return row;
    }
}

void save() { UserItemData::SaveData(); }

std::vector<Item>::iterator findSlot(std::vector<Item>& list, std::int32_t slot) {
    return std::find_if(list.begin(), list.end(), [slot](const Item& it) { return it._slotIdx == slot; });
}

bool slotShown(std::int32_t tab, std::int32_t slot) { return slot >= 0 && slot < tabCapacity(openPages(tab)); }

} // namespace

// ---- places and room ----

std::int32_t tabCapacity(std::int32_t pages) { return kInvenCount + kStorageCount * std::max(pages, 0); }
// A negative page stands for the inventory, which comes before the storage pages. If the inventory
// had 20 slots and a page 25, page 1 would begin at slot 45, and slot 50 would lie on page (50 -
// 20) / 25 = 1.
std::int32_t firstSlotOfPage(std::int32_t page) { return page < 0 ? 0 : kInvenCount + kStorageCount * page; }
std::int32_t pageOfSlot(std::int32_t slot) { return slot < kInvenCount ? -1 : (slot - kInvenCount) / kStorageCount; }

std::vector<Item>& ownedList(std::int32_t tab) {
    return tab == kTabItems ? UserItemData::_myItemList : UserItemData::_myGemList;
}
std::int32_t openPages(std::int32_t tab) {
    return tab == kTabItems ? UserItemData::_itemStorageCnt : UserItemData::_gemStorageCnt;
}
EquipMap& equippedOf(std::int32_t tab) { return tab == kTabItems ? UserItemData::_itemEqList : UserItemData::_gemList; }

// The pointer leads into the list itself, so it must not be kept across an insertion or removal.
Item* itemInSlot(std::vector<Item>& list, std::int32_t slot) {
    auto it = findSlot(list, slot);
    return it == list.end() ? nullptr : &*it;
}

bool isJewel(const Item& item) {
    RowRef<ItemDt> row = item.GetItemData();
    return row && row->Type == "Gem";
}

std::int32_t jewelTier(std::int32_t itemNo) {
    RowRef<GemDt> row = DBLoader::GetGemData(itemNo);
    return row ? row->Tier : 0;
}

// The moves build the combined jewel by adding one to the item number, so a jewel of the top tier
// has to be turned away here.
bool combines(const Item& a, const Item& b) {
    return isJewel(a) && isJewel(b) && a._iNo == b._iNo && jewelTier(a._iNo) != UserItemData::GEM_MAX_TIER;
}

// ---- equipment slots ----

std::int32_t slotType(std::int32_t slot) {
    // Slots 0 and 1 share a type, as do 3 and 4. The -1 for a slot out of range is there to match
    // no equipment type.
    static constexpr std::int32_t kTypes[kEquipSlots] = {0, 0, 2, 3, 3};
    return slot >= 0 && slot < kEquipSlots ? kTypes[slot] : -1;
}

// Changes the map of worn pieces and nothing else. Taking the item out of the list, finding a
// place for the returned piece and saving are left to the caller.
EquipAnswer placeEquipment(EquipMap& slots, const Item& item, std::int32_t slot) {
    EquipAnswer answer;
    auto putAt = [&](std::int32_t at) {
        answer.slot = at;
        if (const Item* held = slots.find(at)) {
            answer.fit = Fit::Replaced;
            // Copied before the set below overwrites the entry that the pointer leads to.
            answer.returned = *held;
        } else {
            answer.fit = Fit::Placed;
        }
        slots.set(at, item);
        return answer;
    };
    // Jewels go exactly where asked, without a type test, so the caller must have checked the
    // slot's range.
    if (isJewel(item)) return putAt(slot);
    auto type = static_cast<std::int32_t>(item.GetEquipmentType());
    bool weaponOrAccessory = type == static_cast<std::int32_t>(eEquipment::Weapon) ||
                             type == static_cast<std::int32_t>(eEquipment::Accessories);
    // The same weapon or accessory cannot be worn twice. This comes before any placing, so
    // dropping one onto its own double is a duplicate too, not a replacement.
    if (weaponOrAccessory)
        for (const auto& [at, held] : slots)
            if (held._iNo == item._iNo) {
                answer.fit = Fit::Duplicate;
                return answer;
            }
    // Replacing a worn piece takes a drop on a slot of the right type. The searches below fill
    // empty slots and replace nothing.
    if (slotType(slot) == type) return putAt(slot);
    if (type == static_cast<std::int32_t>(eEquipment::Accessories)) {
        for (std::int32_t at = 0; at < kEquipSlots; ++at)
            if (slotType(at) == type && !slots.contains(at)) return putAt(at);
        return answer;
    }
    // Other types try the first slot of their type and no further: an item of type 0 dropped on
    // slot 2 goes to slot 0, or is refused if that is taken, even with slot 1 empty.
    for (std::int32_t at = 0; at < kEquipSlots; ++at)
        if (slotType(at) == type) {
            if (slots.contains(at)) return answer;
            return putAt(at);
        }
    return answer;
}

// ---- moves ----

Move equipFromSlot(std::int32_t tab, std::int32_t fromSlot, std::int32_t eqSlot) {
    std::vector<Item>& list = ownedList(tab);
    auto picked = findSlot(list, fromSlot);
    if (picked == list.end() || eqSlot < 0 || eqSlot >= kEquipSlots) return Move::Nothing;
    if (picked->_unknown) return Move::Unknown;
    // The first tab takes items and the other one jewels; a piece of the wrong sort must not reach
    // that tab's map.
    if (isJewel(*picked) != (tab != kTabItems)) return Move::Nothing;
    EquipMap& slots = equippedOf(tab);
    // Works on a copy, because the list entry is erased or overwritten later. The new mark is
    // cleared on the copy, so a refusal leaves the entry as it was.
    Item item = *picked;
    item._newIcon = false;
    EquipAnswer answer = placeEquipment(slots, item, eqSlot);
    switch (answer.fit) {
    case Fit::Refused:
        return Move::Nothing;
    case Fit::Duplicate:
        return Move::Duplicate;
    case Fit::Placed:
        list.erase(picked);
        save();
        return Move::Equipped;
    case Fit::Replaced:
        break;
    }
    // The map already holds the new jewel at this point, and the combined one is written over it.
    // Putting 50001 onto a worn 50001 leaves 50002 in the slot and one entry fewer in the list.
    if (combines(item, answer.returned)) {
        Item better = answer.returned;
        ++better._iNo;
        slots.set(answer.slot, better);
        list.erase(picked);
        save();
        return Move::Combined;
    }
    // The piece that came off takes the place of the one that went on, in the list and on the board.
    answer.returned._slotIdx = fromSlot;
    *picked = answer.returned;
    save();
    return Move::Swapped;
}

Move moveToSlot(std::int32_t tab, std::int32_t fromSlot, std::int32_t toSlot) {
    std::vector<Item>& list = ownedList(tab);
    auto picked = findSlot(list, fromSlot);
    if (picked == list.end() || fromSlot == toSlot || !slotShown(tab, toSlot)) return Move::Nothing;
    picked->_newIcon = false;
    auto target = findSlot(list, toSlot);
    if (target == list.end()) {
        // Moving to an empty cell changes the number alone; the item keeps its position in the
        // list.
        picked->_slotIdx = toSlot;
        save();
        return Move::Moved;
    }
    // An occupied cell accepts a matching jewel and nothing else; unlike equipping, the board does
    // not swap.
    if (!combines(*picked, *target)) return Move::Nothing;
    // Raised before the erase, which shifts the list and would leave the target iterator invalid.
    ++target->_iNo;
    list.erase(picked);
    save();
    return Move::Combined;
}

Move moveEquippedJewel(std::int32_t tab, std::int32_t fromEq, std::int32_t toEq) {
    EquipMap& slots = equippedOf(tab);
    const Item* from = slots.find(fromEq);
    if (!from || fromEq == toEq || toEq < 0 || toEq >= kEquipSlots || !isJewel(*from)) return Move::Nothing;
    // A copy, since the entry behind the pointer is overwritten or erased before the jewel is put
    // down.
    Item moving = *from;
    Move result = Move::Moved;
    if (Item* target = slots.find(toEq)) {
        if (combines(moving, *target)) {
            ++target->_iNo;
            slots.erase(fromEq);
            save();
            return Move::Combined;
        }
        // The jewel of the target slot goes to the slot being left, before the moving one
        // overwrites it below.
        slots.set(fromEq, *target);
        result = Move::Swapped;
    } else {
        slots.erase(fromEq);
    }
    slots.set(toEq, moving);
    save();
    return result;
}

// Puts the piece into the first free slot of the given page, a negative page being the inventory.
// Other pages are not tried: a full page answers NoRoom, while a closed page or an empty equipment
// slot answers Nothing.
Move unequip(std::int32_t tab, std::int32_t eqSlot, std::int32_t page) {
    EquipMap& slots = equippedOf(tab);
    const Item* held = slots.find(eqSlot);
    if (!held) return Move::Nothing;
    if (page >= openPages(tab)) return Move::Nothing;
    std::vector<Item>& list = ownedList(tab);
    std::int32_t first = firstSlotOfPage(page);
    std::int32_t count = page < 0 ? kInvenCount : kStorageCount;
    for (std::int32_t slot = first; slot < first + count; ++slot) {
        if (itemInSlot(list, slot)) continue;
        // Copied and added to the list before the worn entry is erased, because the pointer leads
        // into that entry.
        Item back = *held;
        back._slotIdx = slot;
        list.push_back(back);
        slots.erase(eqSlot);
        save();
        return Move::Moved;
    }
    return Move::NoRoom;
}

// Sorts one page by giving out new slot numbers and leaves the list's order alone. Gaps close
// towards the front: pieces in slots 2, 5 and 9 of the inventory end up in 0, 1 and 2.
void sortCells(std::int32_t tab, std::int32_t page) {
    std::vector<Item>& list = ownedList(tab);
    std::int32_t first = firstSlotOfPage(page);
    std::int32_t count = page < 0 ? kInvenCount : kStorageCount;
    // Pointers into the list hold here because nothing is added or removed until the numbers are
    // written.
    std::vector<Item*> cells;
    for (Item& item : list)
        if (item._slotIdx >= first && item._slotIdx < first + count) cells.push_back(&item);
    // Higher rating first, then higher item number. The slot as last key settles ties between like
    // pieces, which the unstable sort would otherwise leave in no fixed order.
    std::sort(cells.begin(), cells.end(), [](const Item* a, const Item* b) {
        if (a->_rating != b->_rating) return a->_rating > b->_rating;
        if (a->_iNo != b->_iNo) return a->_iNo > b->_iNo;
        return a->_slotIdx > b->_slotIdx;
    });
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->_idx = cells[i]->_slotIdx = first + static_cast<std::int32_t>(i);
    save();
}

// Gives a pointer into the live data, or none for an empty place; it holds until that list or map
// next changes.
Item* resolve(const ItemPlace& place) {
    if (place.equipped) return equippedOf(place.tab).find(place.slot);
    return itemInSlot(ownedList(place.tab), place.slot);
}

bool discard(const ItemPlace& place) {
    bool gone = false;
    if (place.equipped) {
        gone = equippedOf(place.tab).erase(place.slot);
    } else {
        std::vector<Item>& list = ownedList(place.tab);
        auto it = findSlot(list, place.slot);
        if (it != list.end()) {
            list.erase(it);
            gone = true;
        }
    }
    if (gone) save();
    return gone;
}

// Tests the stored items against the rules the moves rely on and describes the first breach it
// meets, or gives nothing when they hold.
std::optional<std::string> storeFault() {
    auto checkList = [](const std::vector<Item>& list, std::int32_t pages, bool jewels,
                        const char* name) -> std::optional<std::string> {
        std::set<std::int32_t> slots;
        for (const Item& item : list) {
            // The set refuses a number it already holds, which reveals a second item in the same
            // slot.
            if (!slots.insert(item._slotIdx).second)
                return fmt::format("{}: two items in slot {}", name, item._slotIdx);
            if (item._slotIdx < 0 || item._slotIdx >= tabCapacity(pages))
                return fmt::format("{}: slot {} lies on a closed page", name, item._slotIdx);
            if (isJewel(item) != jewels) return fmt::format("{}: item {} is in the wrong list", name, item._iNo);
        }
        return std::nullopt;
    };
    if (auto fault = checkList(UserItemData::_myItemList, UserItemData::_itemStorageCnt, false, "items")) return fault;
    if (auto fault = checkList(UserItemData::_myGemList, UserItemData::_gemStorageCnt, true, "jewels")) return fault;
    // A slot out of range has type -1 and so fails the comparison here. Jewels have no slot type,
    // which is why the loop below tests the range itself.
    for (const auto& [slot, item] : UserItemData::_itemEqList)
        if (isJewel(item) || slotType(slot) != static_cast<std::int32_t>(item.GetEquipmentType()))
            return fmt::format("equipment slot {} holds item {}", slot, item._iNo);
    for (const auto& [slot, item] : UserItemData::_gemList)
        if (!isJewel(item) || slot < 0 || slot >= kEquipSlots)
            return fmt::format("jewel slot {} holds item {}", slot, item._iNo);
    return std::nullopt;
}

// ---- enhancing and identifying ----

std::int32_t enhancePrice(const EquipmentDt& row, std::int32_t upgradeCnt, float lab) {
    // The price rises with each enhancement done and is rounded up: a base of 10, two enhancements
    // and a lab factor of 1.15 give 34.5, so 35 stones.
    float price = lab * static_cast<float>(row.NeedPrice) * static_cast<float>(upgradeCnt + 1);
    return static_cast<std::int32_t>(std::ceil(price));
}

float enhanceChance(const EquipmentDt& row, std::int32_t upgradeCnt) {
    // A cap of -1 means no limit. The chance of 0 at the cap is what makes enhance refuse before
    // it charges.
    if (row.UpgradeMaxCnt != kNoCap && upgradeCnt >= row.UpgradeMaxCnt) return 0;
    // Falls by 10 a step, from 90 at the first try to 60 after three successes and 10 after eight.
    // One more step would reach 0, so from nine on the table's value is used.
    if (upgradeCnt <= kEnhanceStepsAtFullChance) return kFirstChance - kChanceStep * static_cast<float>(upgradeCnt);
    return DBLoader::etcValues().UpgradeVal2;
}

// The comparison is strict, so with rolls from 0 to 99 a chance of 90 wins on 0 to 89, which is 90
// rolls in 100, and a chance of 0 wins on none.
bool enhanceSucceeds(float chance, std::int32_t roll) { return chance > static_cast<float>(roll); }

std::int32_t identifyPrice(const EquipmentDt& row) {
    const std::vector<std::int32_t>& prices = DBLoader::etcValues().IdentityPrice;
    if (prices.empty()) return 0;
    // Tier 1 takes the first price. Tiers below it also take the first, and tiers past the end of
    // the list take the last.
    auto at = static_cast<std::size_t>(std::clamp<std::int32_t>(row.Tier - 1, 0, std::int32_t(prices.size()) - 1));
    return prices[at];
}

// No value means nothing was tried or charged; false means a paid attempt that failed. The roll
// comes from the caller, so a given roll settles the outcome.
std::optional<bool> enhance(Item& item, std::int32_t roll) {
    RowRef<EquipmentDt> row = DBLoader::GetEquipmentData(item._iNo);
    if (!row || item._unknown) return std::nullopt;
    float chance = enhanceChance(*row, item._upgradeCnt);
    if (chance <= 0) return std::nullopt;
    // Paying comes after every other refusal, and the stones are gone even when the attempt fails.
    if (!payEnhanceStones(enhancePrice(*row, item._upgradeCnt, labFactor()))) return std::nullopt;
    bool success = enhanceSucceeds(chance, roll);
    if (success) ++item._upgradeCnt;
    save();
    return success;
}

bool identify(Item& item) {
    RowRef<EquipmentDt> row = DBLoader::GetEquipmentData(item._iNo);
    if (!row || !item._unknown) return false;
    if (!payGold(identifyPrice(*row))) return false;
    // Rolling appends options to the item, so it must happen once per item; clearing this flag
    // makes a second call stop at the test above.
    item._unknown = false;
    rollOptions(item);
    save();
    return true;
}

void rollOptions(Item& item) {
    RowRef<EquipmentDt> row = DBLoader::GetEquipmentData(item._iNo);
    if (!row) return;
    // The place of the item's rating in the rank list picks the option count, and a rating not
    // listed uses the first place. With ranks 1, 2, 3 and counts 0, 1, 2, rating 3 gives 2 + 1 = 3
    // options: the main one, a prefix and one extra.
    auto rank = std::find(row->RankRange.begin(), row->RankRange.end(), item._rating);
    auto k = rank == row->RankRange.end() ? 0 : static_cast<std::size_t>(rank - row->RankRange.begin());
    std::int32_t n = (k < row->OptionCount.size() ? row->OptionCount[k] : 0) + 1;
    // A count of -1 in the table leaves the item without even its main option.
    if (n < 1) return;
    sItemOption main;
    std::int32_t target = row->SuffixIdxList.empty() ? -1
                                                     : row->SuffixIdxList[static_cast<std::size_t>(wg::Random::range(
                                                           0, static_cast<int>(row->SuffixIdxList.size())))];
    main.SetOption(row->AbilitiesIndex, target, 0, rollValue(row->AbilitiesIndex, Util::GetItemEqStatRange(item)));
    item._optionList.push_back(main);
    if (n < 2) return;
    if (RowRef<PrefixDt> prefix = drawRow<PrefixDt>(kFirstPrefix, kLastPrefix, item._rating, DBLoader::GetPrefixData)) {
        sItemOption option;
        option.SetOption(prefix->AbilitiesIndex, prefix->SuffixTargetIndex, prefix->Index,
                         rollValue(prefix->AbilitiesIndex, prefix->StatRange));
        item._optionList.push_back(option);
    }
    // Starts at 2 because the main option and the prefix use up the first two, even if no prefix
    // row was found. A missing row here is skipped too, so the item can end up with fewer options
    // than counted.
    for (std::int32_t i = 2; i < n; ++i) {
        RowRef<OptionsDt> extra = drawRow<OptionsDt>(kFirstOption, kLastOption, item._rating, DBLoader::GetOptionData);
        if (!extra) continue;
        sItemOption option;
        option.SetOption(extra->AbilitiesIndex, extra->SuffixIndex, extra->Index,
                         rollValue(extra->AbilitiesIndex, extra->StatRange));
        item._optionList.push_back(option);
    }
}

// ---- storage pages by advertisement ----

AdTap storageAdTap(std::int32_t counter, bool interstitialReady, bool videoReady, std::int32_t restartAt) {
    // Works out one tap without showing anything or storing the count. From 3, with advertisements
    // ready, two taps each ask for an interstitial and bring the count to 1; the third asks for
    // the video and restarts the count. A count of 0 or less changes nothing.
    AdTap tap{counter};
    if (counter >= 2) {
        // The count stays as it is, so the player can tap again once an interstitial is ready.
        if (!interstitialReady) return tap;
        tap.interstitial = tap.changed = true;
        --tap.counter;
    } else if (counter == 1) {
        // The count restarts even when no video is ready; the video flag tells the caller which
        // case it was.
        tap.video = videoReady;
        tap.counter = restartAt;
        tap.changed = true;
    }
    return tap;
}

// ---- boxes ----

BoxYield boxYield(std::int32_t boxNo) {
    RowRef<ItemBoxDt> row = DBLoader::GetItemBoxData(boxNo);
    // An unknown box yields nothing.
    if (!row) return {};
    BoxYield y{row->ItemCnt, row->GemCnt};
    // These two boxes hold one piece more than their row says, so room must be judged by this
    // yield and not by the row.
    if (boxNo == kBoxExtraRare3) ++y.items;
    if (boxNo == kBoxExtraGem7) ++y.gems;
    return y;
}

// Each piece takes one slot, so free room is the capacity of the open pages less the length of the
// list. Both tabs must have enough: with 30 item slots and 28 items, a box of 3 items does not
// fit, however many jewel slots are free.
bool boxFits(std::int32_t boxNo) {
    BoxYield y = boxYield(boxNo);
    std::int32_t freeItems =
        tabCapacity(UserItemData::_itemStorageCnt) - static_cast<std::int32_t>(UserItemData::_myItemList.size());
    std::int32_t freeGems =
        tabCapacity(UserItemData::_gemStorageCnt) - static_cast<std::int32_t>(UserItemData::_myGemList.size());
    return freeItems >= y.items && freeGems >= y.gems;
}

std::vector<std::int32_t> tutorialJewels() { return {50001, 50001, 51001, 51001, 51001, 51001, 51001}; }

std::vector<Item> openBox(std::int32_t boxNo) { return UIGetItemPopup::DrawContents(boxNo); }

} // namespace itemrules
