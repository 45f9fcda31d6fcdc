#pragma once
// What the campaign player tries, screen by screen: a table read from the top, where the first move that does
// something wins the turn. Tutorials and popups come first (they cover the rest), then the battle, then the
// lobby's shopping, the town, a return when the waves are too hard, and the next battle.
namespace wg::playtest {

class CampaignPlayer;

struct CampaignMove {
    const char* what;   // what a player would say it does
    const char* screen; // a visible object that marks the screen the move belongs to, or null for any
    bool spends;        // a player who never buys leaves it out
    bool tutorial;      // one of the moves a player makes while a tutorial leads
    bool (*act)(CampaignPlayer& player, const char* arg);
    const char* arg; // the control or part of a path the move looks for
};

// Plays the first move of the table that acts; false when none did.
bool tryCampaignMoves(CampaignPlayer& player);

} // namespace wg::playtest
