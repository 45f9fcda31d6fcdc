// The headless game for the benchmarks that need the real content: the same start as a playtest run, then the
// heavy battle set up through the player's records, as a late save would hold them.
#include "HeadlessGame.h"

#include "battle/MGGame.h"
#include "battle/MGHero.h"
#include "battle/MGStage.h"
#include "battle/MGTeam.h"
#include "battle/MGWave.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/UserData.h"
#include "playtest/Script.h"
#include "units/castle/CONBoss.h"
#include "units/core/CONCharacter.h"
#include "units/heroes/CONHero.h"

#include "app/Game.h"
#include "engine/platform/WallClock.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace bench {

namespace {

constexpr uint64_t kSeed = 1;
constexpr const char* kClock = "2026-01-05T12:00:00";
constexpr std::int32_t kHeroLevel = 10;
constexpr std::int32_t kTowerLevel = 5;
// A gate reinforced far past any real save, so that a crowd at the wall cannot end the match within a frame.
constexpr std::int32_t kGateEnhance = 100000;
constexpr std::int32_t kEndlessWave = 1 << 30;

// A full tower row, one kind per slot, and a full hero deck.
constexpr std::array kTowers = {ePrefabs::RedCannon3,   ePrefabs::RedMeteor3,   ePrefabs::BlueFrost3,
                                ePrefabs::BlueBalista3, ePrefabs::YellowStorm3, ePrefabs::YellowLightning3};
constexpr std::array kHeroes = {ePrefabs::Paladin, ePrefabs::Archer, ePrefabs::FireMage, ePrefabs::Priest,
                                ePrefabs::Hunter};
// The monsters that the top-up sends, in turn: melee slimes and goblins of several kinds.
constexpr std::array kMonsters = {ePrefabs::SlimeGreen, ePrefabs::Goblin,       ePrefabs::SlimeBlue,
                                  ePrefabs::GoblinAxe,  ePrefabs::SlimeWarrior, ePrefabs::GoblinSword};

// The new player's first minutes: the welcome gift and the notice, as the road scenarios take them.
constexpr const char* kToLobby = "until UIRootLobby 40\n"
                                 "until FirstReward/Panel/Body/Claim 5\n"
                                 "tap FirstReward/Panel/Body/Claim\n"
                                 "until Notice/Panel/Body/Close 3\n"
                                 "tap Notice/Panel/Body/Close\n"
                                 "wait 1\n";
constexpr const char* kToBattle = "tap Battle\n"
                                  "until UIRootGame 10\n"
                                  "wait 1\n";
// The castle side stands from the lobby on, so a changed deck shows after the next return: one short match first.
constexpr const char* kThroughOneMatch = "tap Battle\n"
                                         "until UIRootGame/Result/Panel 240\n"
                                         "until UIRootLobby 10\n"
                                         "wait 1\n";

MGGame* match() { return GameSceneClass::_gMGGame.get(); }

} // namespace

namespace {
std::unique_ptr<HeadlessGame> gHeadless;
}

HeadlessGame& HeadlessGame::get() {
    if (!gHeadless) gHeadless.reset(new HeadlessGame);
    return *gHeadless;
}

void HeadlessGame::close() { gHeadless.reset(); }

HeadlessGame::HeadlessGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wardgate-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary save folder");
    _save = pattern;
    game::registerGameComponents();
    wg::AppOptions options;
    // BENCH_WINDOW=1 opens a real window instead, to measure drawing and memory on the device a player has
    // (under Xvfb, the CPU-only GL); its frames then draw as the game's do.
    options.headless = std::getenv("BENCH_WINDOW") == nullptr;
    // A window's renderer would wait for the display's refresh at every present, so that no frame could measure
    // under one refresh (16.7 ms at 60 Hz): the bench times the drawing, not the wait.
    if (!options.headless) setenv("SDL_RENDER_VSYNC", "0", 1); // SDL reads its hints from the environment
    options.sound = false;
    options.seed = kSeed;
    options.saveDir = _save;
    options.language = "en";
    options.firstScene = game::kFirstScene;
    options.clock = wg::WallClock::parse(kClock);
    _app = std::make_unique<wg::App>(std::move(options));
    _runner = std::make_unique<wg::playtest::Runner>(*_app, _log);
    play(kToLobby);
}

