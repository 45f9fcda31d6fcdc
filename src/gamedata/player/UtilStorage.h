#pragma once
// The rules on the player's stores and item slots: box storage, which resource stores are full, the first free
// item slot, an item's stat range and the next stage limit. Those that read the player's state have a pure form
// beside them that tests call without a save.
#include <cstdint>
#include <vector>

struct Item;

namespace Util {

constexpr int kItemSlotCount = 145;

// Box storage: the player's base count plus the bought extensions times the extension size.
std::int32_t GetBoxStorageCnt();
// Which resource stores are full, as bits: 2 wood, 1 jewels; full is at or above the wallet's capacity.
std::int32_t GetStorageMaxCheck();
std::int32_t storageFullBits(std::int32_t wood, std::int32_t jewel, std::int32_t capacity);
// The lowest slot 0 to 144 that no item uses; 0 when all are used.
std::int32_t GetItemSlotNo(const std::vector<Item>& items);
// The stat range of the item's equipment row for its rating; empty for another rating or no row.
std::vector<float> GetItemEqStatRange(const Item& item);
// The next stage limit, by whether stages 50 and 100 are cleared.
std::int32_t GetNextStageRimitIdx();
std::int32_t nextStageLimit(const std::vector<std::int32_t>& limits, bool clear50, bool clear100);

} // namespace Util
