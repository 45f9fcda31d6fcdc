// The battle screen as the player meets it: a hero's button tells ready, cooling, too poor and fallen apart, and a
// press on it pays through the hero manager; the result panel goes back to the lobby by itself after 3.5 s of game
// time; and the pause panel stops time and gives it back at the chosen speed.
#include "battle/BattleFixture.h"
#include "battle/BattleWorld.h"
#include "battle/ui/MGBg.h"
#include "battle/ui/UIAutoSkill.h"
#include "battle/ui/UIHeroBtnBattle.h"
#include "battle/ui/UIRootGame.h"
#include "battle/ui/UIShowGameResult.h"
#include "battle/ui/UIShowMyWP.h"
#include "foundation/MGScene.h"
#include "foundation/PlaySpeedChanger.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/UIRootTopBar.h"
#include "units/heroes/CONHeroPaladin.h"
#include "units/projectiles/CONWAatk.h"
#include "units/skills/CONSkillPaladin.h"

#include "app/Game.h"
#include "engine/animation/Animator.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace wg::test {
namespace {

namespace fs = std::filesystem;
using B = eHeroBtnState;

// The templates the battle screen is made of, named as the game names them.
void loadBattleTemplates() {
    setenv("WG_CONTENT", WG_TEST_CONTENT_DIR, 1); // the hero button's animator
    fs::path root = fs::path(WG_TEST_CONTENT_DIR) / "templates";
    auto add = [&](const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        Templates::add(fs::relative(file, root).replace_extension().generic_string(), text.str(), file.string());
    };
    for (const char* folder : {"kit", "ui/battle"})
        for (auto& entry : fs::directory_iterator(root / folder)) add(entry.path());
    add(root / "prefabs/game/HeroBtnBattle.jsonc");
    add(root / "prefabs/ui/UIRootGame.jsonc");
    Global::_prefabDic[ePrefabs::HeroBtnBattle] = "prefabs/game/HeroBtnBattle";
}

HitDataRef lethal() {
    HitDataRef h = makeHitData();
    h->_attackPower = {100000, 0};
    return h;
}

// A Paladin with his skill on the castle side, and the battle screen over him.
struct HeroButtonTest : ::testing::Test, BattleWorld {
    static constexpr float kSummonCool = 5;
    static constexpr float kSummonCost = 4;
    static constexpr float kSkillCost = 3;

    HeroButtonTest() {
        game::registerGameComponents();
        ComponentTypes::add<CONHeroPaladin>("CONHeroPaladin");
        ComponentTypes::add<CONSkillPaladin>("CONSkillPaladin");
        ComponentTypes::add<CONWAatk>("CONWAatk");
        kind(ePrefabs::Paladin, "Hero", "CONHeroPaladin");
        moreComponents[ePrefabs::Paladin] = R"({"type": "CONSkillPaladin", "_skillDetectRange": 4})";
        kind(ePrefabs::SlimeGreen);
        kind(ePrefabs::BaseBlank, "Base");
        kind(ePrefabs::BaseDeco, "Base");
        growthRows[ePrefabs::Paladin].SummonCool = kSummonCool;
        growthRows[ePrefabs::Paladin].SummonCost = kSummonCost;
        SkillDt skill;
        skill.IndexName = "Paladin";
        skill.CoolTime = 15;
        skill.Cost = kSkillCost;
        row(skill);
        load();
        loadBattleTemplates();
        HeroData record;
        record._myKind = ePrefabs::Paladin;
        record._bOwned = true;
        record._myLv = 1;
        UserData::_myHeroData[ePrefabs::Paladin] = record;
        UserData::_myHeroDeckList = {ePrefabs::Paladin};
        UserData::_currentSpeedRateIdx = 0;
        Environments::_maxWP = 10;
        startGame(true);
        screen = Templates::instantiate(world, "prefabs/ui/UIRootGame").getComponent<UIRootGame>();
        frames(3); // the button reads its price, then looks at the skill
    }
    ~HeroButtonTest() override {
        GameSceneClass::_gGameUiRoot.reset();
        Global::_prefabDic.clear();
    }