HeadlessGame::~HeadlessGame() {
    _runner.reset();
    _app.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_save, ignored);
}

void HeadlessGame::play(const std::string& script) {
    auto parsed = wg::playtest::parseScript(script);
    if (parsed.error) throw std::runtime_error("bench script: " + parsed.error->message);
    if (!_runner->run(parsed.steps)) throw std::runtime_error("bench script failed:\n" + _log.str());
}

void HeadlessGame::enterHeavyBattle(std::int32_t heroLevel) {
    UserData::_myTowerDeckList.assign(kTowers.begin(), kTowers.end());
    for (ePrefabs kind : kTowers) {
        TowerData record(kind);
        record._bOwned = true;
        record._myLv = kTowerLevel;
        UserData::_myTowerData[kind] = record;
    }
    UserData::_myHeroDeckList.assign(kHeroes.begin(), kHeroes.end());
    for (std::size_t i = 0; i < kHeroes.size(); ++i) {
        HeroData record(kHeroes[i]);
        record._bOwned = true;
        record._myLv = heroLevel > 0 ? heroLevel : kHeroLevel;
        record._myDeckNum = static_cast<std::int32_t>(i);
        UserData::_myHeroData[kHeroes[i]] = record;
    }
    UserData::_autoSkillOnOff = 1;
    UserData::_myGateData.enhanceLv = kGateEnhance;
    UserData::SaveAllData(); // the lobby that the return builds reads the save
    if (!_deckShown) play(kThroughOneMatch);
    _deckShown = true;
    play(kToBattle);
}

bool HeadlessGame::inBattle() const { return match() && find("UIRootGame"); }

int HeadlessGame::livingMonsters() const {
    MGGame* game = match();
    if (!game || !game->_gTeamManager) return 0;
    int living = 0;
    for (const auto& entry : game->_gTeamManager->teamList(eTeam::Team2)) {
        auto* unit = dynamic_cast<CONCharacter*>(entry.get());
        if (unit && unit->_myCurHP > 0) ++living;
    }
    return living;
}

void HeadlessGame::topUp(int count) {
    MGGame* game = match();
    if (!game || !game->_gWaveManager) return;
    static std::size_t next = 0;
    for (int missing = count - livingMonsters(); missing > 0; --missing)
        game->_gWaveManager->generateMonster(kMonsters[next++ % kMonsters.size()], 0, 1, eMonType::Normal);
    game->_gWaveManager->monMaxNumInWave = kEndlessWave; // the kills never add up to the wave's end
    keepCastleStanding();
    if (!inBattle()) throw std::runtime_error("the heavy battle ended");
}

void HeadlessGame::keepCastleStanding() {
    MGGame* game = match();
    if (!game || !game->_gStageManager) return;
    if (auto* castle = dynamic_cast<CONBoss*>(game->_gStageManager->_baseEn[0].get())) castle->restoreMyHp();
}

void HeadlessGame::keepHeroesStanding() {
    MGGame* game = match();
    if (!game || !game->_gHeroManager) return;
    for (const auto& entry : game->_gHeroManager->getHeroList(eTeam::Team1))
        if (CONHero* hero = entry.get(); hero && hero->getStatus() != eCharacterStatus::Death)
            hero->_myCurHP = hero->gaugeMaxHp();
}

void HeadlessGame::endWaveAtNextKill() {
    if (MGGame* game = match(); game && game->_gWaveManager) game->_gWaveManager->monMaxNumInWave = 0;
}

void HeadlessGame::leaveMonstersOneHit() {
    MGGame* game = match();
    if (!game || !game->_gTeamManager) return;
    for (const auto& entry : game->_gTeamManager->teamList(eTeam::Team2))
        if (auto* unit = dynamic_cast<CONCharacter*>(entry.get()); unit && unit->_myCurHP > 1) unit->_myCurHP = 1;
}

wg::Object* HeadlessGame::find(const std::string& name) const { return _runner->find(name); }

double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        std::getline(status, key);
    }
    return 0;
}

} // namespace bench
