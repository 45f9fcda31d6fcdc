#include "playtest/CampaignPlayer.h"

#include "engine/platform/App.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/player/UserStageData.h"
#include "playtest/CampaignMoves.h"
#include "playtest/Runner.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <ostream>
#include <utility>

namespace wg::playtest {

namespace {

constexpr double kAfterMoveSeconds = 0.3;   // a player looks at what a tap did before the next
constexpr double kLookSeconds = 0.5;        // and glances at the screen again when there is nothing to do
constexpr double kStuckSeconds = 45 * 60.0; // play time without a new wave won before the player gives up,
constexpr int kFruitlessReturns = 3; // once the climbs after two returns have not carried it past its best either,
                                     // so that it would go back a third time
constexpr double kHopelessSeconds = 3 * kStuckSeconds; // and in any case
constexpr double kIdleSeconds = 3 * 60.0;              // time outside a match with nothing it could do

constexpr const char* kWaveLabel = "UIRootGame/WaveBar/Badge/Label";
constexpr const char* kResult = "UIRootGame/Result/Panel";
constexpr const char* kResultTitle = "UIRootGame/Result/Panel/Title";
constexpr const char* kNextWave = "UIRootGame/Result/Panel/Body/NextWave";
constexpr const char* kCastleHp = "UISubTopBars/CastleHp/Bar/Label";
constexpr const char* kLobby = "UIRootLobby/Controls/Battle";
constexpr const char* kVictory = "VICTORY";

// The first whole number in a text ("WAVE 12", "1,200", "300/1000"), or -1.
long firstNumber(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c == ',' && !digits.empty())
            continue;
        else if (!digits.empty())
            break;
    }
    long value = -1;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// The stages the save holds as won, from the first on, and whether it holds a champion won: a player who comes
// back to a game remembers how far it got on the map.
int stagesWonInSave() {
    int won = 0;
    for (const StageData& stage : UserStageData::_stageDataList) {
        if (stage._idx != won + 1 || !stage._clear) break;
        ++won;
    }
    return won;
}

std::string clock(double seconds) {
    auto whole = static_cast<long>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

} // namespace

CampaignPlayer::CampaignPlayer(Runner& runner, std::ostream& out, CampaignOptions options)
    : _runner(runner), _out(out), _options(options) {}

bool CampaignPlayer::play() {
    _out << fmt::format("{:>5} {:>9} {:>6} {:>5} {:>8} {:>7} {:>9} {:>6}\n", "match", "played", "length", "wave",
                        "outcome", "castle", "gold", "bought");
    _memory.stagesWon = stagesWonInSave();
    _memory.championsWon = static_cast<int>(UserStageData::_champClearList.size());
    double lastActed = _runner.playedSeconds();
    while (!_runner.ended()) {
        watchMatch();
        watchDoors();
        if (finished() && !_inMatch) return true;
        if (stuck() || (!_inMatch && _runner.playedSeconds() - lastActed > kIdleSeconds)) {
            _out << fmt::format("stuck at {} after wave {} won\n", clock(_runner.playedSeconds()), _memory.bestWave);
            _runner.printTree();
            return false;
        }
        if (tryCampaignMoves(*this)) {
            lastActed = _runner.playedSeconds();
            rest(kAfterMoveSeconds);
        } else {
            rest(kLookSeconds);
        }
    }
    _out << "the game ended during the campaign\n";
    return false;
}

// A match begins when the wave bar shows and ends with its result panel. The row is written back in the lobby,
// where the wallet shows again; there the player may shop and build anew.
void CampaignPlayer::watchMatch() {
    if (!_inMatch && seen(kWaveLabel)) startMatch();
    if (!_inMatch) return;
    if (std::string hp = textOf(kCastleHp); !hp.empty()) {
        _castleHp = hp;
        _memory.castleNow = firstNumber(hp);
        if (_memory.castleFirst < 0) _memory.castleFirst = _memory.castleNow;
    }
    watchAutomaticWaves();
    if (!_resultSeen && seen(kResult) && !textOf(kResultTitle).empty()) endMatch();
    if (_resultSeen && seen(kLobby)) {
        // The switch turned off as a wave began may still let the game close the chain on the wave before it,
        // whose row is written already.
        if (!_lastLost && _matchWave <= _lastAutomatic)
            --_memory.matches;
        else
            writeRow();
        _inMatch = false;
        _memory.shoppingDone = false;
        _memory.shoppingTab = 0;
        _memory.townVisited = false;
        _memory.towerAsked = false;
        _memory.chestsDone = false;
        _memory.chestTaps = 0;
        _memory.chestPageOpened = false;
        _memory.joins = 0;
        _memory.equipPageOpened = false;
        _memory.itemDrags = 0;
        _memory.jewelPageOpened = false;
        _memory.jewelDrags = 0;
        _memory.stageTried = false;
        _memory.stageCellTapped = false;
        _memory.championTried = false;
        _memory.talentsDone = false;
    }
}

void CampaignPlayer::startMatch() {
    _inMatch = true;
    _resultSeen = false;
    _matchStart = _runner.playedSeconds();
    _lastAutomatic = 0;
    _castleHp.clear();
    _memory.speedTried = false;
    _boughtBefore = std::exchange(_memory.purchases, 0);
    _stage = std::exchange(_memory.stageStarted, 0);
    _champion = std::exchange(_memory.championStarted, false);
    _startWave = firstNumber(textOf(kWaveLabel));
    _memory.waveNow = _memory.matchFirstWave = _startWave;
    _memory.castleFirst = _memory.castleNow = -1;
    _memory.stageOrChampion = _stage > 0 || _champion;
}

// With the automatic waves on, a won wave shows no result: the next one begins at once and the wave bar counts
// on. Each wave the bar leaves behind gets its row, as a won match. (With the switch off the bar counts on too, but
// the result follows.)
void CampaignPlayer::watchAutomaticWaves() {
    if (_resultSeen || !automaticWavesOn()) return;
    long shown = firstNumber(textOf(kWaveLabel));
    if (shown <= _memory.waveNow) return;
    _matchEnd = _runner.playedSeconds();
    ++_memory.matches;
    _lastLost = false;
    _matchWave = _memory.waveNow;
    _memory.lossesInARow = 0;
    noteWaveWon();
    writeRow();
    _lastAutomatic = _matchWave;
    _matchStart = _matchEnd;
    _boughtBefore = 0;
    _memory.waveNow = shown;
    _startWave = shown;
}

// The result names the wave to play next: the one lost, or the one after the last won.
void CampaignPlayer::endMatch() {
    _resultSeen = true;
    _matchEnd = _runner.playedSeconds();
    ++_memory.matches;
    long next = firstNumber(textOf(kNextWave));
    _lastLost = textOf(kResultTitle) != kVictory;
    _matchWave = _lastLost ? next : next - 1;
    // The champion is fought apart from the waves, and its loss is no reason for a return either.
    if (_champion) {
        _matchWave = _startWave;
        if (!_lastLost) ++_memory.championsWon;
        return;
    }
    // A stage of the map fights the castle's wave but names no next wave; its win counts for the wave, but
    // its loss is no reason for a return.
    if (_stage > 0) {
        _matchWave = _startWave;
        if (_lastLost) return;
        _memory.stagesWon = std::max(_memory.stagesWon, _stage);
        noteWaveWon();
        return;
    }
    if (_lastLost) {
        ++_memory.lossesInARow;
        return;
    }
    _memory.lossesInARow = 0;
    noteWaveWon();
}

void CampaignPlayer::noteWaveWon() {
    if (_matchWave <= _memory.bestWave) return;
    _memory.bestWave = static_cast<int>(_matchWave);
    _memory.lastProgress = _matchEnd;
    _memory.returnsAtProgress = _memory.returns;
}

// A stage's row names the stage with its outcome ("S3:won"), and a champion fight's names the fight ("C1:won"),
// so that they stand apart from the waves' rows.
void CampaignPlayer::writeRow() {
    std::string outcome = _lastLost ? "lost" : "won";
    if (_stage > 0) outcome = fmt::format("S{}:{}", _stage, outcome);
    if (_champion) outcome = fmt::format("C{}:{}", _memory.championsWon + (_lastLost ? 1 : 0), outcome);
    _out << fmt::format("{:>5} {:>9} {:>5.0f}s {:>5} {:>8} {:>7} {:>9} {:>6}\n", _memory.matches, clock(_matchEnd),
                        _matchEnd - _matchStart, _matchWave, outcome, _castleHp, wallet("Gold"), _boughtBefore);
    _out.flush();
}

// The lobby's locked doors, and when the player first found each open.
void CampaignPlayer::watchDoors() {
    if (!seen(kLobby)) return;
    for (Door& door : _doors) {
        if (door.opened || !seen(door.control) || seen(std::string(door.control) + "/Lock")) continue;
        door.opened = true;
        _out << fmt::format("{} opened at {}\n", door.what, clock(_runner.playedSeconds()));
    }
}

bool CampaignPlayer::finished() const {
    if (_memory.bestWave >= _options.lastWave) return true;
    return _options.neverBuys && _lastLost;
}

// A late climb back to the old best can take longer than the patience for a new wave, so the player gives up only
// when returns have not helped either.
bool CampaignPlayer::stuck() const {
    double waiting = _runner.playedSeconds() - _memory.lastProgress;
    bool returnsFailed = _memory.returns - _memory.returnsAtProgress >= kFruitlessReturns;
    return (waiting > kStuckSeconds && returnsFailed) || waiting > kHopelessSeconds;
}

Object* CampaignPlayer::seen(const std::string& name) { return _runner.find(name); }

std::string CampaignPlayer::textOf(const std::string& name) {
    Object* object = seen(name);
    if (!object) return {};
    Text* text = object->getComponent<Text>();
    if (!text) text = object->getComponentInChildren<Text>();
    return text ? text->text() : std::string{};
}

std::vector<Object*> CampaignPlayer::reachable(const std::string& piece) {
    std::vector<Object*> found;
    for (auto& control : _runner.app().events().controls())
        if (control.reachable && control.object->path().find(piece) != std::string::npos)
            found.push_back(control.object);
    return found;
}

bool CampaignPlayer::automaticWavesOn() {
    Object* face = seen("UIRootGame/AutoBattle/Button/Face");
    Image* image = face ? face->getComponent<Image>() : nullptr;
    return image && image->sprite().find("green") != std::string::npos;
}

long CampaignPlayer::wallet(const std::string& currency) {
    return firstNumber(textOf("UISubTopBars/Currency/" + currency + "/Count"));
}

bool CampaignPlayer::tap(Object& object) {
    std::string why;
    return _runner.tapObject(object, why);
}

void CampaignPlayer::drag(Vec2 from, Vec2 to) { _runner.dragPoints(from, to); }

void CampaignPlayer::rest(double seconds) { _runner.frames(seconds); }

void CampaignPlayer::back() {
    _runner.app().events().key(Key::Escape);
    rest(App::kStepSeconds);
}

} // namespace wg::playtest
