/*
 * Lets the player pick a champion stage and difficulty, then pay stamina to fight there.
 * Selections pass through OnClickBall, which recounts the wins, refuses locked stages, saves the
 * choice, loads its table row into UserData::_selectChampData and redraws the popup. The
 * difficulty list feeds the same path: a cell sets the popup's difficulty and then selects stage
 * 1. OnClickBattle relies on the row loaded by the last accepted selection. Stage numbers count
 * from 1, while the widget lists count from 0.
 */
#include "lobby/modes/UIBossPopup.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/UIRoot.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/LobbyShared.h"
#include "lobby/modes/ModeShared.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kLockedBallAlert = "UI_Stage_36";
constexpr const char* kDifficultyTextPrefix = "UI_Difficulty_";
constexpr const char* kChampTextPrefix = "Champ_";
constexpr float kPercent = 100.0f;
// A locked ball is dimmed, and its path pieces less so.
const wg::Color kLockedBall{0.25f, 0.25f, 0.25f, 1};
const wg::Color kLockedPath{0.6f, 0.6f, 0.6f, 1};

std::string difficultyText(std::string_view name) {
    return Global::getText(std::string(kDifficultyTextPrefix) + std::string(name));
}

// Tolerates a null image because the lists wired to the popup may have gaps or differ in length.
void paint(wg::Image* image, wg::Color color) {
    if (image) image->setColor(color);
}

// Box slot `slot` shows the box `itemNo`, or hides with its name label when the row has fewer boxes.
void showBox(wg::Image* box, wg::Text* name, bool shown, std::int32_t itemNo) {
    if (box) lobby::setShown(&box->object(), shown);
    if (name) lobby::setShown(&name->object(), shown);
    if (!shown) return;
    if (box && MGRes::exists()) box->setSprite(MGRes::Instance().GetItemSprite(itemNo));
    lobby::setText(name, modes::itemName(itemNo));
}

// Gives null for a position past the end, so parallel lists of different lengths can be walked
// with one index. Callers must accept null.
template <class T> T* at(const wg::RefList<T>& list, std::size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

} // namespace

// ---------------------------------------------------------------- a difficulty row

void UIBossDiffiCell::describe(wg::Describe& d) {
    d.ref("_txtDiff", _txtDiff);
    d.ref("_txtLv", _txtLv);
    d.refs("_imgBoxList", _imgBoxList);
    d.refs("_txtBoxName", _txtBoxName);
    d.ref("_outLine", _outLine);
    d.ref("_lockObj", _lockObj);
    d.action("OnClickCell", [this] { OnClickCell(); });
}

// Keeps its own copy of the row, since locked and OnClickCell read the difficulty from it later.
// Box slots beyond the row's drop list are hidden, and the item number 0 passed for them is not
// looked up.
void UIBossDiffiCell::Init(const ChampWaveDt& row) {
    _gdeData = row;
    lobby::setText(_txtDiff.get(), difficultyText(row.Difficulty));
    lobby::setText(_txtLv.get(), wg::formatText("LV {0}", {std::int64_t{row.MonLv}}));
    for (std::size_t a = 0; a < _imgBoxList.size(); ++a) {
        bool shown = a < row.DropBoxList.size();
        showBox(_imgBoxList[a], at(_txtBoxName, a), shown, shown ? row.DropBoxList[a] : 0);
    }
    UIBossPopup* popup = GameSceneClass::_gUIBossPopup.get();
    // The outline marks the difficulty selected in the champion popup at the time of this call; a
    // later change shows only after another Init.
    bool current = popup && row.Difficulty == difficultyName(popup->_selectDiffi);
    lobby::setShown(_outLine.get(), current);
    lobby::setShown(_lockObj.get(), locked());
}

// Uses the counts that the champion popup already holds, and counts the saved wins itself only
// when that popup is absent. The lock depends on wins in the difficulty below, not on the one now
// selected.
bool UIBossDiffiCell::locked() const {
    UIBossPopup* popup = GameSceneClass::_gUIBossPopup.get();
    modes::ClearCounts counts = popup ? popup->_clear : modes::clearCounts(UserStageData::_champClearList);
    return modes::difficultyLocked(modes::difficultyOf(_gdeData.Difficulty), counts);
}

