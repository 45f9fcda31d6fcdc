/*
 * Draws one page of stages for the chosen difficulty and passes taps on to the popups, the top bar
 * and the lobby. `_diff` is the page's offset (0, 50 or 100), set together with the stored
 * `_selectDiff`; cell numbers, star count and star boxes follow from it. Choosing a difficulty
 * goes through OnClickTestBtn, which renumbers the existing cells, lets Init repaint stars and
 * boxes, and has setDiffList reorder the drop-down. All of this needs the cells and resting
 * heights that awake gathers. onEnable repaints the locks, mode buttons and stars at each showing,
 * since progress may have changed while the map was hidden.
 */
#include "lobby/stages/UIMap.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/player/UtilStorage.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/EconomyRecords.h"
#include "gamedata/tables/WaveRecords.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"
#include "lobby/UIRootTopBar.h"
#include "lobby/stages/StageLooks.h"
#include "lobby/stages/StageRules.h"
#include "lobby/stages/UIStageCell.h"
#include "lobby/stages/UIStageDetail.h"
#include "lobby/stages/UIStageGetBox.h"
#include "shop/UIStamina.h"
#include "town/UIRootTownSub.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>

using lobby::setShown;
using lobby::setText;

namespace {

// `kDiffs`, `kDiffNames`, `_tsDiff` and `_txtDiffList` share one order, that of
// stages::difficultyIndex, so an entry added or moved in one must be moved in all.
constexpr std::int32_t kDiffs[] = {stages::kNormal, stages::kHard, stages::kExpert};
constexpr const char* kDiffNames[] = {"UI_IF_Popup13", "UI_IF_Popup14", "UI_IF_Popup15"};
constexpr const char* kSelectedMark = " \u25bc";

// One row of the popups that tell of a newly opened difficulty: shown once each, in this order.
struct InfoRow {
    // A row applies once stage `gate` is cleared and exactly `shownBefore` of these popups have
    // been shown. `limitEntry` is a position in `RimitList`, and `next` may be null when there is
    // no further difficulty to name.
    std::int32_t gate;
    std::int32_t shownBefore;
    std::size_t limitEntry;
    const char* title;
    const char* next;
};
constexpr InfoRow kInfoRows[] = {
    {stages::kHardGate, 0, 0, "UI_IF_Popup7", "UI_IF_Popup9"},
    {stages::kExpertGate, 1, 1, "UI_IF_Popup8", "UI_IF_Popup10"},
    {stages::kLastStage, 2, 2, "UI_IF_Popup12", nullptr},
};

// Any offset other than HARD's or EXPERT's falls back to NORMAL's list. The lists may differ in
// length from `NeedStarList`, so callers read them through entryOf, which gives 0 past the end.
const std::vector<std::int32_t>& starBoxes(std::int32_t diff) {
    const EtcStageDt& etc = DBLoader::etcStage();
    return diff == stages::kHard ? etc.StarBoxList2 : diff == stages::kExpert ? etc.StarBoxList3 : etc.StarBoxList;
}

// The town bar stands over the lobby; the map covers both while it is open.
void showTownBar(bool shown) {
    if (UIRootTownSub* bar = GameSceneClass::_gTownSubUi.get()) bar->object().setActive(shown);
}

} // namespace

// The strings are the keys under which members and actions are registered, separate from the C++
// names, so renaming a member here does not rename its key. OnClickTestBtn is the one action that
// reads an argument, the page offset of the tapped difficulty.
void UIMap::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_cellListTs", _cellListTs);
    d.refs("_tsDiff", _tsDiff);
    d.refs("_txtDiffList", _txtDiffList);
    d.refs("_diffLockList", _diffLockList);
    d.ref("_diffCloseBtn", _diffCloseBtn);
    d.refs("_starRewardBoxList", _starRewardBoxList);
    d.refs("_boxLightList", _boxLightList);
    d.refs("_clearList", _clearList);
    d.refs("_starCntList", _starCntList);
    d.refs("_rewardFlagList", _rewardFlagList);
    d.field("_sprFlag", _sprFlag, wg::FieldKind::Sprite);
    d.ref("_sliderStar", _sliderStar);
    d.ref("_txtCnt", _txtCnt);
    d.ref("_txtTime", _txtTime);
    d.ref("_btnIf", _btnIf);
    d.ref("_btnChamp", _btnChamp);
    d.ref("_ifParticle", _ifParticle);
    d.ref("_champParticle", _champParticle);
    d.ref("_infoPopup", _infoPopup);
    d.ref("_txtTitle", _txtTitle);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_txtSubDesc", _txtSubDesc);
    d.ref("_txtNextDiff", _txtNextDiff);
    d.ref("_scroll", _scroll);
    d.ref("_stageDetail", _stageDetail);
    d.action("Open", [this] { Open(); });
    d.action("OnClickTestBtn", [this](const wg::ActionArg& arg) { OnClickTestBtn(wg::actionInt(arg)); });
    d.action("OnDropDown", [this] { OnDropDown(); });
    d.action("OnClickDiffClose", [this] { OnClickDiffClose(); });
    d.action("OnClickStamina", [this] { OnClickStamina(); });
    d.action("OnClickIf", [this] { OnClickIf(); });
    d.action("OnClickBoss", [this] { OnClickBoss(); });
    d.action("OnClickSound", [this] { OnClickSound(); });
    d.action("OnClickTest", [this] { OnClickTest(); });
}

