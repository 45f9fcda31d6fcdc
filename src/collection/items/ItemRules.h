#pragma once
// The rules of items, jewels and boxes without their screens: where an owned item lies, how much room a tab has,
// which equipment slot takes a piece, what enhancing and identifying cost and how likely they are, how options are
// rolled and what a box holds. Every change of the player's item store here is saved in the frame that makes it,
// so that no payment, move, combination or discard waits for a later save. The item screens call these and add
// their sounds and redraws; tests call them directly.
#include "gamedata/player/records/Item.h"
#include "gamedata/storage/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct EquipmentDt;

namespace itemrules {

constexpr std::int32_t kInvenCount = 20;   // inventory cells, slots 0-19
constexpr std::int32_t kStorageCount = 25; // cells of a storage page
constexpr std::int32_t kEquipSlots = 5;
constexpr std::int32_t kTabItems = 0, kTabJewels = 1, kTabBoxes = 2;

using EquipMap = wg::OrderedMap<std::int32_t, Item>;

// ---- places and room ----

// The most items a tab holds with that many storage pages open.
std::int32_t tabCapacity(std::int32_t openPages);
// The first slot of storage page `page` (from 0).
std::int32_t firstSlotOfPage(std::int32_t page);
// The storage page a slot lies on, -1 for the inventory.
std::int32_t pageOfSlot(std::int32_t slot);
// The owned list and open page count of a tab (jewels for any tab but the items tab).
std::vector<Item>& ownedList(std::int32_t tab);
std::int32_t openPages(std::int32_t tab);
// The owned item in that slot, or none.
Item* itemInSlot(std::vector<Item>& list, std::int32_t slot);

// Whether the item row calls it a jewel; a jewel's tier (0 without a jewel row).
bool isJewel(const Item& item);
std::int32_t jewelTier(std::int32_t itemNo);
// Two jewels combine into the next when they are equal and below the highest tier.
bool combines(const Item& a, const Item& b);

// ---- equipment slots ----

// The kind of item a slot holds: weapons in 0 and 1, armour in 2, accessories in 3 and 4.
std::int32_t slotType(std::int32_t slot);

enum class Fit { Placed, Replaced, Refused, Duplicate };
struct EquipAnswer {
    Fit fit = Fit::Refused;
    std::int32_t slot = -1; // where the item went
    Item returned;          // the item that the slot held, when replaced
};
// Where a piece goes when dropped on a slot, and the map changed accordingly. Jewels fit any slot; a weapon or
// accessory whose number is equipped already is a duplicate; a piece dropped on a slot of another kind goes to
// the first free slot of its own kind.
EquipAnswer placeEquipment(EquipMap& slots, const Item& item, std::int32_t slot);

// ---- moves of the item board; each saves the item store when it changes anything ----

enum class Move { Nothing, Moved, Combined, Equipped, Swapped, NoRoom, Unknown, Duplicate };

// The equipped pieces or jewels of a tab (jewels for any tab but the items tab).
EquipMap& equippedOf(std::int32_t tab);
// An owned item from a cell onto an equipment slot.
Move equipFromSlot(std::int32_t tab, std::int32_t fromSlot, std::int32_t eqSlot);
// An owned item from a cell onto another cell; `toSlot` must be one the board shows.
Move moveToSlot(std::int32_t tab, std::int32_t fromSlot, std::int32_t toSlot);
// An equipped jewel onto another equipment slot.
Move moveEquippedJewel(std::int32_t tab, std::int32_t fromEq, std::int32_t toEq);
// An equipped item back into the first free cell of the inventory (page -1) or of a storage page.
Move unequip(std::int32_t tab, std::int32_t eqSlot, std::int32_t page);
// Sorts the cells of the inventory (page -1) or of a storage page: best rating first, then higher numbers.
void sortCells(std::int32_t tab, std::int32_t page);

// Where an item shown in a popup lies: on the items or jewels tab, in an owned cell or an equipment slot.
struct ItemPlace {
    std::int32_t tab = kTabItems;
    bool equipped = false;
    std::int32_t slot = -1;
};
// The item there now, or none.
Item* resolve(const ItemPlace& place);
// Discards the item there, equipped or owned; false when there is none.
bool discard(const ItemPlace& place);

// Whether no item is lost, doubled or misplaced: unique slots in range in each owned list, jewels only among
// jewels, equipment slots holding only what they may. The first fault found, or none.
std::optional<std::string> storeFault();

// ---- enhancing and identifying ----

// Stones for the next enhancement: the lab factor x the row's price x (count + 1), rounded up.
std::int32_t enhancePrice(const EquipmentDt& row, std::int32_t upgradeCnt, float labFactor);
// The chance in percent of the next enhancement; 0 at the row's cap.
float enhanceChance(const EquipmentDt& row, std::int32_t upgradeCnt);
// A roll from 0 to 100 succeeds below the chance.
bool enhanceSucceeds(float chance, std::int32_t roll);
// Gold to identify an unknown item of the row's tier.
std::int32_t identifyPrice(const EquipmentDt& row);

// Pays stones and rolls; the item gains a level on success. Every outcome is saved at once. None when the item
// cannot be enhanced or the stones are too few.
std::optional<bool> enhance(Item& item, std::int32_t roll);
// Pays gold, rolls the options and saves; false when the gold is too little or the item is known.
bool identify(Item& item);
// Appends the rolled options of the item's rating (the main stat, the prefix, then further options).
void rollOptions(Item& item);

// ---- storage pages by advertisement ----

// One tap on the offer over a locked storage page: from 2 up it shows an interstitial, when one is ready, and
// counts down; at 1 it offers the rewarded video, when one is ready, and the count restarts whether or not it
// was shown; at 0 or below nothing happens.
struct AdTap {
    std::int32_t counter = 0;
    bool interstitial = false, video = false, changed = false;
};
AdTap storageAdTap(std::int32_t counter, bool interstitialReady, bool videoReady, std::int32_t restartAt);

// ---- boxes ----

// Boxes with an extra piece or jewel, and those that draw one fewer of the ordinary kind instead.
constexpr std::int32_t kBoxExtraRare3 = 21, kBoxExtraRare4 = 22, kBoxExtraGem7 = 24, kBoxExtraGem10 = 25;

// The pieces and jewels a box gives, the extra ones of the special boxes counted.
struct BoxYield {
    std::int32_t items = 0, gems = 0;
};
BoxYield boxYield(std::int32_t boxNo);
// Whether the item and jewel tabs have room for all that a box gives.
bool boxFits(std::int32_t boxNo);
// Draws the box's contents, stores them (new, in the lowest free slots), pays its resources and saves. The
// results in the order drawn; resources come last, as records of numbers 0, 5 and 6 with the amount. The draws
// are the box-opening popup's own steps; this runs them for an opening that no popup shows.
std::vector<Item> openBox(std::int32_t boxNo);
// The items of the tutorial's first box.
std::vector<std::int32_t> tutorialJewels();

} // namespace itemrules