    UIHeroBtnBattle& button() { return *screen->heroButton(ePrefabs::Paladin); }
    CONHero& hero() { return *heroes().getHero(ePrefabs::Paladin, eTeam::Team1); }
    float& wp() { return GamePlayData::_wpDic[eTeam::Team1]; }
    void enemyBeside() {
        CONCharacter& slime = *team().createTeamCharacter(ePrefabs::SlimeGreen, eTeam::Team2);
        slime.setPosition(hero().position() + Vec3{2, 0, 0});
    }

    UIRootGame* screen = nullptr;
};

TEST_F(HeroButtonTest, TheButtonTellsReadyTooPoorAndCooling) {
    ASSERT_EQ(screen->_myHeroButtons.size(), 1u);
    EXPECT_EQ(screen->_myHeroButtons[0]._btnObj->name(), "Paladin");
    EXPECT_EQ(button().state(), B::SkillCooling); // no enemy in reach: the skill waits
    EXPECT_TRUE(button()._SkillCoolTime->object().activeSelf());
    EXPECT_EQ(button()._wpCostText->text(), "3");
    EXPECT_TRUE(button()._heroImg->grey());

    enemyBeside();
    wp() = kSkillCost;
    frames(2);
    EXPECT_EQ(button().state(), B::SkillAble);
    EXPECT_FALSE(button()._SkillCoolTime->object().activeSelf());
    EXPECT_FALSE(button()._heroImg->grey());

    wp() = kSkillCost - 1;
    frames(2);
    EXPECT_EQ(button().state(), B::SkillUnable);
    EXPECT_TRUE(button()._heroImg->grey());

    // A press on the button goes through the screen: the hero manager pays and readies the skill.
    wp() = kSkillCost + 1;
    frames(2);
    ASSERT_EQ(button().state(), B::SkillAble);
    screen->heroButtons[0]->click();
    EXPECT_FLOAT_EQ(wp(), 1);
    EXPECT_EQ(hero().getStatus(), eCharacterStatus::SkillReady);
    frames(1);
    EXPECT_EQ(button().state(), B::DuringSkill);
    button().skillDone();
    frames(2);
    EXPECT_EQ(button().state(), B::SkillCooling);
    button().skillDone(); // only the end of a running skill counts
    frames(1);
    EXPECT_EQ(button().state(), B::SkillCooling);
}

TEST_F(HeroButtonTest, TheHpBarTurnsRedAtAThirdAndABit) {
    struct Case {
        float rate;
        bool red;
    } cases[] = {{0.35f, true}, {0.36f, false}, {1.0f, false}};
    for (const Case& c : cases) {
        hero()._myCurHP = c.rate * hero()._myCharDt.getHP();
        frames(1);
        wg::Image* bar = button()._hpBarImg.get();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->color() == button()._hpRed, c.red) << c.rate;
    }
}

TEST_F(HeroButtonTest, AFallenHeroCoolsThenWaitsForTheSummonPrice) {
    Global::_bDuringStage = true;
    hero().beHit(nullptr, lethal());
    frames(1);
    EXPECT_EQ(button().state(), B::SummonCooling);
    EXPECT_EQ(button()._wpCostText->text(), "4");
    ASSERT_TRUE(framesUntil([&] { return !heroes().getHero(ePrefabs::Paladin, eTeam::Team1); }, 400));
    frames(2);
    EXPECT_TRUE(button()._summonCoolObj->activeSelf());
    float left = heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1);
    ASSERT_GT(left, 0);
    EXPECT_EQ(button()._summonText->text(), std::to_string(static_cast<int>(std::ceil(left))) + "s");
    wp() = 0;
    frames(static_cast<int>(kSummonCool / kFrame) + 10);
    EXPECT_EQ(button().state(), B::SummonUnable);
    EXPECT_FALSE(button()._summonCoolObj->activeSelf());
    wp() = kSummonCost;
    frames(2);
    EXPECT_EQ(button().state(), B::SummonAble);
    wp() = kSummonCost - 0.5f;
    frames(2);
    EXPECT_EQ(button().state(), B::SummonUnable);
}