void UIMap::awake() {
    UIPopup::awake();
    GameSceneClass::_gUIMap = this;
    _btnList.clear();
    _diff = UserStageData::_selectDiff;
    collectCells();
    // A missing entry still adds a height, 0, so that positions in `_diffRestY` keep matching
    // those in `_tsDiff`. The heights are read here, before OnDropDown moves an entry for the
    // first time.
    for (const auto& entryTs : _tsDiff) _diffRestY.push_back(entryTs ? entryTs->object().localPosition().y : 0);
    startRoutine(UpdateTxt(), "UpdateTxt");
}

void UIMap::collectCells() {
    _cellList.clear();
    if (wg::Object* parent = _cellListTs.get())
        for (auto it = parent->children().rbegin(); it != parent->children().rend(); ++it)
            if (auto* cell = (*it)->getComponent<UIStageCell>()) _cellList.push_back(cell);
    // The cells are gathered from the last child to the first, and the stable sort keeps that
    // reversed order among cells with equal `_idx`. From here on the position in the list counts:
    // OnClickTestBtn overwrites `_idx` from it.
    std::stable_sort(_cellList.begin(), _cellList.end(),
                     [](const UIStageCell* a, const UIStageCell* b) { return a->_idx < b->_idx; });
}

void UIMap::start() {
    // This first call finds `_first` still false, so it fills the page without opening the
    // drop-down; later calls also toggle the list.
    OnClickTestBtn(UserStageData::_selectDiff);
    showInfoPopup();
}

void UIMap::showInfoPopup() {
    setText(_txtDesc.get(), lobby::textWith("UI_IF_Popup3", Util::GetNextStageRimitIdx()));
    const std::vector<std::int32_t>& limits = DBLoader::etcValues().RimitList;
    for (const InfoRow& row : kInfoRows) {
        // `_mapInfoPopup` counts the popups already shown, so the rows come strictly in turn. With
        // stages 50 and 100 both cleared and a count of 0, the first row is shown and the count
        // becomes 1; the second row matches only at a later call.
        if (!stages::isCleared(row.gate) || UserStageData::_mapInfoPopup != row.shownBefore) continue;
        setText(_txtDesc.get(), lobby::textWith("UI_IF_Popup3", stages::entryOf(limits, row.limitEntry)));
        setText(_txtTitle.get(), Global::getText(row.title));
        setText(_txtSubDesc.get(), Global::getText("UI_IF_Popup11"));
        setText(_txtNextDiff.get(), row.next ? Global::getText(row.next) : "");
        if (row.gate == stages::kHardGate) _tuto = true;
        setShown(_infoPopup.get(), true);
        UserStageData::_mapInfoPopup += 1;
        UserStageData::SaveData();
        // One popup at a time: without this return the raised count would let the next row match
        // in the same loop and overwrite the texts just set.
        return;
    }
}

// The stamina texts follow the top bar's, which counts the refill down.
wg::Routine UIMap::UpdateTxt() {
    while (true) {
        UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get();
        UIStamina* stamina = bar ? bar->_uiStamina.get() : nullptr;
        // Looked up anew on each pass, since the top bar may be absent. While the map is hidden or
        // there is no stamina display, the texts keep their last values and the loop goes on
        // waiting.
        if (object().activeInHierarchy() && stamina) {
            if (stamina->_txtCnt) setText(_txtCnt.get(), stamina->_txtCnt->text());
            if (stamina->_txtTime) setText(_txtTime.get(), stamina->_txtTime->text());
        }
        co_await wg::seconds(kStaminaTextSeconds);
    }
}

void UIMap::Open() {
    lobby::playSound(stages::kClickSound);
    object().setActive(true);
}

