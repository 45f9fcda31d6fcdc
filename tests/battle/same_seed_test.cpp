// A match repeats exactly: the whole game, headless, started twice on fresh saves with the same seed, plays the
// same wave from the lobby's Battle button to its outcome, and both runs end alike in every figure the player
// sees: who won, in which frame, the castle's HP, the kills, the gold and the WP.
#include "app/Game.h"
#include "app/UIGameAwake.h"
#include "battle/GamePlayData.h"
#include "battle/MGGame.h"
#include "battle/MGGameStatistics.h"
#include "battle/MGStage.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "lobby/UIRootLobby.h"

#include "engine/platform/App.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameAppFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <tuple>

namespace {

constexpr std::int32_t kWave = 2; // a full wave that a castle with no upgrade and no tower survives, hurt
constexpr std::uint64_t kSeed = 5;
constexpr double kLongestMatch = 300;

struct Outcome {
    eTeam defeated = eTeam::None;
    int frames = 0;
    float castleHp = 0;
    std::int32_t kills = 0;
    double gold = 0;
    float wp = 0;
    auto tie() const { return std::tie(defeated, frames, castleHp, kills, gold, wp); }
    bool operator==(const Outcome& other) const { return tie() == other.tie(); }
    friend void PrintTo(const Outcome& o, std::ostream* out) {
        *out << "lost by " << enumName(o.defeated) << " after " << o.frames << " frames, castle " << o.castleHp
             << ", kills " << o.kills << ", gold " << o.gold << ", WP " << o.wp;
    }
};

class Run : HeadlessGame {
public:
    explicit Run(std::uint64_t seed) { startApp(seed); }

    // From the lobby, with the gift set aside, the wave is played from the Battle button to its outcome.
    Outcome playWave(std::int32_t wave) {
        EXPECT_TRUE(until([] { return GameSceneClass::_gLobbyUiRoot != nullptr; }, 30)) << "no lobby";
        UIRootLobby& lobby = *GameSceneClass::_gLobbyUiRoot;
        if (wg::Object* gift = lobby.firstRewardPopupObj.get()) gift->setActive(false);
        UserData::_myWaveData.idx = UserData::_myWaveData._myBestWaveIdx = wave;
        UserData::_TownOpen = 2; // a player this far has opened the town; its tutorial would cover the lobby
        until([] { return false; }, 1);
        tap(lobby.button(UIRootLobby::eLobbyButtons::Battle)->object());
        Outcome o;
        EXPECT_TRUE(until(
            [&] {
                ++o.frames;
                return stage() && stage()->_bDefeatCheckDone;
            },
            kLongestMatch))
            << "the wave never ended";
        if (MGStage* s = stage()) o.defeated = s->_defeatTeam;
        o.castleHp = GamePlayData::_castleCurHp;
        o.kills = MGGameStatistics::instance()._userTeamKillCount;
        o.gold = UserData::_myRealGold;
        o.wp = GamePlayData::_wpDic[eTeam::Team1];
        return o;
    }

private:
    static MGStage* stage() {
        MGGame* game = GameSceneClass::_gMGGame.get();
        return game ? game->_gStageManager.get() : nullptr;
    }
    void tap(wg::Object& object) {
        wg::Vec2 at = object.rect()->rect().center();
        app->events().pointerMove(at);
        app->events().pointerDown(at);
        app->frame(wg::App::kStepSeconds);
        app->events().pointerUp(at);
        app->frame(wg::App::kStepSeconds);
    }
};

Outcome play(std::uint64_t seed) {
    Run run(seed);
    return run.playWave(kWave);
}

TEST(SameSeed, AWavePlaysTheSameTwice) {
    Outcome first = play(kSeed);
    Outcome second = play(kSeed);
    EXPECT_EQ(first, second);
    // The seed is what decides: another one fights the same wave differently.
    EXPECT_FALSE(first == play(kSeed + 1));
    // A real fight was compared: monsters fell, and the castle took hits.
    EXPECT_GT(first.kills, 10);
    EXPECT_GT(first.castleHp, 0);
    EXPECT_LT(first.castleHp, 300);
    EXPECT_GT(first.gold, 0);
}

} // namespace
