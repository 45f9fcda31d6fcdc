#pragma once
// The real game, headless, in the bench's own process: a fresh save in a temporary folder, a fixed seed and
// clock, and the playtest runner to walk it as a player would. On top, the heavy battle: every tower slot filled,
// five heroes with the automatic skill on, and the enemy side topped up to a number of living monsters. On request
// the same game opens a window instead (see the constructor).
#include "engine/platform/App.h"
#include "playtest/Runner.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace bench {

class HeadlessGame {
public:
    // The one headless game of the process, started on first use and walked to the lobby.
    static HeadlessGame& get();
    // Ends the headless game, if one was started.
    static void close();
    ~HeadlessGame();

    wg::App& app() { return *_app; }
    // Plays playtest steps; throws when one fails, with the runner's account.
    void play(const std::string& script);
    // The heavy battle: the deck and switches set in the lobby, then into battle. The heroes stand at the
    // bench's usual level unless one is given.
    void enterHeavyBattle(std::int32_t heroLevel = 0);
    // Adds monsters until `count` of them live and keeps the castle standing and the wave going.
    void topUp(int count);
    // Lets the running wave be won by the next kill, as if its count were reached.
    void endWaveAtNextKill();
    // Leaves every living monster a single point of health, so that the next hit of a tower or a hero fells one.
    void leaveMonstersOneHit();
    // Restores the castle's health, so that a long run of waves is not ended by one strong wave.
    void keepCastleStanding();
    // Restores the living heroes' health: the automatic battle summons no fallen hero again, and the towers alone
    // cannot win the late waves.
    void keepHeroesStanding();
    int livingMonsters() const;
    bool inBattle() const;
    // The visible object whose path ends with `name`; nullptr when there is none.
    wg::Object* find(const std::string& name) const;
    void frame() { _app->frame(wg::App::kStepSeconds); }

private:
    HeadlessGame();

    std::filesystem::path _save;
    std::unique_ptr<wg::App> _app;
    std::ostringstream _log;
    std::unique_ptr<wg::playtest::Runner> _runner;
    bool _deckShown = false;
};

// The process's resident memory in MB (VmRSS).
double residentMb();

} // namespace bench