void UIMap::onEnable() {
    UIPopup::onEnable();
    showTownBar(false);
    // A `_FirstReturn` above 0 opens both mode buttons whatever stages are cleared; otherwise the
    // champion button needs stage 50 and the infinity button stage 22.
    const bool returned = UserData::_FirstReturn > 0;
    paintModeButton(_btnChamp.get(), _champParticle.get(), stages::isCleared(stages::kHardGate) || returned);
    paintModeButton(_btnIf.get(), _ifParticle.get(), stages::isCleared(stages::kInfinityGate) || returned);
    // The lock list has no entry for NORMAL, which is always open, so position 0 is HARD and 1 is
    // EXPERT.
    if (_diffLockList.size() > 0) setShown(_diffLockList[0], !stages::difficultyOpen(stages::kHard));
    if (_diffLockList.size() > 1) setShown(_diffLockList[1], !stages::difficultyOpen(stages::kExpert));
    Init();
}

void UIMap::paintModeButton(wg::Image* button, wg::Object* effect, bool open) {
    if (button) button->setGrey(!open);
    setShown(effect, open);
}

// Undoes what onEnable did to the town bar and shows the lobby's tab content again.
void UIMap::OnCloseFunc() {
    showTownBar(true);
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) setShown(lobby->_tabContent.get(), true);
}

void UIMap::OnClickTestBtn(std::int32_t diff) {
    // The toggle runs before the check below, so tapping a locked difficulty still folds the open
    // list while the page stays as it is. It also uses the old `_diff` for its order; setDiffList
    // at the end sorts by the new one.
    if (_first) OnDropDown();
    _first = true;
    if (!stages::difficultyOpen(diff)) return;
    _diff = UserStageData::_selectDiff = diff;
    for (std::size_t i = 0; i < _cellList.size(); ++i) {
        // Stage numbers start at 1 within a page: on HARD the first cell gets 50 + 0 + 1 = 51.
        _cellList[i]->_idx = diff + static_cast<std::int32_t>(i) + 1;
        _cellList[i]->SetData(i == 0);
    }
    // A loop of its own, so that every cell has its new number and data before the first cell's
    // Init runs.
    for (UIStageCell* cell : _cellList) cell->Init();
    Init();
    UserStageData::SaveData();
    setDiffList();
}

void UIMap::setDiffList() {
    _tsDiffList.clear();
    const std::size_t selected = stages::difficultyIndex(_diff);
    // With HARD chosen the order becomes 1, 0, 2: the chosen entry first, the others in their
    // usual order. OnDropDown takes the place in this list as the number of steps an entry hangs
    // down.
    _tsDiffList.push_back(selected);
    for (std::size_t k = 0; k < std::size(kDiffs); ++k)
        if (k != selected) _tsDiffList.push_back(k);
    for (std::size_t k = 0; k < _txtDiffList.size() && k < std::size(kDiffNames); ++k)
        setText(_txtDiffList[k], Global::getText(kDiffNames[k]) + (k == selected ? kSelectedMark : ""));
    // The chosen entry is drawn over the others, the next one under it, and so on.
    for (auto p = _tsDiffList.rbegin(); p != _tsDiffList.rend(); ++p)
        if (*p < _tsDiff.size())
            if (wg::RectTransform* entryTs = _tsDiff[*p]) entryTs->object().setAsLastSibling();
}

void UIMap::OnDropDown() {
    setDiffList();
    // A move still under way ends at its place first, so that a quick second tap starts from a settled list.
    wg::Tweens::kill(kDropDownTag, true);
    for (std::size_t p = 0; p < _tsDiffList.size(); ++p) {
        const std::size_t k = _tsDiffList[p];
        if (k >= _tsDiff.size() || k >= _diffRestY.size() || !_tsDiff[k]) continue;
        wg::Object& entryObj = _tsDiff[k]->object();
        // Closed, the entries lie stacked under the chosen one; open, they hang below it.
        const float rest = _diffRestY[_tsDiffList.front()];
        // `_dropDown` still tells the state before this tap. Opening from a resting height of 0
        // sends the entries to 0, -48 and -96; closing sends them all back to the chosen entry's
        // height.
        const float to = _dropDown ? rest : rest - kDropStep * static_cast<float>(p);
        wg::Tween::moveLocalY(entryObj, to, kDropSeconds).id(kDropDownTag).link(this);
    }
    setShown(_diffCloseBtn.get(), !_dropDown);
    // Flipped last, because the targets above and the close button both read the old state.
    _dropDown = !_dropDown;
}

void UIMap::OnClickDiffClose() {
    if (_dropDown) OnDropDown();
}

