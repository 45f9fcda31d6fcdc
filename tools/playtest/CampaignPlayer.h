#pragma once
// The campaign player: plays the game from where it stands as a plain player would, only by taps and drags on
// what it can see. What it tries on each screen is a table of moves (CampaignMoves.h); this class gives the moves
// their eyes and hands, keeps what a player remembers between screens, and writes a row for every match: its
// number, the play time at its end, how long it lasted, the wave, won or lost, the castle's health as last seen,
// the gold back in the lobby, and how many things were bought before it; a wave won on the automatic waves, which
// shows no result, gets its row as it hands over to the next (its gold reads -1, as the wallet is hidden then). A
// line tells when a locked part of the lobby is first found open.
#include "engine/core/Math.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace wg {
class Object;
} // namespace wg

namespace wg::playtest {

class Runner;

struct CampaignOptions {
    int lastWave = 10;      // stops once this wave is won
    bool neverBuys = false; // spends nothing; stops at the first lost wave
};

// What the player has seen of its matches so far.
struct CampaignMemory {
    int bestWave = 0;             // the highest wave won
    int lossesInARow = 0;         // lost matches since the last won one
    int matches = 0;              // matches fought
    int purchases = 0;            // things paid for since the last match began
    bool shoppingDone = false;    // this visit to the lobby has been spent
    std::size_t shoppingTab = 0;  // the lobby tab the shopping has come to
    bool townVisited = false;     // this visit to the lobby went through the town
    std::size_t townSlot = 0;     // the plot the walk through the town has come to
    bool townPopupPaid = false;   // the building panel on screen has been paid for
    bool towerAsked = false;      // this visit asked the tower board for a new tower
    bool towerPaid = false;       // and paid for the one it offered
    bool chestsDone = false;      // this visit opened the chests there were keys for
    int chestTaps = 0;            // chests tapped open this visit
    int dragTries = 0;            // drags a tutorial's hand has shown so far
    bool chestPageOpened = false; // this visit turned the item board to its chests
    bool placing = false;         // a card was told to join and shows where it may go
    int joins = 0;                // cards told to join this visit
    bool equipPageOpened = false; // this visit turned the item board to its pieces
    int itemDrags = 0;            // pieces dragged towards a place this visit
    bool jewelPageOpened = false; // this visit turned the item board to its jewels
    int jewelDrags = 0;           // jewels laid on their twins this visit
    bool stageTried = false;      // this visit looked at the map for the next stage
    bool stageCellTapped = false; // and tapped that stage on the map
    int stagesWon = 0;            // stages of the map won, from the first on
    int stageStarted = 0;         // the stage whose start was tapped last, until its match begins
    bool championTried = false;   // this visit looked in on the champion
    bool championStarted = false; // and started the fight, until its match begins
    int championsWon = 0;         // champion fights won
    double lastProgress = 0;      // play time of the last wave won
    bool speedTried = false;      // this match pressed the speed button once to look for a faster rate
    double fastestSpeed = 0;      // the fastest rate the speed button has shown
    bool talentsDone = false;     // this visit spent the talent points there were
    int returns = 0;              // returns taken
    int returnsAtProgress = 0;    // returns taken when the last new wave was won
    long waveNow = 0;             // the wave the match's wave bar shows
    bool stageOrChampion = false; // the match on screen is a stage of the map or a champion fight
    long castleFirst = -1;        // the castle's health as first seen in the match
    long matchFirstWave = 0;      // the wave the match began with
    long castleNow = -1;          // and as last seen
};

class CampaignPlayer {
public:
    CampaignPlayer(Runner& runner, std::ostream& out, CampaignOptions options);
    // Plays until the last wave is won (true), or until it is stuck or the game ends (false).
    bool play();

    // ---- eyes ----
    // The first visible object whose path ends with the name, or null.
    Object* seen(const std::string& name);
    // The text shown on or under the object with that name; empty when none shows.
    std::string textOf(const std::string& name);
    // Controls a tap at their centre would reach now, whose paths hold the piece.
    std::vector<Object*> reachable(const std::string& piece);
    // Whether the battle's automatic-waves switch shows on (green).
    bool automaticWavesOn();
    // The amount a currency pill of the top bar shows (Gold, Wood, Jewel, Stone), or -1.
    long wallet(const std::string& currency);

    // ---- hands ----
    bool tap(Object& object);
    void drag(Vec2 from, Vec2 to);
    void rest(double seconds);
    void back(); // the device's back key

    const CampaignOptions& options() const { return _options; }
    CampaignMemory& memory() { return _memory; }
    Runner& runner() { return _runner; }

private:
    void watchMatch();
    void startMatch();
    void endMatch();
    void writeRow();
    void watchAutomaticWaves();
    void noteWaveWon(); // the match's wave, won, may be a new best
    void watchDoors();
    bool finished() const;
    bool stuck() const;

    Runner& _runner;
    std::ostream& _out;
    CampaignOptions _options;
    CampaignMemory _memory;
    bool _inMatch = false;
    bool _resultSeen = false;
    bool _lastLost = false;
    double _matchStart = 0, _matchEnd = 0;
    long _matchWave = 0;
    long _startWave = 0;     // as the wave bar showed it when the match began
    long _lastAutomatic = 0; // the last wave whose row the automatic waves wrote
    int _boughtBefore = 0;   // purchases in the lobby before the match
    int _stage = 0;          // the map's stage this match plays, or 0 for the castle's next wave
    bool _champion = false;  // this match fights the champion
    std::string _castleHp;   // as last seen in the match: the result panel hides the bar
    struct Door {
        const char* what;
        const char* control; // shows a Lock beneath it while closed
        bool opened = false;
    };
    std::vector<Door> _doors = {{"towers", "Controls/Tabs/Towers"}, {"shop", "Controls/Tabs/Shop"},
                                {"items", "Controls/Tabs/Items"},   {"town", "UIRootTownSub/Town"},
                                {"return", "Controls/Return"},      {"champion", "Controls/Champion"}};
};

} // namespace wg::playtest
