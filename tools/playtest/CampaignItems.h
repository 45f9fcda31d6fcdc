#pragma once
// The campaign player's hands on the item board: it puts new pieces from opened chests on where the castle has
// room for them, and combines two like jewels into one of the next tier, as a player sees them on the board.
namespace wg::playtest {

class CampaignPlayer;

// One drag on the equipment page that puts a piece on an empty place; false when none is left to try.
bool equipItems(CampaignPlayer& player, const char* arg);
// One drag on the jewels page that lays a jewel on its twin; false when no two alike are left to try.
bool combineJewels(CampaignPlayer& player, const char* arg);

} // namespace wg::playtest
