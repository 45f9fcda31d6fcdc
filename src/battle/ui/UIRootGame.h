#pragma once
// The root of the in-battle screen: it starts the match music, builds one hero button per hero of the deck, locks
// or unlocks the automatic buttons by the best wave, shows the win or lose banner, counts the chests and gems
// found in the match and shows a notice when a storage is full. It holds the objects that the match opens or
// fills: the result panel and the wave bar.
#include "battle/ui/UIEtcAutoSkillButton.h"
#include "battle/ui/UIHeroBtnBattle.h"
#include "foundation/GameEnums.h"
#include "foundation/Prefabs.h"

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

// Ties one hero button to its hero kind.
struct UIHeroSlotButton {
    wg::Weak<wg::Object> _btnObj;
    ePrefabs _myKind = ePrefabs::None;
    wg::Weak<UIHeroBtnBattle> _myButtonBattle;
};

class UIRootGame final : public wg::Component {
public:
    static constexpr float kNoticeShownY = 190;
    static constexpr float kNoticeSeconds = 0.6f;
    static constexpr const char* kWinText = "Popup_GameResult_Win_name";
    static constexpr const char* kLoseText = "UI_Game_Lose";
    static constexpr const char* kLockWaveText = "UI_Game_LockWave";
    static constexpr const char* kCountForm = "{0} x{1}";
    static constexpr const char* kHeroFaceChild = "Frame/Hero";

    void describe(wg::Describe& d) override;

    // The click of every hero button: the hero manager pays the WP and starts the skill when it may.
    void btnClick(wg::Object* inGo);
    // With bVal the banner shows the outcome (a loss of Team2 is the player's win); without, it turns clear.
    void setWinUi(eTeam inLoseTeam, bool bVal);
    // The chest and gem counters of this match.
    void UpdateText();
    // A start from the lobby: counters, the found list and the storage notice back to their start.
    void ResetStorageMaxPopup();
    void OnStorageMaxPopup();
    void OffStorageMaxPopup();

    // The hero button of a kind; null when the deck has none of it.
    UIHeroBtnBattle* heroButton(ePrefabs kind) const;

    std::string _sb;
    wg::Ref<wg::Object> _heroSlotObj;
    wg::Ref<wg::Object> _resultObj; // activating it opens the result panel
    wg::Ref<wg::Object> _waveBarObj;
    std::vector<UIHeroSlotButton> _myHeroButtons;
    wg::Ref<wg::Object> _autoSkillLockObj, _autoBattleLockObj, _speedLockObj;
    wg::Ref<wg::Object> _autoSkillBtnObj, _autoBattleBtnObj;
    wg::Ref<wg::Button> _autoSkillBtn, _autoBattleBtn, _speedBtn;
    wg::Ref<wg::Text> _winText;
    bool _bWinLose = false;                        // the last outcome shown: true for a win
    std::vector<wg::Weak<wg::Button>> heroButtons; // by deck position
    wg::Ref<wg::Text> _txtBoxCnt, _txtGemCnt;
    wg::Ref<wg::Text> _txtMaxPopup;
    wg::Ref<wg::Text> _txtAutoSkill, _txtAutoWave;
    wg::Ref<UIEtcAutoSkillButton> _uiEtcAutoSkill;
    std::int32_t _gemCnt = 0;   // gems found in this match
    std::int32_t _stoneCnt = 0; // enhance stones the result panel shows: those of a won stage
    bool _maxGem = false, _maxBox = false;
    wg::Ref<wg::Object> _maxPopup;
    wg::Ref<wg::Text> _txtLockAutoWave, _txtLockAutoSkill;
    wg::Ref<wg::Object> _getItemBg;

protected:
    void awake() override;

private:
    void playMusic();
    void buildHeroButtons();
    void makeHeroButton(std::size_t position, ePrefabs kind);
    void readyHeroes();
    void applyLocks();
    // Shows the lock or the button; a locked switch is turned off and saved under its key.
    void lockSwitch(wg::Object* lock, wg::Button* button, std::int32_t unlockWave, std::int32_t& onOff,
                    const char* key);
};