void UIMap::Init() {
    const std::int32_t stars = UserStageData::GetClearStarCnt(_diff);
    // Both counts are cast to float before the division, which as whole numbers would give 0 until
    // the page is full.
    if (wg::Slider* bar = _sliderStar.get())
        bar->setValue(static_cast<float>(stars) / static_cast<float>(UserStageData::kStagesPerDifficulty), false);
    for (const auto& flag : _rewardFlagList)
        if (flag) flag->setSprite(flagSprite());
    const std::vector<std::int32_t>& need = DBLoader::etcStage().NeedStarList;
    // An empty `_btnList` marks the first run. Init runs at every showing and page change, but the
    // buttons are bound once, and the list must have its full size before refreshStarBox writes
    // into it.
    const bool firstTime = _btnList.empty();
    if (firstTime) _btnList.resize(need.size());
    for (std::size_t i = 0; i < need.size(); ++i) refreshStarBox(i, stars, firstTime);
}

// Expects `i` to be a valid position in `NeedStarList`. The other lists are checked one by one, so
// a box lacking a light, a clear mark or a count still gets the rest.
void UIMap::refreshStarBox(std::size_t i, std::int32_t stars, bool bind) {
    const std::int32_t need = DBLoader::etcStage().NeedStarList[i];
    const auto index = static_cast<std::int32_t>(i);
    const bool taken = stages::starBoxTaken(_diff, index);
    // Switched off first and lit again only for a box that is reached and not taken, so no light
    // is left over from the page shown before. With a need of 20, a count of 19 greys the box and
    // 20 lights it unless it is taken.
    if (i < _boxLightList.size()) setShown(_boxLightList[i], false);
    if (i < _clearList.size()) setShown(_clearList[i], taken);
    if (i < _starCntList.size()) setText(_starCntList[i], wg::formatNumber(std::int64_t{need}));
    wg::Image* box = i < _starRewardBoxList.size() ? _starRewardBoxList[i] : nullptr;
    if (!box) return;
    if (bind)
        if (auto* button = box->object().getComponent<wg::Button>()) {
            _btnList[i] = wg::Weak<wg::Button>(button);
            // The handler keeps the position alone and OnClickStarBox reads `_diff` at the tap, so
            // one binding serves all three pages.
            lobby::rebind(button, this, [this, index] { OnClickStarBox(index); });
        }
    if (MGRes::exists()) box->setSprite(MGRes::Instance().GetItemSprite(stages::entryOf(starBoxes(_diff), i)));
    if (stars < need) {
        box->setGrey(true);
    } else if (!taken) {
        if (i < _boxLightList.size()) setShown(_boxLightList[i], true);
        box->setGrey(false);
    }
}

void UIMap::OnClickStarBox(std::int32_t idx) {
    OnClickSound();
    if (stages::starBoxTaken(_diff, idx)) return;
    const auto i = static_cast<std::size_t>(idx);
    // Counted again at the tap. A box that is not yet reached is still passed to the popup, with
    // `reached` false, while one already taken has returned above.
    const bool reached = UserStageData::GetClearStarCnt(_diff) >= stages::entryOf(DBLoader::etcStage().NeedStarList, i);
    UIStageDetail* detail = _stageDetail.get();
    if (UIStageGetBox* box = detail ? detail->_uiGetBox.get() : nullptr)
        box->Init(stages::entryOf(starBoxes(_diff), i), nullptr, idx, reached, _diff);
}

void UIMap::OnClickStamina() {
    OnClickSound();
    if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) bar->OnClickStamina();
}

void UIMap::OnClickIf() {
    OnClickSound();
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) lobby->OnClickIfStart();
}

void UIMap::OnClickBoss() {
    OnClickSound();
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) lobby->OnClickBoss();
}

void UIMap::OnClickSound() { lobby::playSound(stages::kClickSound); }

void UIMap::OnClickTest() {
    wg::ScrollRect* scroll = _scroll.get();
    wg::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    // Only x changes, so the content jumps sideways to the fixed tutorial place and keeps its
    // height and depth.
    wg::Vec3 at = content->object().localPosition();
    content->object().setLocalPosition(wg::Vec3{kTutorialScrollX, at.y, at.z});
}

UIStageCell* UIMap::GetStageCell(std::int32_t idx, bool openWave) const {
    // With `openWave` the number is already a place on the page: 3 gives position 2. Without it
    // the page offset comes off first, so stage 53 on HARD also gives 2, while a stage of an
    // earlier page gives a negative position and so null.
    const std::int32_t position = openWave ? idx - 1 : idx - _diff - 1;
    if (position < 0 || static_cast<std::size_t>(position) >= _cellList.size()) return nullptr;
    return _cellList[static_cast<std::size_t>(position)];
}

const std::string& UIMap::flagSprite() const {
    // Static because the function returns a reference, which must outlive the call when the
    // difficulty has no sprite.
    static const std::string none;
    const std::size_t k = stages::difficultyIndex(UserStageData::_selectDiff);
    return k < _sprFlag.size() ? _sprFlag[k] : none;
}