void UIBossDiffiCell::OnClickCell() {
    if (locked()) return;
    UIBossPopup* popup = GameSceneClass::_gUIBossPopup.get();
    if (!popup) return;
    // The difficulty must change before OnClickBall, which reads it for the locks, the saved
    // choice and the row. Stage 1 is chosen because its ball is open even with no wins: 0 <= 0. A
    // higher stage could be locked in the new difficulty.
    popup->_selectDiffi = modes::difficultyOf(_gdeData.Difficulty);
    popup->OnClickBall(1);
    if (UIDifficultyPopup* list = popup->_uiDiff.get()) list->OnClose();
}

// ---------------------------------------------------------------- the difficulty popup

void UIDifficultyPopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.refs("_cellList", _cellList);
}

// Reloads the rows on each opening, so the cells follow the stage selected at that moment and
// their locks are worked out afresh.
void UIDifficultyPopup::Init(std::int32_t stageIdx) {
    object().setActive(true);
    object().setAsLastSibling();
    _gdeList = DBLoader::GetChampWaveListData(stageIdx);
    SetiingCellList();
}

void UIDifficultyPopup::SetiingCellList() {
    for (std::size_t i = 0; i < _cellList.size(); ++i) {
        UIBossDiffiCell* cell = _cellList[i];
        if (!cell) continue;
        // A stage with fewer rows than the popup has places hides the rest.
        lobby::setShown(&cell->object(), i < _gdeList.size());
        // A hidden place is not initialised and keeps the row it had before.
        if (i < _gdeList.size()) cell->Init(_gdeList[i]);
    }
}

// ---------------------------------------------------------------- the champion popup

void UIBossPopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.refs("_bossBall", _bossBall);
    d.refs("_imgBattleList", _imgBattleList);
    d.refs("_flagList", _flagList);
    d.refs("_imgRoad", _imgRoad);
    d.refs("_imgGround", _imgGround);
    d.refs("_outLineList", _outLineList);
    d.refs("_spineList", _spineList);
    d.refs("_txtBallName", _txtBallName);
    d.ref("_txtSubTitle", _txtSubTitle);
    d.ref("_txtDiffi", _txtDiffi);
    d.ref("_imgDiff", _imgDiff);
    d.field("_iconDiffList", _iconDiffList, wg::FieldKind::Sprite);
    d.ref("_txtBossLv", _txtBossLv);
    d.ref("_txtStamina", _txtStamina);
    d.refs("_boxList", _boxList);
    d.refs("_txtBoxNameList", _txtBoxNameList);
    d.refs("_txtBoxPercent", _txtBoxPercent);
    d.refs("_txtBoxCnt", _txtBoxCnt);
    d.refs("_boxSlotList", _boxSlotList);
    d.ref("_btnBattle", _btnBattle);
    d.ref("_btnBattleImg", _btnBattleImg);
    d.ref("_uiDiff", _uiDiff);
    d.action("OnClickDiff", [this] { OnClickDiff(); });
    d.action("OnClickBattle", [this] { OnClickBattle(); });
}

// Restores the saved selection and wires the buttons. Both saved numbers are clamped before use,
// because the difficulty later indexes the win counts and the stage number indexes the balls. The
// final OnClickBall then loads the row and draws the popup.
void UIBossPopup::awake() {
    UIPopup::awake();
    GameSceneClass::_gUIBossPopup = this;
    _selectDiffi = static_cast<eDifficulty>(std::clamp<std::int32_t>(
        UserStageData::_bossSelectDiff, 0, static_cast<std::int32_t>(modes::kDifficultyCount) - 1));
    // A selection saved by a build with more stages than this popup shows falls back to the last one shown.
    auto balls = std::max<std::int32_t>(1, static_cast<std::int32_t>(_bossBall.size()));
    _selectIdx = std::clamp(UserStageData::_bossSelectIdx, 1, balls);
    for (std::size_t i = 0; i < _bossBall.size(); ++i) {
        wg::Image* ball = _bossBall[i];
        wg::Button* button = ball ? ball->object().getComponent<wg::Button>() : nullptr;
        // Captured by value, so each button keeps its own stage number after the loop moves on.
        auto idx = static_cast<std::int32_t>(i) + 1;
        lobby::rebind(button, this, [this, idx] { OnClickBall(idx); });
    }
    lobby::rebind(_btnBattle.get(), this, [this] { OnClickBattle(); });
    OnClickBall(_selectIdx);
}

