#pragma once
// The result panel of the battle screen: opens when the run of matches is over, shows the outcome, the next wave,
// the rewards since the last start from the lobby and the chests found, records the outcome, ends champion mode
// and goes back to the lobby by itself after a few seconds of game time.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

class UIShowGameResult final : public wg::Component {
public:
    static constexpr float kReturnSeconds = 3.5f;
    static constexpr const char* kNextWaveText = "UI_Game_NextWave";
    static constexpr const char* kExpForm = "+{0}";
    static constexpr const char* kWinEvent = "WinGame_";
    static constexpr const char* kLoseEvent = "LoseGame_";

    void describe(wg::Describe& d) override;
    wg::Routine AutoPassDelay();

    wg::RefList<wg::Image> _boxList; // the chest slots
    std::string _mySb;
    wg::Ref<wg::Object> _goWin, goLose;
    wg::Ref<wg::Text> _winText, _stageText, _killText, deathText;
    wg::Ref<wg::Text> _rewardText, _goldText, _woodText, _oreText, _getExp, _stoneText;
    wg::Ref<wg::Image> _imgBack;

protected:
    void onEnable() override;

private:
    void fillTexts();
    void fillChests();
};
