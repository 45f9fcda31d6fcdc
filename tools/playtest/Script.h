#pragma once
// A playtest script: one step a line, read whole before the game starts so that a broken script fails at once.
//   wait SECONDS | until NAME [SECONDS [TEXT]] | tap NAME | drag NAME NAME | type TEXT | back | away SECONDS
//   expect NAME TEXT | over NAME NAME | tree | shot FILE.png | monkey COUNT | labels | campaign WAVE [never-buys]
//   home SECONDS | press NAME | absent NAME
// `until` with a TEXT waits for the object to show and read that text; `over` holds when the centre of the first
// object lies inside the rectangle of the second (a pointing hand over the control it stands for); `labels` holds
// when no shown label of the screen is empty or too long for its box (see Labels.h).
// `press` puts a finger down at the centre of the object whatever lies over it there, so that a script can show that
// a covered control takes no press (`tap` refuses a covered control); `absent` holds when no object of that name
// shows, so that a script can show that such a press opened nothing.
// `campaign` hands the game to the campaign player (CampaignPlayer.h) until it has won that wave; with `never-buys`
// it spends nothing and stops at its first lost wave. `monkey` writes how many of its actions it made (fewer when
// one quit the game) and in how many seconds; `home` finds the way back to the lobby by the back key and visible
// controls (WayHome.h).
// Blank lines and lines starting with '#' are skipped.
#include <optional>
#include <string>
#include <vector>

namespace wg::playtest {

enum class StepKind {
    Wait,
    Until,
    Tap,
    Drag,
    Type,
    Back,
    Away,
    Expect,
    Over,
    Tree,
    Shot,
    Monkey,
    Labels,
    Campaign,
    Home,
    Press,
    Absent
};

// The campaign's mode of a player who spends nothing.
inline constexpr const char* kNeverBuys = "never-buys";

struct Step {
    StepKind kind;
    int line = 0;
    std::string text;   // the line as written
    std::string name;   // NAME, FILE or TEXT; the campaign's mode
    std::string second; // the second NAME of drag and over, the TEXT of expect and until
    double seconds = 0; // wait, until, away, home
    long count = 0;     // monkey; the campaign's last wave
};

struct ParseError {
    int line;
    std::string message;
};

// The steps, or the first line that is wrong.
struct Parsed {
    std::vector<Step> steps;
    std::optional<ParseError> error;
};

Parsed parseScript(const std::string& source);

} // namespace wg::playtest
