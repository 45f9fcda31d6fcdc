// Champion matches in the real game, headless: the lobby starts a champion battle as its start button will, the
// champion enters with its monster groups, casts its four skills against the champions' WP, and the match ends
// with the champion's fall or the castle's. With SHOT_DIR set, each skill's first cast is saved as a picture.
#include "app/Game.h"
#include "app/UIGameAwake.h"
#include "battle/GamePlayData.h"
#include "battle/MGChamp.h"
#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "battle/MGTeam.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGSound.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/WaveRecords.h"
#include "lobby/UIRootLobby.h"
#include "units/champions/CONChamp.h"
#include "units/champions/CONChampSkill.h"
#include "units/core/CONCharacter.h"

#include "foundation/GameAppFixture.h"

#include "engine/TempFolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/App.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

namespace {

using S = eCharacterStatus;
constexpr float kSturdyCastle = 1e7f;
constexpr float kWalkedInATenth = 0.5f; // world units a champion may cover in its first tenth of a second

struct ChampionMatchTest : GameAppTest {
    ChampionMatchTest() { startInLobby(3); }
    ~ChampionMatchTest() override {
        app.reset();
        UserData::_selectChampData.reset();
        Global::_bDuringChampMode = false;
    }

    MGGame& match() { return *GameSceneClass::_gMGGame; }

    // The champion battle of a stage and difficulty, with changes of the test's own.
    static std::shared_ptr<ChampWaveDt> row(int stage, const std::function<void(ChampWaveDt&)>& change) {
        RowRef<ChampWaveDt> shipped = DBLoader::GetChampWaveData(stage, eDifficulty::NORMAL);
        EXPECT_TRUE(shipped);
        auto made = std::make_shared<ChampWaveDt>(*shipped);
        change(*made);
        return made;
    }
    // What the champion start popup and its button do before the one match start.
    void startChampion(std::shared_ptr<ChampWaveDt> champion) {
        UserData::_selectChampData = std::move(champion);
        UserStageData::_selectStage.reset();
        Global::_bDuringChampMode = true;
        match()._gStageManager->runMatchStart(MGStage::eMatchStart::Champion);
    }
    // The castle side of a fresh save would fall long before the champion; this castle outlasts any match.
    void sturdyCastle() {
        auto* castle = dynamic_cast<CONCharacter*>(match()._gStageManager->getBaseEntity(eTeam::Team1));
        ASSERT_TRUE(castle);
        castle->_myCurHP = kSturdyCastle;
    }
    static ePrefabs enumFromRow() { return parseEnum<ePrefabs>(UserData::_selectChampData->ChampName).value(); }
    CONChamp* champion() {
        const auto& list = match()._gChampManager->getChampList(eTeam::Team2);
        return list.empty() ? nullptr : list.front().get();
    }

    // Plays until the match is decided, noting the skill states the champion passed through.
    bool playToDecision(double seconds, std::set<S>& skillsSeen) {
        return until(
            [&] {
                if (CONChamp* champ = champion()) note(*champ, skillsSeen);
                return match()._gStageManager->_bDefeatCheckDone;
            },
            seconds);
    }
    void note(CONChamp& champ, std::set<S>& seen) {
        const S status = champ.getStatus();
        if (status != S::Skill && status != S::Invincible && status != S::Summon && status != S::Cure) return;
        if (!champ._bSkillShot) return; // cast, not yet fired
        if (seen.insert(status).second)
            shot(std::string(enumName(champ._myKind)) + "-" + std::string(enumName(status)));
    }
    void shot(const std::string& name) {
        const char* dir = std::getenv("SHOT_DIR");
        if (!dir) return;
        frames(0.1); // the effect of the fired skill shows
        app->renderSystem().requestScreenshot(std::filesystem::path(dir) / (name + ".png"), [](bool) {});
        app->frame(wg::App::kStepSeconds);
    }
};

// Each shipped champion, alone and made mortal, with skill triggers that bring all four skills in one match.
struct EveryChampionTest : ChampionMatchTest, ::testing::WithParamInterface<int> {};

TEST_P(EveryChampionTest, TheCastleHoldsAndTheChampionFallsAfterCastingAllFourSkills) {
    startChampion(row(GetParam(), [](ChampWaveDt& r) {
        r.ChampHp = 3000;
        r.MonNums = {1, 1, 1}; // groups of none: the champion fights alone
        r.ChampSkDt1 = {2, 150};
        r.ChampSkDt2 = {100, 100, 2};
        r.ChampSkDt3 = {2, 1};
        r.ChampSkDt4 = {100, 100, 1};
    }));
    sturdyCastle();
    std::set<S> seen;
    ASSERT_TRUE(playToDecision(900, seen));
    EXPECT_EQ(match()._gStageManager->_defeatTeam, eTeam::Team2);
    EXPECT_EQ(seen, (std::set<S>{S::Skill, S::Invincible, S::Summon, S::Cure}));
    EXPECT_EQ(UserStageData::_champClearList, std::vector<std::int32_t>{UserData::_selectChampData->Index});
    EXPECT_GE(UserData::_myRealGold, UserData::_selectChampData->RewardList[0]) << "the row's win is paid";
}

// Each shipped champion, from its stage's row at its real strength but with a crushing blow: it enters at the
// spawn line, walks to the castle, and its first hits bring it down: the match is lost.

TEST_P(EveryChampionTest, WalksToTheCastleAndItsBlowsLoseTheMatch) {
    startChampion(row(GetParam(), [](ChampWaveDt& r) { r.ChampAtk = kSturdyCastle; }));
    frames(0.1);
    CONChamp* champ = champion();
    ASSERT_TRUE(champ);
    EXPECT_EQ(champ->_myKind, enumFromRow());
    EXPECT_EQ(champ->_monType, eMonType::Champ);
    EXPECT_NEAR(champ->position().x, Environments::_genPos2, kWalkedInATenth);
    EXPECT_FLOAT_EQ(GamePlayData::_bossMaxHp, UserData::_selectChampData->ChampHp);
    MGSound& sound = MGSound::instance();
    EXPECT_EQ(sound._bgmSource[static_cast<std::size_t>(sound._bgmIdx)]->clip, "BGM_Champ") << "its own music";
    EXPECT_EQ(UserStageData::_mapName, "BgStage005") << "on its own ground";
    ASSERT_TRUE(until([&] { return champ->getStatus() == S::Attack; }, 120));
    shot(std::string(enumName(champ->_myKind)));
    std::set<S> seen;
    ASSERT_TRUE(playToDecision(60, seen));
    EXPECT_EQ(match()._gStageManager->_defeatTeam, eTeam::Team1);
    EXPECT_LE(GamePlayData::_castleCurHp, 0);
    EXPECT_TRUE(until([] { return !Global::_bDuringChampMode; }, 5)) << "champion mode ends on the result panel";
}

INSTANTIATE_TEST_SUITE_P(Stages, EveryChampionTest, ::testing::Range(1, 6));

} // namespace
