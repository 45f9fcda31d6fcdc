#pragma once
// The champion popup: a row of champion stages, shown one difficulty at a time, with their locks and clear
// flags; the chosen champion's level and name, its drop boxes and the stamina that a fight costs; and the battle
// button. The difficulty popup beside it lists the six difficulties of the chosen stage with their locks. The
// lobby makes the champion popup once and shows it again; the selection is kept in the stage store, and the
// popup only reads the wins that the matches record.
#include "foundation/UIPopup.h"
#include "gamedata/tables/Difficulty.h"
#include "gamedata/tables/WaveRecords.h"
#include "lobby/modes/ModeRules.h"

#include "engine/scene/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <vector>

class UIBossPopup;

// One difficulty of the chosen stage: its name, the champion's level, the boxes it may drop and its lock.
class UIBossDiffiCell final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void Init(const ChampWaveDt& row);
    // Picks this difficulty and selects its first stage; a locked row does nothing.
    void OnClickCell();
    bool locked() const;

    ChampWaveDt _gdeData;
    wg::Ref<wg::Text> _txtDiff, _txtLv;
    wg::RefList<wg::Image> _imgBoxList;
    wg::RefList<wg::Text> _txtBoxName;
    wg::Ref<wg::Object> _outLine, _lockObj;
};

class UIDifficultyPopup final : public UIPopup {
public:
    void describe(wg::Describe& d) override;
    // Shows the popup with the rows of stage `stageIdx`, in table order.
    void Init(std::int32_t stageIdx);
    void SetiingCellList();

    wg::RefList<UIBossDiffiCell> _cellList;
    std::vector<ChampWaveDt> _gdeList;
};

class UIBossPopup final : public UIPopup {
public:
    void describe(wg::Describe& d) override;

    void OnClickBall(std::int32_t idx);
    void OnClickBattle();
    void OnClickDiff();
    void ClearList();
    void StageClearSetting();
    void OutLineActive();
    void BossActive();
    void UpdateText();

    eDifficulty _selectDiffi = eDifficulty::NORMAL;
    std::int32_t _selectIdx = 1;
    modes::ClearCounts _clear{};

    wg::RefList<wg::Image> _bossBall, _imgBattleList, _imgRoad, _imgGround;
    wg::RefList<wg::Object> _flagList, _outLineList, _spineList;
    wg::RefList<wg::Text> _txtBallName;
    wg::Ref<wg::Text> _txtSubTitle, _txtDiffi, _txtBossLv, _txtStamina;
    wg::Ref<wg::Image> _imgDiff;
    std::vector<std::string> _iconDiffList;
    wg::RefList<wg::Image> _boxList;
    wg::RefList<wg::Text> _txtBoxNameList, _txtBoxPercent, _txtBoxCnt;
    wg::RefList<wg::Object> _boxSlotList; // each drop box's whole slot (frame and labels), hidden with it
    wg::Ref<wg::Button> _btnBattle;
    wg::Ref<wg::Image> _btnBattleImg;
    wg::Ref<UIDifficultyPopup> _uiDiff;

protected:
    void awake() override;
    void onEnable() override;

private:
    bool ballLocked(std::int32_t idx) const;
    void paintBattleButton();
    void showDropBoxes(const ChampWaveDt& row);
};