// One mark between each two points of the maximum; a match starts with 5 % of it per mana-tree upgrade.
TEST_F(HeroButtonTest, TheWpGaugeMarksEachPoint) {
    Object* marks = screen->object().find("Tray/Wp/Bar/Marks");
    ASSERT_NE(marks, nullptr);
    for (int i = 1; i <= 10; ++i) {
        Object* mark = marks->find("M" + std::to_string(i));
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->activeSelf(), i < 10) << i;
        if (i < 10) {
            EXPECT_FLOAT_EQ(mark->localPosition().x, 40.0f * static_cast<float>(i)) << i;
        }
    }
    EXPECT_FLOAT_EQ(UIShowMyWP::startWp(10, 4), 2);
    wp() = 7.9f;
    frames(1);
    EXPECT_EQ(screen->object().find("Tray/Wp/Drop/Count")->getComponent<Text>()->text(), "7");
}

// ---------------------------------------------------------------- the passage between matches

struct BackgroundTest : ::testing::Test, BattleWorld {
    BackgroundTest() {
        kind(ePrefabs::BaseBlank, "Base");
        load();
        startGame();
        Object& panel = world.createObject("Black");
        black = &panel.addComponent<Image>();
        black->setAlpha(0);
        Global::_blackPannel = black;
        background = &world.createObject("Background").addComponent<MGBg>();
        UserData::_autoBattleOnOff = 0; // each win ends in the result panel
    }
    ~BackgroundTest() override { Global::_blackPannel.reset(); }
    void seconds(float s, float frame = kFrame) { frames(static_cast<int>(std::lround(s / frame)), frame); }

    Image* black = nullptr;
    MGBg* background = nullptr;
};

// Fades run on game time: faster at a higher play speed, not at all while paused; each win runs the whole cycle.
TEST_F(BackgroundTest, AWinFadesOutDecidesWhileBlackAndFadesBackIn) {
    frames(2);
    EXPECT_EQ(background->_stageStat, eStageStatus::None); // the lobby: nothing won
    for (int win = 0; win < 2; ++win) {
        SCOPED_TRACE(win);
        stage()._bVictory = true;
        frames(2);
        EXPECT_EQ(background->_stageStat, eStageStatus::FadeOut);
        Time::setTimeScale(0);
        seconds(1);
        EXPECT_LT(black->alpha(), 0.1f);
        Time::setTimeScale(2);
        seconds(0.4f); // at double speed the second of game time takes half a second
        EXPECT_GT(black->alpha(), 0.6f);
        EXPECT_LT(black->alpha(), 1);
        ASSERT_TRUE(framesUntil([&] { return background->_stageStat == eStageStatus::ChangeBg; }, 10));
        EXPECT_FLOAT_EQ(black->alpha(), 1);
        EXPECT_TRUE(stage()._bVictory);
        frames(2);
        EXPECT_FALSE(stage()._bVictory); // decided while black
        Time::setTimeScale(1);
        seconds(1.2f);
        EXPECT_EQ(background->_stageStat, eStageStatus::None);
        EXPECT_FLOAT_EQ(black->alpha(), 0);
    }
}

// ---------------------------------------------------------------- panels

// The screen manager with stand-ins for the screens it swaps, so that a return to the lobby can be seen.
struct PanelTest : battle_test::BattleTest {
    PanelTest() {
        registerEngineComponents();
        game::registerGameComponents();
        loadBattleTemplates();
        Templates::add("test/UIRoot", R"({"rect": {"anchor": "stretch"}, "components": [{"type": "Canvas"}]})", "t");
        Templates::add("test/Screen", R"({"rect": {"anchor": "stretch"}})", "t");
        Global::_prefabDic[ePrefabs::UIRoot] = "test/UIRoot";
        for (ePrefabs screen : {ePrefabs::UIRootTitle, ePrefabs::UIRootLoading})
            Global::_prefabDic[screen] = "test/Screen";
        world.createObject("SceneManager").addComponent<MGScene>();
        world.frame(kFrame); // the title's scene load
        GameSceneClass::_gMGGame.reset();
    }
    ~PanelTest() override {
        Global::_prefabDic.clear();
        Global::_gameStat = eGameStatus::None;
        PlaySpeedChanger::speeds.clear();
        Time::setTimeScale(1);
    }
    static constexpr float kFrame = 1.0f / 60;
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame); ++i) world.frame(kFrame);
    }
    bool backToLobby() const { return MGScene::Instance()._curScene == eSceneName::Lobby; }
};