// The popup is reused between matches, so selecting the same stage again picks up wins recorded
// since the last showing and refreshes locks, flags and texts.
void UIBossPopup::onEnable() {
    UIPopup::onEnable();
    OnClickBall(_selectIdx);
    paintBattleButton();
}

// Whether the mode is open can change between showings, so the button is set both ways instead of
// only being unlocked.
void UIBossPopup::paintBattleButton() {
    bool open = modes::modeOpen(modes::kChampOpenStage);
    if (wg::Button* button = _btnBattle.get()) button->setInteractable(open);
    paint(_btnBattleImg.get(), open ? modes::kStartReady : wg::Color::white());
}

// Recounts the wins into _clear, which ballLocked and the difficulty cells rely on, then repaints
// the stage map for the selected difficulty. With two wins, positions 0 to 2 are open, which are
// stages 1 to 3.
void UIBossPopup::ClearList() {
    _clear = modes::clearCounts(UserStageData::_champClearList);
    for (std::size_t i = 0; i < _bossBall.size(); ++i) {
        bool open = modes::ballOpen(static_cast<std::int32_t>(i), _clear, _selectDiffi);
        paint(_bossBall[i], open ? wg::Color::white() : kLockedBall);
        // The first ball has no path leading to it. Road and ground piece i - 1 lead to ball i and
        // share its state.
        if (i == 0) continue;
        paint(at(_imgRoad, i - 1), open ? wg::Color::white() : kLockedPath);
        paint(at(_imgGround, i - 1), open ? wg::Color::white() : kLockedPath);
    }
}

// Takes a stage number from 1 and treats one outside the shown balls as locked. The answer is only
// as fresh as _clear, so ClearList has to run first.
bool UIBossPopup::ballLocked(std::int32_t idx) const {
    if (idx < 1 || static_cast<std::size_t>(idx) > _bossBall.size()) return true;
    return !modes::ballOpen(idx - 1, _clear, _selectDiffi);
}

// The single entry for a selection. The counts are refreshed before the lock test, and a refused
// stage leaves the saved choice, the loaded row and the marks of the previous stage as they were.
void UIBossPopup::OnClickBall(std::int32_t idx) {
    ClearList();
    if (ballLocked(idx)) {
        if (UIRoot* root = GameSceneClass::_gUiRoot.get()) root->ShowSimpleAlert(Global::getText(kLockedBallAlert));
        return;
    }
    UserStageData::_bossSelectDiff = static_cast<std::int32_t>(_selectDiffi);
    UserStageData::_bossSelectIdx = idx;
    UserStageData::SaveData();
    _selectIdx = idx;
    BossActive();
    // Loaded before UpdateText, which takes the level, name and boxes from this row. OnClickBattle
    // later refuses to start without it.
    UserData::_selectChampData = DBLoader::GetChampWaveData(idx, _selectDiffi);
    UpdateText();
    OutLineActive();
    // The subtitle copies the ball's label, so it has to come after UpdateText has written the
    // labels.
    if (wg::Text* ball = at(_txtBallName, static_cast<std::size_t>(idx - 1)))
        lobby::setText(_txtSubTitle.get(), ball->text());
    auto difficulty = static_cast<std::size_t>(_selectDiffi);
    if (wg::Image* icon = _imgDiff.get(); icon && difficulty < _iconDiffList.size())
        icon->setSprite(_iconDiffList[difficulty]);
    StageClearSetting();
}

void UIBossPopup::BossActive() {
    for (std::size_t i = 0; i < _spineList.size(); ++i)
        lobby::setShown(_spineList[i], static_cast<std::int32_t>(i) + 1 == _selectIdx);
}

void UIBossPopup::OutLineActive() {
    for (std::size_t i = 0; i < _outLineList.size(); ++i)
        lobby::setShown(_outLineList[i], static_cast<std::int32_t>(i) + 1 == _selectIdx);
}

