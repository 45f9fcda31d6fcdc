/*
 * Fills the talent grid, the level and point header and the panel of the selected talent, taking
 * rows from the tables, progress from the player's data and the step and lock rules from the
 * talent rules. At start the buttons are bound and Init draws the cells, then the header, then
 * selects the first cell. Spending a point and finishing a reset both change the player's state
 * first, then reapply the castle bonuses and redraw through the same methods. A cell's position in
 * the grid is also its talent's table index, and the selected index carries a tap on a cell over
 * to the spend button.
 */
#include "collection/UITalents.h"

#include "collection/TalentRules.h"
#include "collection/items/UIEquipment.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"
#include "services/AdsManager.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"

using lobby::setShown;

namespace {

constexpr std::int32_t kTestExp = 5000;

bool korean() { return Util::GetSystemLanguage() == "KOR"; }

} // namespace

void UITalentsCell::describe(wg::Describe& d) {
    d.ref("_txtUpgradeCnt", _txtUpgradeCnt);
    d.ref("_goLock", _goLock);
    d.ref("_goComplete", _goComplete);
    d.ref("_goLine", _goLine);
    d.ref("_btnIcon", _btnIcon);
    d.ref("_imgIcon", _imgIcon);
}

void UITalentsCell::awake() { setShown(_goComplete.get(), false); }

// The index addresses the talent table. With no row for it the cell remembers the index but keeps
// its present look.
void UITalentsCell::UpdateCell(std::int32_t idx) {
    _idx = idx;
    RowRef<TalentsDt> row = DBLoader::GetTalentsData(idx);
    if (!row) return;
    std::int32_t n = talents::steps(*row);
    lobby::setText(_txtUpgradeCnt.get(), wg::formatText("{0}/{1}", {std::int64_t{n}, std::int64_t{row->MaxCnt}}));
    setShown(_goComplete.get(), n >= row->MaxCnt);
    setShown(_goLine.get(), n >= row->MaxCnt);
    // Base talents leave here, so their lock object and the icon's grey are not touched by this
    // method.
    if (row->Type == "BASE") return;
    bool locked = talents::locked(*row);
    setShown(_goLock.get(), locked);
    if (wg::Image* icon = _imgIcon.get()) icon->setGrey(locked);
}

void UITalents::describe(wg::Describe& d) {
    d.refs("_cellList", _cellList);
    d.ref("_selectOutLine", _selectOutLine);
    d.ref("_resetPopup", _resetPopup);
    d.ref("_txtLv", _txtLv);
    d.ref("_txtExp", _txtExp);
    d.ref("_txtPoint", _txtPoint);
    d.ref("_txtBeforeDesc", _txtBeforeDesc);
    d.ref("_txtNextDesc", _txtNextDesc);
    d.ref("_txtNeedStone", _txtNeedStone);
    d.ref("_txtNextStone", _txtNextStone);
    d.refs("_lblDesc", _lblDesc);
    d.ref("_slider", _slider);
    d.ref("_plusBtn", _plusBtn);
    d.ref("_btnPlus", _btnPlus);
    d.ref("_btnReset", _btnReset);
    d.field("_greenBtn", _greenBtn);
    d.action("SetResetUI", [this] { SetResetUI(); });
    d.action("OpenReset", [this] {
        SetResetUI();
        setShown(_resetPopup.get(), true);
    });
    d.action("AddExp", [this] { AddExp(); });
}

void UITalents::start() {
    lobby::rebind(_btnPlus.get(), this, [this] { OnClickUpgrade(); });
    lobby::rebind(_btnReset.get(), this, [this] { OnClickReset(); });
    Init();
}

void UITalents::onEnable() {
    if (UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get()) {
        setShown(lobbyRoot->_goNewTalIcon.get(), false);
        setShown(lobbyRoot->_goTabTalNew.get(), false);
    }
}

void UITalents::Init() {
    // The cells must be bound and drawn before the first one is selected. Selecting goes through
    // the tap handler, so its click sound plays here too.
    MakeCell();
    UpdateUI();
    OnClickCell(0);
}

// Runs again after each spent point and each reset, on the same buttons. Each binding therefore
// has to take the place of the earlier one, or one tap would select the cell several times.
void UITalents::MakeCell() {
    for (std::size_t i = 0; i < _cellList.size(); ++i) {
        UITalentsCell* cell = _cellList[i];
        auto idx = static_cast<std::int32_t>(i);
        cell->UpdateCell(idx);
        // The index is captured by value, since the loop has moved on by the time the button is
        // tapped.
        lobby::rebind(cell->button(), this, [this, idx] { OnClickCell(idx); });
    }
}

void UITalents::UpdateUI() {
    lobby::setText(_txtLv.get(), wg::formatNumber(std::int64_t{UserData::_talLv}));
    lobby::setText(_txtExp.get(), talents::expText());
    if (wg::Slider* bar = _slider.get()) bar->setValue(talents::expShare(), false);
    lobby::setText(_txtPoint.get(), wg::formatNumber(std::int64_t{UserData::_talPoint}));
}