TEST_F(PanelTest, TheResultPanelShowsTheLossAndGoesBackToTheLobbyAfterThreeAndAHalfSeconds) {
    UserData::_myWood = battle_test::kStorage; // the wallet refused the wood
    UserItemData::_waveGetItem.resize(4);
    Global::_textDic[UIShowGameResult::kNextWaveText] = "NEXT WAVE {0}";
    Object& panel = Templates::instantiate(world, "ui/battle/ResultPanel"); // opens as it is made
    auto& result = *panel.getComponent<UIShowGameResult>();
    Global::_textDic.erase(UIShowGameResult::kNextWaveText);
    EXPECT_EQ(result._stageText->text(), "NEXT WAVE 10");
    EXPECT_TRUE(result.goLose->activeSelf());
    EXPECT_FALSE(result._goWin->activeSelf());
    EXPECT_EQ(result._woodText->text(), "0");
    EXPECT_EQ(result._oreText->text(), "0"); // nothing paid either
    int shown = 0;
    for (Image* slot :
         {result._boxList[0], result._boxList[1], result._boxList[2], result._boxList[3], result._boxList[4]})
        shown += slot->object().activeSelf();
    EXPECT_EQ(shown, 4);
    seconds(3.3f);
    EXPECT_FALSE(backToLobby());
    Time::setTimeScale(0); // a paused game holds the wait
    seconds(2);
    EXPECT_FALSE(backToLobby());
    Time::setTimeScale(1);
    seconds(0.4f);
    EXPECT_TRUE(backToLobby());
}

TEST_F(PanelTest, PauseStopsTimeAndResumeGivesTheChosenSpeedBack) {
    Object& pausePanel = Templates::instantiate(world, "ui/battle/PausePanel");
    Object& barObject = world.createObject("TopBar", nullptr, false);
    UIRootTopBar& bar = barObject.addComponent<UIRootTopBar>();
    bar._pausePopupObj.set(&pausePanel);
    barObject.setActive(true);
    Global::_gameStat = eGameStatus::Playing;
    PlaySpeedChanger::Init();
    PlaySpeedChanger::Set(2);

    bar.setGameStatus(); // the top bar's pause button
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(pausePanel.activeSelf());
    pausePanel.find("Panel/Body/ResumeButton")->getComponent<Button>()->click();
    EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);
    EXPECT_EQ(Time::timeScale(), 2);
    EXPECT_FALSE(pausePanel.activeSelf());

    // The main menu leaves the match: the play it began is not counted, and the lobby comes back.
    UserData::_myAutoBalData.playCount = 0;
    bar.setGameStatus();
    pausePanel.find("Panel/Body/MainMenuButton")->getComponent<Button>()->click();
    EXPECT_EQ(UserData::_myAutoBalData.playCount, 0);
    EXPECT_EQ(Time::timeScale(), 2);
    EXPECT_TRUE(backToLobby());
}

// The automatic skill is bought with gold like every other good: paid when the gold covers it, also with no
// currency bar standing, and refused whole when it does not.
struct AutoSkillBuyTest : ::testing::Test, BattleWorld {
    AutoSkillBuyTest() {
        DBLoader::Init();
        for (const char* set : {"main", "relic"}) DBLoader::Load(set, fs::path(WG_TEST_CONTENT_DIR) / "data");
        GameSceneClass::_gUiCurrency.reset();
    }
};

TEST_F(AutoSkillBuyTest, PaysThePriceOrNothing) {
    UserData::_myWaveData.idx = 5;
    const std::int32_t price = UIAutoSkill::priceAt(5);
    ASSERT_GT(price, 0);
    auto& panel = world.createObject("AutoSkill").addComponent<UIAutoSkill>();
    const std::int32_t waves = UserData::_autoSkillCnt;

    UserData::_myRealGold = price - 1.0;
    panel.OnClickBuy();
    EXPECT_EQ(UserData::_myRealGold, price - 1.0);
    EXPECT_EQ(UserData::_autoSkillCnt, waves);

    UserData::_myRealGold = price + 7.0;
    panel.OnClickBuy();
    EXPECT_EQ(UserData::_myRealGold, 7.0);
    EXPECT_EQ(UserData::_autoSkillCnt, waves + UIAutoSkill::AUTOSKILL_WAVE_CNT);
}

} // namespace
} // namespace wg::test