// Looks for exact row numbers instead of using the win counts, so a flag belongs to the very stage
// that was won. For stage 2 with difficulty value 0 it searches for 201. The flag and the battle
// mark of a stage are shown in turn, and the longer of the two lists sets the number of steps.
void UIBossPopup::StageClearSetting() {
    const std::vector<std::int32_t>& won = UserStageData::_champClearList;
    std::size_t balls = std::max(_flagList.size(), _imgBattleList.size());
    for (std::size_t i = 0; i < balls; ++i) {
        std::int32_t id = modes::champIndex(static_cast<std::int32_t>(i) + 1, _selectDiffi);
        bool cleared = std::find(won.begin(), won.end(), id) != won.end();
        lobby::setShown(at(_flagList, i), cleared);
        if (wg::Image* mark = at(_imgBattleList, i)) lobby::setShown(&mark->object(), !cleared);
    }
}

// Writes the parts that need no row first, so the difficulty, stage labels and cost stay correct
// even when the selected stage has no champion row.
void UIBossPopup::UpdateText() {
    lobby::setText(_txtDiffi.get(), difficultyText(difficultyName(_selectDiffi)));
    for (std::size_t i = 0; i < _txtBallName.size(); ++i)
        lobby::setText(_txtBallName[i], wg::formatText("STAGE {0}", {static_cast<std::int64_t>(i) + 1}));
    lobby::setText(_txtStamina.get(), modes::costText(DBLoader::etcStage().NeedBossStamina));
    const ChampWaveDt* row = UserData::_selectChampData.get();
    if (!row) {
        // A stage without its row shows no champion and offers no fight.
        lobby::setText(_txtBossLv.get(), "");
        for (std::size_t j = 0; j < _boxList.size(); ++j) {
            showBox(_boxList[j], at(_txtBoxNameList, j), false, 0);
            lobby::setShown(at(_boxSlotList, j), false);
        }
        return;
    }
    std::string name = Global::getText(std::string(kChampTextPrefix) + row->ChampName);
    lobby::setText(_txtBossLv.get(), wg::formatText("LV{0} {1}", {std::int64_t{row->MonLv}, name}));
    showDropBoxes(*row);
}

// Drop lists may be shorter than the popup's slots. Each surplus slot is hidden together with its
// labels, and their texts are emptied.
void UIBossPopup::showDropBoxes(const ChampWaveDt& row) {
    for (std::size_t j = 0; j < _boxList.size(); ++j) {
        bool shown = j < row.DropBoxList.size();
        showBox(_boxList[j], at(_txtBoxNameList, j), shown, shown ? row.DropBoxList[j] : 0);
        lobby::setShown(at(_boxSlotList, j), shown);
        // A box without a matching rate shows 0% instead of reading past the rate list.
        float rate = shown && j < row.DropBoxRate.size() ? row.DropBoxRate[j] : 0;
        // Rates are fractions, rounded to the nearest whole percent with halves going up: 0.125
        // becomes 12.5 and shows as 13%.
        auto percent = static_cast<std::int64_t>(std::lround(rate * kPercent));
        lobby::setText(at(_txtBoxPercent, j), shown ? wg::formatText("{0}%", {percent}) : "");
        lobby::setText(at(_txtBoxCnt, j), shown ? wg::formatText("x{0}", {std::int64_t{row.DropBoxEa}}) : "");
    }
}

void UIBossPopup::OnClickDiff() {
    // Opens the list for the last accepted stage, so a refused click on a locked ball does not
    // change which rows appear.
    if (UIDifficultyPopup* list = _uiDiff.get()) list->Init(_selectIdx);
}

// The mode and the row are checked before payment, so a start refused for either reason costs
// nothing. When stamina is short the popup stays open and the champion flag is not set.
void UIBossPopup::OnClickBattle() {
    if (!modes::modeOpen(modes::kChampOpenStage) || !UserData::_selectChampData) return;
    lobby::playSound(modes::kClickSound);
    // The cost is the one that the popup shows.
    if (!modes::payStamina(DBLoader::etcStage().NeedBossStamina)) return;
    // The flag is set and the ordinary stage selection cleared before the match start runs, so the
    // start already finds both in place. The popup hides last.
    Global::_bDuringChampMode = true;
    UserStageData::_selectStage.reset();
    modes::startMatch(MGStage::eMatchStart::Champion);
    object().setActive(false);
}
