// memory-growth: the game's resident memory over a long session, headless on the real content. Two runs in one
// process: returns to the lobby by the player's own way out of a battle (the back key, then the pause panel's main
// menu button, as the playtest's `home` finds it), then automatic waves won one after another in the heavy battle
// (each wave cut short at its first kill once it has been fought a while, its monsters then left a single point of
// health, so that a few hundred fit in minutes; the castle's and the heroes' health kept up, so that the late
// waves' monsters cannot end the run, nor fell the heroes, whom the automatic battle never summons again).
// A line every 50 returns or waves; exit 1 when either run grew past the allowed share of its first figure.
#include "HeadlessGame.h"

#include "gamedata/player/UserData.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <fmt/format.h>
#include <iostream>
#include <malloc.h>

namespace {

constexpr int kReportEvery = 50;
constexpr double kBytesPerMb = 1024.0 * 1024.0;
constexpr double kAllowedGrowth = 0.05;
constexpr int kWaveFightFrames = 5 * 60;  // a wave is fought five seconds before its next kill may end it
constexpr int kWaveFrameLimit = 120 * 60; // two minutes of play without a won wave: the run is stuck
constexpr int kAutoBattleOn = 1;
constexpr std::int32_t kHeroLevel = 500; // heroes that still win the waves past the two hundredth

constexpr const char* kReturn = "tap UIRootLobby/Controls/Battle\n"
                                "until UIRootGame 15\n"
                                "wait 2\n"
                                "home 60\n";

// Samples of one run: the first figure, one every kReportEvery steps, and the last.
class Samples {
public:
    explicit Samples(const char* what) : _what(what) {}
    void take(int step) {
        double mb = bench::residentMb();
        if (_samples == 0) _first = mb;
        _last = mb;
        ++_samples;
        // The allocator's bytes in use beside the resident figure: a leak shows there first, under the pages that
        // the atlases and the allocator's own reserve hold.
        double heapMb = static_cast<double>(mallinfo2().uordblks) / kBytesPerMb;
        std::cout << fmt::format("{} {:4}: {:7.1f} MB resident, {:6.1f} MB on the heap\n", _what, step, mb, heapMb)
                  << std::flush;
    }
    // The growth from the first figure to the last, written out; true when it stays within the allowance.
    bool report() const {
        double growth = _first > 0 ? (_last - _first) / _first : 0;
        std::cout << fmt::format("{}: {:.1f} MB to {:.1f} MB, {:+.1f} % (allowed {:.0f} %)\n", _what, _first, _last,
                                 growth * 100, kAllowedGrowth * 100);
        return growth <= kAllowedGrowth;
    }

private:
    const char* _what;
    int _samples = 0;
    double _first = 0, _last = 0;
};

bool runWaves(bench::HeadlessGame& game, int waves) {
    // The switch stays locked for a new player; one who has taken the return keeps it whatever the best wave
    // (a best wave raised instead would open the town, whose tutorial holds the lobby).
    // The switch goes on once in the battle: the heavy battle's way in plays one match to its end first.
    UserData::_FirstReturn = 1;
    game.enterHeavyBattle(kHeroLevel);
    UserData::_autoBattleOnOff = kAutoBattleOn;
    Samples samples("waves");
    const std::int32_t firstWave = UserData::_myWaveData.idx;
    std::int32_t wave = firstWave;
    samples.take(0);
    for (int fought = 0, frames = 0; wave - firstWave < waves; ++frames) {
        if (!game.inBattle()) throw std::runtime_error(fmt::format("the battle ended at wave {}", wave));
        if (frames > kWaveFrameLimit) throw std::runtime_error(fmt::format("wave {} was never won", wave));
        if (fought++ > kWaveFightFrames) {
            game.endWaveAtNextKill();
            game.leaveMonstersOneHit(); // past two hundred waves their health outgrows what the side fells in time
        }
        game.keepCastleStanding();
        game.keepHeroesStanding();
        game.frame();
        if (UserData::_myWaveData.idx == wave) continue;
        wave = UserData::_myWaveData.idx;
        fought = frames = 0;
        if ((wave - firstWave) % kReportEvery == 0) samples.take(wave - firstWave);
    }
    return samples.report();
}

bool runReturns(bench::HeadlessGame& game, int returns) {
    Samples samples("returns");
    samples.take(0);
    for (int done = 1; done <= returns; ++done) {
        game.play(kReturn);
        if (done % kReportEvery == 0 || done == returns) samples.take(done);
    }
    return samples.report();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Resident memory over automatic waves and returns to the lobby, headless."};
    int waves = 300, returns = 200;
    cli.add_option("--waves", waves, "Automatic waves to win (default 300)");
    cli.add_option("--returns", returns, "Returns to the lobby (default 200)");
    CLI11_PARSE(cli, argc, argv);
    try {
        bench::HeadlessGame& game = bench::HeadlessGame::get();
        // The returns first, from a new player's lobby: past the early waves the lobby opens tutorials that hold
        // it until they are played through.
        bool sound = runReturns(game, returns);
        sound = runWaves(game, waves) && sound;
        bench::HeadlessGame::close();
        return sound ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "memory-growth: " << e.what() << "\n";
        bench::HeadlessGame::close();
        return 1;
    }
}
