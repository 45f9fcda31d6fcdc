#pragma once
// The match driver, on the game-manager object that every lobby build makes; lobby and battle share it, so one
// lives from one return to the lobby to the next. At creation it makes the match's managers in a fixed order
// (the castle side is built while the stage manager is made, and the wave is built after it) and registers
// itself and the collision manager; each frame it steps them in a fixed order; late in the frame the collision
// manager applies its deferred removals; and the player state is saved when the application loses focus, goes
// to the background or quits.
#include "engine/scene/Component.h"

#include <memory>

class MGBossWave;
class MGChamp;
class MGHero;
class MGStage;
class MGTeam;
class MGTowerGacha;
class MGUCCollider2D;
class MGWave;

class MGGame final : public wg::Component {
public:
    MGGame();
    ~MGGame() override;

    std::unique_ptr<MGTeam> _gTeamManager;
    std::unique_ptr<MGStage> _gStageManager;
    std::unique_ptr<MGWave> _gWaveManager;
    std::unique_ptr<MGHero> _gHeroManager;
    std::unique_ptr<MGTowerGacha> _gTowerGachaManager;
    std::unique_ptr<MGChamp> _gChampManager;
    std::unique_ptr<MGBossWave> _gBossWaveManager;

    // The castle side of the match driver that stands now; null while none does, as between two lobby builds.
    static MGStage* castleSide();

    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void onApplicationQuit() override;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void lateUpdate() override;

private:
    void wentToBackground();
    void cameBack();
    // Held here, reached by everyone through the registry.
    std::unique_ptr<MGUCCollider2D> _colManager;
};
