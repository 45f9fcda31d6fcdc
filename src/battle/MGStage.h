#pragma once
// The player's side of the battlefield and the life of one match. The castle side (castle, bowmen, towers,
// heroes, troops) is built once per lobby build and fights every match until the next return to the lobby; the
// lobby changes it in place. A match is a stage wave or a champion battle: it starts with `startWave` or
// `startChampWave`, is decided once by the first defeat message (which pays the rewards at that moment), and
// the outcome is applied two seconds later; a won automatic wave leads to the next one in the same screen.
//
// Made by the match manager, which calls `buildCastleSide` right after storing it. The castle-side operations
// live in MGStageCastle.cpp, the match flow in MGStage.cpp.
#include "foundation/GameEnums.h"
#include "foundation/Prefabs.h"
#include "gamedata/tables/EconomyRecords.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace wg {
class Component;
}

class CONCharacter;
class CONEntity;

class MGStage : public wg::Tracked {
public:
    MGStage() = default;

    // ---------------------------------------------------------------- castle side (MGStageCastle.cpp)

    // The lobby build of the castle side: camera and spawn lines, then castles, bowmen, towers, heroes and
    // troops, ending with no match running and nothing decided.
    void buildCastleSide();

    // The castle of a side, also after it was switched off; null before the build.
    CONEntity* getBaseEntity(eTeam team) const;
    CONCharacter* getBaseDecoEntity() const;

    // Applies a troop level already stored in the player state to the units on the field.
    void LevelUpMinion(ePrefabs minionType);
    void LevelUpMinion(std::int32_t minionType) { LevelUpMinion(static_cast<ePrefabs>(minionType)); }
    // One footman, bomber or catapult, initialised at its troop's level; null for other kinds.
    CONEntity* CreateMinion(ePrefabs minionType, std::int32_t idx);
    // Shows a single bowman level-up on the wall.
    void createOneBowMan(std::int32_t bowLv);
    void UpdateFootManSkin();
    void UpdateBowManSkin();
    // bowLv / 9 rounded up; 18 from level 162 on.
    static std::int32_t getBowmanSkinLevel(std::int32_t bowLv);
    std::int32_t getCurBowmanNum() const;
    float getBowmanAttackPower(std::int32_t idx) const;
    // The attack figure the lobby shows for a troop kind.
    float GetMinionAttackPower(ePrefabs minionType) const;
    // The footman position of slots 0 to 4; (0, 0) for others.
    static wg::Vec2 GetFootManPos(std::int32_t idx);
    // Puts a deck hero on the field, or takes it off.
    void addHero(ePrefabs kind);
    void delHero(ePrefabs kind);
    // Fills the empty troop slots that the barracks and troop levels allow.
    void loadMinion();
    // Footmen back in front of the castle, marching again (between automatic waves).
    void setFootmanToBase();

    // ---------------------------------------------------------------- match flow (MGStage.cpp)

    // The four starts of the lobby; the button does its own part (stamina, stage choice, the champion flag)
    // first, then runs the one match start sequence.
    enum class eMatchStart { Battle, Stage, Infinity, Champion };
    void runMatchStart(eMatchStart start);

    // Starts the player's current wave; the three numbers of a stage start are passed along and not read.
    void startWave(std::int32_t loadWave = -1, std::int32_t mobLv = -1, std::int32_t maxCnt = -1);
    void startChampWave();
    // Preparation shared by both starts: banner, auto-mana and speed charges, buff bar, heroes and footmen.
    void setBattleReadyData();
    // Decides the match and pays its rewards; ignored once the match is decided.
    void defeatMessage(eTeam inDefeatTeam);
    void waveClearReward(eTeam dTeam);
    // Frame step: applies the decided outcome after the delay.
    void checkWinTeam();
    // Resets the field for the next automatic wave.
    void initStageByAutoBattle();
    // Nothing decided; the castle-side build and the champion start reset it too.
    void resetDecision();

    // The decision after a won match, which the battle background takes while the screen is black: the result
    // panel, or the next automatic wave (at once, or once an interstitial advertisement has closed). The
    // background passes itself, so that its routines stop with the shared ones before the next wave.
    void afterVictory(wg::Component& background);
    // The application came back: the automatic wave that waited for an interstitial starts now.
    void resumeAfterInterstitial();
    // The application went to the background while an interstitial was awaited: it is showing.
    void interstitialOpened();
    // Frame step: an interstitial that was accepted but has not opened within a second will not, so the waiting
    // wave starts now instead of never.
    void checkInterstitialWait();

    // The result panel and its bar changes, after a loss or a win that ends the run of waves.
    void showResult();

    // Match flow.
    bool _bDefeatCheckDone = false;
    bool _bWinTeamDone = false;
    static constexpr float CHANGE_SCENE_TIME = 2;
    float _changeSceneTime = CHANGE_SCENE_TIME;
    eTeam _defeatTeam = eTeam::None;
    bool _bVictory = false; // the battle background starts its between-wave fade on it and clears it
    std::int32_t _monAverageLevel = 0;
    bool _itemAutoMana = false;
    double _rewardGoldTemp = 0;           // gold of the matches since the last start button
    std::int32_t _victoryRewardJewel = 0; // the wood and jewel figure of those matches
    bool _bAutoInstOn = false;            // the next automatic wave waits for an interstitial to close
    bool _infinityRun = false;            // the run began at the infinity popup: its won waves raise the best
    bool _stageWaveWon = false;           // the decided wave won a stage: its result panel names no wave
    RewardDt rewdDt;

    // Castle side.
    static constexpr float DEF_GEN_POS_X = 14.07f;
    std::array<wg::Weak<CONEntity>, 2> _baseEn;
    std::array<wg::Weak<CONEntity>, 9> _bowmanEn;
    std::array<wg::Weak<CONEntity>, 5> _footManEn;
    std::array<wg::Weak<CONEntity>, 2> _bombmanEn;
    std::array<wg::Weak<CONEntity>, 2> _catapultEn;
    std::array<wg::Weak<CONEntity>, 6> _equipTowerEn; // by eTowerSlot
    std::array<wg::Weak<CONEntity>, 5> _equipHeroEn;  // by hero deck position
    wg::Weak<CONCharacter> _baseDeco;
    std::string _sb;

    // Real seconds that an accepted interstitial has to open before the wave starts without it; the advertising
    // service opens one in its next step.
    static constexpr double kInterstitialOpenSeconds = 1;

private:
    // Castle side (MGStageCastle.cpp).
    void loadStageData();
    void initSubStage();
    void BaseSetting();
    CONEntity* genBase(eTeam team);
    void loadBowMan();
    void createTower();
    void createHeros();

    // Match flow.
    void applyWin();
    void applyLoss();
    void addStageWin();
    void nextAutoWave(wg::Component& background);
    bool askInterstitial(const std::optional<std::string>& serverTiming);
    void startWaitingWave();
    double _interstitialAskTime = 0; // real time when the accepted advertisement was asked for
    bool _interstitialShowing = false;
};