void UITalents::LabelActive(bool shown) {
    for (const auto& label : _lblDesc) setShown(&label->object(), shown);
}

void UITalents::OnClickCell(std::int32_t idx) {
    RowRef<TalentsDt> row = DBLoader::GetTalentsData(idx);
    if (!row) return;
    std::size_t at = static_cast<std::size_t>(idx);
    // The marker becomes a child of the tapped cell, so it moves with it. An index that has a row
    // but no cell skips just the marker.
    if (wg::Object* marker = _selectOutLine.get(); marker && at < _cellList.size()) {
        marker->setParent(&_cellList[at]->object());
        marker->setLocalPosition(wg::Vec2{0, 0});
    }
    _selectIdx = idx;
    lobby::playSound("fx_click_02");
    // Shown again before the cases below, which can only hide it; otherwise a finished talent
    // would leave it hidden for the next one selected.
    setShown(_txtNextDesc ? &_txtNextDesc->object() : nullptr, true);
    LabelActive(true);
    std::int32_t n = talents::steps(*row);
    bool locked = talents::locked(*row);
    // Chooses the button's face and nothing else: the button still takes taps, and OnClickUpgrade
    // tests for itself.
    bool spendable = !locked && n < row->MaxCnt && UserData::_talPoint > 0;
    if (wg::Text* now = _txtBeforeDesc.get()) now->setColor(locked ? kMuted : wg::Color::white());
    if (wg::Image* face = _plusBtn.get(); face && MGRes::exists())
        face->setSprite(spendable ? _greenBtn : MGRes::Instance()._grayBtn1);
    bool kr = korean();
    lobby::setText(_txtBeforeDesc.get(), talents::bonusText(*row, n, kr));
    if (n < row->MaxCnt) {
        lobby::setText(_txtNextDesc.get(), talents::bonusText(*row, n + 1, kr));
    } else {
        setShown(_txtNextDesc ? &_txtNextDesc->object() : nullptr, false);
        LabelActive(false);
    }
    // An untouched talent has no bonus yet, so the current line previews step 1 in the muted
    // colour and the next line is hidden. At 0 of 5 this replaces the step 0 text written above;
    // at 2 of 5 the lines stay at steps 2 and 3.
    if (n == 0) {
        lobby::setText(_txtBeforeDesc.get(), talents::bonusText(*row, 1, kr));
        if (wg::Text* now = _txtBeforeDesc.get()) now->setColor(kMuted);
        setShown(_txtNextDesc ? &_txtNextDesc->object() : nullptr, false);
        LabelActive(false);
    }
}

void UITalents::OnClickUpgrade() {
    RowRef<TalentsDt> row = DBLoader::GetTalentsData(_selectIdx);
    if (!row || talents::locked(*row) || UserData::_talPoint <= 0) return;
    lobby::playSound("effect_minion_attackMelee");
    // A refused point ends the tap here, before anything is redrawn.
    if (!talents::spendPoint(_selectIdx)) return;
    // The whole grid is redrawn, not just this cell, because a step can open another row.
    MakeCell();
    UpdateUI();
    applyCastleBonuses();
    if (wg::Text* now = _txtBeforeDesc.get()) now->setColor(wg::Color::white());
    // Selecting the same cell again refreshes its texts and the button's face for the new step and
    // the points left.
    OnClickCell(_selectIdx);
}

void UITalents::SetResetUI() {
    // The figure grows by one base amount per reset done: with a base of 100 and two resets
    // behind, it is 300, and the following one is announced as 400.
    std::int32_t stones = DBLoader::extraValue().TalResetStone * (UserData::_talResetCnt + 1);
    lobby::setText(_txtNeedStone.get(), wg::formatNumber(std::int64_t{stones}));
    lobby::setText(_txtNextStone.get(), wg::formatText(Global::getText("UI_Talents_Reset3"),
                                                       {std::int64_t{stones + DBLoader::extraValue().TalResetStone}}));
}

// The talents are undone in the video's reward callback, not here. The popup closes at once,
// whether or not a video could be shown.
void UITalents::OnClickReset() {
    if (AdsManager* ads = AdsManager::instance(); ads && ads->isRewardVideoAvaiable())
        ads->ShowRewardVideo([this] { RewardDone(); });
    setShown(_resetPopup.get(), false);
}

void UITalents::RewardDone() {
    talents::reset();
    // The points are back, so the castle side and the gate lose the bonuses of the talents undone at once.
    applyCastleBonuses();
    Init();
    setShown(_resetPopup.get(), false);
}

void UITalents::AddExp() {
    // The action is registered in every build, so this test is what makes it do nothing outside a
    // test build.
    if (!DBLoader::isTestBuild()) return;
    UserData::UpdateTalExp(kTestExp);
    UpdateUI();
}
