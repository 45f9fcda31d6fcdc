/*
 * Fills one row of the building list and carries its construction through to the end. MakeCell
 * adopts a record and draws the row, CellReset repeats that and puts the bar in place of the price
 * while work runs, and UpdateGage refreshes the record's start time, redraws the bar and calls
 * complete once the level has been raised. The methods reach the record through record(), which is
 * null until MakeCell has run.
 */
#include "town/UIBldgListCell.h"
#include "gamedata/tables/DBLoader.h"

#include "town/Building.h"
#include "town/TownLooks.h"
#include "town/TownRules.h"
#include "town/UIRootTown.h"
#include "town/UIRootTownSub.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "lobby/LobbyShared.h"

#include "engine/core/Numbers.h"

#include <fmt/format.h>

namespace {

constexpr std::int32_t kListHallNo = 0;
const wg::Color kInk = wg::Color::rgb(0x2d1b36);
const wg::Color kShort = wg::Color::rgb(0xdc0003);

void paint(wg::Text* label, bool affordable) {
    if (label) label->look().color = affordable ? kInk : kShort;
}

std::int32_t hallLevel() {
    const Bldg* hall = UserData::_myBldgData.find(kListHallNo);
    return hall ? hall->_upgradeCnt : 0;
}

} // namespace

void UIBldgListCell::describe(wg::Describe& d) {
    d.ref("_txtName", _txtName);
    d.ref("_txtGold", _txtGold);
    d.ref("_txtWood", _txtWood);
    d.ref("_txtJewel", _txtJewel);
    d.ref("_txtStone", _txtStone);
    d.ref("_txtBtn", _txtBtn);
    d.ref("_btnShowPopup", _btnShowPopup);
    d.ref("_btnImage", _btnImage);
    d.ref("_goSellLaout", _goSellLaout);
    d.ref("_goGageLaout", _goGageLaout);
    d.ref("_goComplete", _goComplete);
    d.ref("_goNeedHallLayout", _goNeedHallLayout);
    d.ref("_rtGageBar", _rtGageBar);
    d.ref("_txtGageTime", _txtGageTime);
    d.ref("_txtNeedHall", _txtNeedHall);
    d.ref("_uiSpine", _uiSpine);
    d.ref("_btnSell", _btnSell);
}

void UIBldgListCell::awake() {
    wg::Button* row = _btnShowPopup ? _btnShowPopup.get() : object().getComponent<wg::Button>();
    lobby::rebind(row, this, [this] { OnClickCell(); });
    lobby::rebind(_btnSell.get(), this, [this] { OnClickCell(); });
}

void UIBldgListCell::onEnable() { CellReset(); }

Bldg* UIBldgListCell::record() const {
    if (!_hasRecord) return nullptr;
    // The player's own record wins over the copy kept in the cell, so changes made through the
    // pointer reach the player's data; for a building not among his records they stay in the cell.
    if (Bldg* owned = UserData::_myBldgData.find(_bldgNo)) return owned;
    return const_cast<Bldg*>(&_spare);
}

void UIBldgListCell::MakeCell(const Bldg& bldg) {
    // CheckHallLevel can show this panel but does not hide it, so it is cleared here before each
    // redraw.
    lobby::setShown(_goNeedHallLayout.get(), false);
    // CellReset hands in the record itself, which needs no copy. The comparison runs before
    // _bldgNo changes, so it is against the cell's previous record.
    if (&bldg != record()) _spare = bldg;
    _bldgNo = bldg._bldgNo;
    _hasRecord = true;
    // Fetched again under the new number: this may be the player's record rather than the one
    // passed in.
    Bldg& b = *record();
    RowRef<BldgDt> row = b.GetBldgData();
    bool atMax = row && row->UpgradeCnt != -1 && b._upgradeCnt >= row->UpgradeCnt;
    if (atMax) b._upgradeCnt = row->UpgradeCnt;
    if (wg::SkeletonGraphic* picture = _uiSpine.get()) {
        town::BuildingLook look = town::standingLook(b._bldgIndexName, b._upgradeCnt, row ? row->UpgradeCnt : -1);
        picture->skin = look.skin; // the new skeleton wears its own skin from the start
        picture->setSkeleton(look.skeleton);
        picture->setSkin(look.skin);
        picture->play(picture->hasAnimation(look.animation) ? look.animation : "Idle");
    }
    std::string name = Global::getText(b._bldgIndexName);
    lobby::setText(_txtName.get(), b._upgradeCnt != 0 ? fmt::format("LV{} {}", b._upgradeCnt, name) : name);
    lobby::setText(_txtGold.get(), Util::GetThousandCommaText(b.GetNeedGold()));
    lobby::setText(_txtWood.get(), Util::GetThousandCommaText(b.GetNeedWood()));
    lobby::setText(_txtJewel.get(), Util::GetThousandCommaText(b.GetNeedJewel()));
    lobby::setText(_txtStone.get(), Util::GetThousandCommaText(b.GetNeedStone()));
    CheckTextColor();
    if (atMax) showMaximum();
}

void UIBldgListCell::showMaximum() {
    lobby::setShown(_goGageLaout.get(), false);
    lobby::setShown(_goSellLaout.get(), false);
    lobby::setShown(_goComplete.get(), true);
    // A record without a slot is drawn at its maximum but not saved.
    if (record()->_slotNo != Bldg::kNoSlot) UserData::SetBldg(*record());
}

void UIBldgListCell::CellReset() {
    Bldg* b = record();
    if (!b) return;
    MakeCell(*b);
    // MakeCell does not bring up the bar, so a row under construction swaps its price for it here;
    // the record is fetched afresh because MakeCell may have saved it.
    if (town::underConstruction(*record())) {
        lobby::setShown(_goGageLaout.get(), true);
        lobby::setShown(_goSellLaout.get(), false);
        GageSetting();
    }
}

void UIBldgListCell::CheckTextColor() {
    Bldg* b = record();
    if (!b) return;
    bool unbuilt = b->_upgradeCnt <= 0;
    lobby::setText(_txtBtn.get(), Global::getText(unbuilt ? "UI_Town_Build" : "UI_Town_Upgrade"));
    bool gold = UserData::_myRealGold >= b->GetNeedGold(), wood = UserData::_myWood >= b->GetNeedWood();
    bool jewels = UserData::_myJewel >= b->GetNeedJewel(), stones = UserData::_myRealEnhanceStone >= b->GetNeedStone();
    paint(_txtGold.get(), gold);
    paint(_txtWood.get(), wood);
    paint(_txtJewel.get(), jewels);
    paint(_txtStone.get(), stones);
    if (wg::Text* label = _txtBtn.get())
        label->look().color = gold && wood && jewels && stones ? wg::Color::white() : kShort;
    if (wg::Image* face = _btnImage.get())
        face->setSprite(unbuilt ? MGRes::instance()._blueBtn : MGRes::instance()._greenBtn);
    // Must stay last: when the hall is too low it replaces the label's text and colour and the
    // button's sprite set above.
    CheckHallLevel();
}

void UIBldgListCell::CheckHallLevel() {
    RowRef<BldgDt> row = record() ? record()->GetBldgData() : RowRef<BldgDt>{};
    // A hall at level 2 with 3 required greys the button; at 3 nothing changes. Without a hall
    // record the level counts as 0. The click stays bound either way.
    if (!row || hallLevel() >= row->RequiredHallLv) return;
    std::string needed = lobby::textWith("UI_Town_TownRequire_Text", row->RequiredHallLv);
    if (wg::Image* face = _btnImage.get()) face->setSprite(MGRes::instance()._grayBtn);
    if (wg::Text* label = _txtBtn.get()) {
        label->look().color = wg::Color::white();
        label->setText(needed);
    }
    lobby::setShown(_goNeedHallLayout.get(), true);
    lobby::setText(_txtNeedHall.get(), needed);
}

void UIBldgListCell::OnClickCell() {
    if (UIRootTown* town = GameSceneClass::_gTownUiRoot.get()) town->SetSelectCell(_bldgNo);
}

void UIBldgListCell::StartBuilding() {
    Bldg* b = record();
    if (b && b->_endTime > 0) return StartGage();
    lobby::setShown(_goSellLaout.get(), true);
    lobby::setShown(_goGageLaout.get(), false);
    lobby::setText(_txtBtn.get(), Global::getText("UI_Town_Upgrade"));
}

// Needs a record, since the save at the end dereferences it; StartBuilding checks that before
// calling.
void UIBldgListCell::StartGage() {
    CheckTextColor();
    lobby::setShown(_goGageLaout.get(), true);
    lobby::setShown(_goSellLaout.get(), false);
    GageSetting();
    UserData::SetBldg(*record());
}

void UIBldgListCell::GageSetting() {
    if (const Bldg* b = record()) town::showConstruction(*b, _rtGageBar.get(), _txtGageTime.get(), kGageWidth);
}

void UIBldgListCell::UpdateGage() {
    Bldg* b = record();
    if (!b || !town::underConstruction(*b)) return;
    std::int32_t now = Util::GetUnixTime();
    // Building::GageSetting subtracts this start time from the end time, so the write moves the
    // map view's bar, while this cell's bar reads the clock.
    b->_startTime = now;
    GageSetting();
    // completeIfDue looks in the player's records, so a record held just in the cell is not
    // completed.
    if (town::completeIfDue(_bldgNo, now)) complete();
}

void UIBldgListCell::complete() {
    UIRootTown* town = GameSceneClass::_gTownUiRoot.get();
    Bldg& b = *record();
    // The view's own routine may have ended before this raise (an instant build ends it at once) and shown the
    // old level's look, so the view takes the new level's look here too.
    if (Building* view = town ? town->mapViewOf(_bldgNo) : nullptr) {
        view->UpdateLevelText();
        view->showLevelLook();
    }
    if (UIRootTownSub* bar = GameSceneClass::_gTownSubUi.get()) bar->showCompletionBadge(true);
    // Rows compare their required level with the hall's, so a raised hall can free other
    // buildings.
    if (b._bldgIndexName == "bldg_townhall" && town) town->CellReset();
    if (wg::RectTransform* bar = _rtGageBar.get()) bar->setSize({0, bar->size().y});
    lobby::setShown(_goSellLaout.get(), true);
    lobby::setShown(_goGageLaout.get(), false);
    lobby::setText(_txtBtn.get(), Global::getText("UI_Town_Upgrade"));
    // Runs after the layouts are reset because it has the final say: at the maximum it hides the
    // price again, and a hall that is too low greys the button.
    MakeCell(b);
}
