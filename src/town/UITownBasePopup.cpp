/*
 * Fills the popup for one building from its record and its table row, and lets the player build it
 * or start its next level. InitUI is the way in: it stores the number, and texts, price colours,
 * button and time bar then follow from it, each method fetching the record anew through record().
 * CheckTextColor and HallLvCheck leave their verdicts in _needCheck and _hallLvCheck, which
 * OnClickBuy acts on, so they must have run before a press. While a construction runs, a routine
 * redraws the bar and calls InitUI again once it is over. Paging slides the panel away, hides the
 * popup and leaves the neighbour to the town root.
 */
#include "town/UITownBasePopup.h"

#include "town/Building.h"
#include "town/TownLooks.h"
#include "town/TownRules.h"
#include "town/UIBldgListCell.h"
#include "town/UIRootTown.h"
#include "town/UITownSidePopup.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/UIRoot.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/KitLooks.h"
#include "lobby/LobbyShared.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Tween.h"

#include <fmt/format.h>

namespace {

constexpr float kBaseTickSeconds = 0.2f;
constexpr std::int32_t kBaseHallNo = 0;
constexpr std::size_t kUnlockNamesShown = 2;
const wg::Color kRefused{0.8627451f, 0, 0.011764706f, 1};

// Folds one price into the shared verdict, so the caller must start `all` at true. A missing label
// is left unpainted, but its price still counts.
void paint(wg::Text* label, bool ok, bool& all) {
    if (label) label->look().color = ok ? wg::Color::white() : kRefused;
    all = all && ok;
}

// A missing hall record counts as level 0, which locks each building whose row requires level 1 or
// more.
std::int32_t baseHallLevel() {
    const Bldg* hall = UserData::_myBldgData.find(kBaseHallNo);
    return hall ? hall->_upgradeCnt : 0;
}

UIRootTown* baseTownRoot() { return GameSceneClass::_gTownUiRoot.get(); }

// An UpgradeCnt of -1 in the table means no limit, so such a building never reaches its maximum;
// nor does one without a row.
bool atMaximum(const Bldg& b) {
    RowRef<BldgDt> row = b.GetBldgData();
    return row && row->UpgradeCnt != -1 && b._upgradeCnt >= row->UpgradeCnt;
}

} // namespace

void UITownBasePopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_sidePopup", _sidePopup);
    d.ref("_goGageLayout", _goGageLayout);
    d.ref("_goComplete", _goComplete);
    d.ref("_goLeftBtn", _goLeftBtn);
    d.ref("_goRightBtn", _goRightBtn);
    d.ref("_goCompleteBtn", _goCompleteBtn);
    d.ref("_rtGageBar", _rtGageBar);
    d.ref("_txtGageTime", _txtGageTime);
    d.ref("_txtBtn", _txtBtn);
    d.ref("_txtTitle", _txtTitle);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_txtUpDesc", _txtUpDesc);
    d.ref("_txtNeedGold", _txtNeedGold);
    d.ref("_txtNeedWood", _txtNeedWood);
    d.ref("_txtNeedJewel", _txtNeedJewel);
    d.ref("_txtNeedStone", _txtNeedStone);
    d.ref("_txtNeedTime", _txtNeedTime);
    d.ref("_btnBuy", _btnBuy);
    d.ref("_uiSpine", _uiSpine);
    d.action("OnClickLeft", [this] { OnClickLeft(); });
    d.action("OnClickRight", [this] { OnClickRight(); });
    d.action("OnClickComplete", [this] { OnClickComplete(); });
    d.action("OnClickBuy", [this] { OnClickBuy(); });
}

void UITownBasePopup::awake() {
    UIPopup::awake();
    lobby::rebind(_btnBuy.get(), this, [this] { OnClickBuy(); });
    if (!_sidePopup) _sidePopup.set(object().getComponent<UITownSidePopup>());
    // The button that ends a construction early shows only in builds whose type is not LIVE.
    lobby::setShown(_goCompleteBtn.get(), DBLoader::gameVersion().BuildType != "LIVE");
}

void UITownBasePopup::onEnable() {
    UIPopup::onEnable();
    // Paging out leaves the panel a whole page to the side, so x returns to the centre here while
    // the height is kept.
    if (wg::RectTransform* panel = _scaleTs.get())
        panel->object().setLocalPosition(wg::Vec2{0, panel->object().localPosition().y});
}

// Hidden by paging as well as by closing: its timer stops and it leaves the popup stack.
void UITownBasePopup::onDisable() {
    // The tag is built from _bldg, so this stops only the timer of the building the popup now
    // holds.
    stopRoutines(fmt::format("Gage_BasePopup_{}", _bldg));
    UIPopup::onDisable();
}

// Asks the town root first and falls back to the saved data when there is none. The result can be
// null, and callers test it.
Bldg* UITownBasePopup::record() const {
    UIRootTown* town = baseTownRoot();
    return town ? town->recordOf(_bldg) : UserData::_myBldgData.find(_bldg);
}

void UITownBasePopup::InitUI(std::int32_t bldgNo) {
    object().setActive(true);
    lobby::setShown(_goComplete.get(), false);
    // Must come before _bldg changes: the tag holds the old number, and the timer of the building
    // shown until now could not be found by it afterwards.
    stopRoutines(fmt::format("Gage_BasePopup_{}", _bldg));
    _bldg = bldgNo;
    Bldg* b = record();
    if (!b) return;
    lobby::playSound(b->_bldgIndexName.c_str());
    // A nonzero _ani means the popup was reached by paging and slides in from that side; otherwise
    // it stays where it is.
    if (_ani != 0) InitMoveX();
    ArrowBtnActive();
    if (UITownSidePopup* side = _sidePopup.get()) {
        // The side popup reads its building number in MakeCells, so the number is handed over
        // first.
        side->_bldg = bldgNo;
        side->_basePopup = this;
        side->MakeCells(1);
    }
    lobby::setShown(_btnBuy ? &_btnBuy->object() : nullptr, true);
    if (wg::RectTransform* bar = _rtGageBar.get()) bar->setSize({0, bar->size().y});
    if (wg::SkeletonGraphic* picture = _uiSpine.get()) {
        RowRef<BldgDt> row = b->GetBldgData();
        // A building without a row passes -1, the same value the table uses for no limit.
        town::BuildingLook look = town::standingLook(b->_bldgIndexName, b->_upgradeCnt, row ? row->UpgradeCnt : -1);
        picture->skin = look.skin; // the new skeleton wears its own skin from the start
        picture->setSkeleton(look.skeleton);
        picture->setSkin(look.skin);
        picture->play(picture->hasAnimation(look.animation) ? look.animation : "Idle");
    }
    NeedTextSetting();
    TextSetting();
    CheckTextColor();
    if (!atMaximum(*b)) {
        // A running construction shows the time bar instead of the buy button. StartGage does that
        // swap, and the label for the next level is skipped.
        if (town::underConstruction(*b)) {
            StartGage();
            HallLvCheck();
            return;
        }
        // The label names the level to be bought: a building at level 3 reads Lv4 with the upgrade
        // text, one at level 0 only the build text.
        std::string label = b->_upgradeCnt != 0
                                ? fmt::format("Lv{} {}", b->_upgradeCnt + 1, Global::getText("UI_Town_Upgrade"))
                                : Global::getText("UI_Town_Build");
        lobby::setText(_txtBtn.get(), label);
        if (b->_upgradeCnt == 0 && _txtBtn) _txtBtn->look().color = wg::Color::white();
        lobby::setShown(_goGageLayout.get(), false);
    } else {
        lobby::setShown(_goComplete.get(), true);
        lobby::setShown(_goGageLayout.get(), false);
        lobby::setShown(_btnBuy ? &_btnBuy->object() : nullptr, false);
    }
    // CheckTextColor has already run this check, but the label written above has since replaced
    // the hall requirement on the button. Running it once more puts that text back.
    HallLvCheck();
}

void UITownBasePopup::NeedTextSetting() {
    Bldg* b = record();
    if (!b) return;
    lobby::setText(_txtNeedGold.get(), Util::GetThousandCommaText(b->GetNeedGold()));
    lobby::setText(_txtNeedWood.get(), Util::GetThousandCommaText(b->GetNeedWood()));
    lobby::setText(_txtNeedJewel.get(), Util::GetThousandCommaText(b->GetNeedJewel()));
    lobby::setText(_txtNeedStone.get(), Util::GetThousandCommaText(b->GetNeedStone()));
    lobby::setText(_txtNeedTime.get(), Util::GetReplaceTime(b->GetNeedTime()));
    std::string name = Global::getText(b->_bldgIndexName);
    lobby::setText(_txtTitle.get(), b->_upgradeCnt == 0 ? name : fmt::format("LV{}  {}", b->_upgradeCnt, name));
}

// Says what the next level brings. Hall, worker hut and storage put figures or names into their
// texts; other families use the text whose key is the family name with _desc2.
std::string UITownBasePopup::upDescription(const Bldg& b) const {
    RowRef<BldgDt> row = b.GetBldgData();
    if (!row) return {};
    const std::string& family = row->BldgType;
    if (family == "townhall") {
        std::vector<std::string> opened;
        // Collects the buildings whose required hall level is exactly the next one and stops at
        // two names, so three openings read the same as two. At hall level 2, rows requiring level
        // 3 are taken.
        for (const BldgDt& other : DBLoader::bldgDts())
            if (other.Type == "bldg" && other.RequiredHallLv == b._upgradeCnt + 1 && opened.size() < kUnlockNamesShown)
                opened.push_back(Global::getText(other.IndexName));
        // One building opening at the next level is named alone.
        if (opened.size() == 1) return wg::formatText(Global::getText("townhall_desc3"), {opened[0]});
        if (opened.size() == 2) return wg::formatText(Global::getText("townhall_desc2"), {opened[0], opened[1]});
        // With no building opening at the next level, the label keeps the text it already has.
        return _txtUpDesc ? _txtUpDesc->text() : std::string();
    }
    // The text receives the next level and then the present one: at level 2 these are 3 and 2.
    if (family == "workerhut")
        return wg::formatText(Global::getText("workerhut_desc2"),
                              {std::int64_t{b._upgradeCnt + 1}, std::int64_t{b._upgradeCnt}});
    if (family == "storage") {
        RowRef<BldgDt> storage = DBLoader::GetBldgData("bldg_storage");
        std::int32_t perLevel = storage ? wg::truncToInt(storage->UpgradeVal) : 0;
        return fmt::format("{} +{}", Global::getText("storage_desc2"), perLevel);
    }
    return Global::getText(family + "_desc2");
}

void UITownBasePopup::TextSetting() {
    Bldg* b = record();
    RowRef<BldgDt> row = b ? b->GetBldgData() : RowRef<BldgDt>{};
    if (!row) return;
    lobby::setText(_txtDesc.get(), Global::getText(row->BldgType + "_desc"));
    lobby::setText(_txtUpDesc.get(), atMaximum(*b) ? Global::getText("UI_Town_UpgradeMax") : upDescription(*b));
}

// Starts from true and lets each of the four prices turn the verdict false, so a single shortage
// greys the button. HallLvCheck comes last because it may overrule a price that can be paid.
void UITownBasePopup::CheckTextColor() {
    Bldg* b = record();
    if (!b) return;
    _needCheck = true;
    paint(_txtNeedGold.get(), UserData::_myRealGold >= b->GetNeedGold(), _needCheck);
    paint(_txtNeedWood.get(), UserData::_myWood >= b->GetNeedWood(), _needCheck);
    paint(_txtNeedJewel.get(), UserData::_myJewel >= b->GetNeedJewel(), _needCheck);
    paint(_txtNeedStone.get(), UserData::_myRealEnhanceStone >= b->GetNeedStone(), _needCheck);
    lobby::setFace(_btnBuy.get(), _needCheck ? MGRes::instance()._greenBtn : MGRes::instance()._grayBtn);
    HallLvCheck();
}

// Leaves the button alone when the hall is high enough. Otherwise it greys the button, writes the
// required level on it and clears _needCheck, so it has to run after the prices were checked, or
// their verdict would open the button again.
void UITownBasePopup::HallLvCheck() {
    _hallLvCheck = false;
    Bldg* b = record();
    RowRef<BldgDt> row = b ? b->GetBldgData() : RowRef<BldgDt>{};
    if (!row || baseHallLevel() >= row->RequiredHallLv) return;
    lobby::setFace(_btnBuy.get(), MGRes::instance()._grayBtn);
    lobby::setText(_txtBtn.get(), lobby::textWith("UI_Town_TownRequire_Text", row->RequiredHallLv));
    _hallLvCheck = true;
    _needCheck = false;
}

void UITownBasePopup::OnClickBuy() {
    Bldg* b = record();
    UIRootTown* town = baseTownRoot();
    if (!b || !town) return;
    // A building at level 0 is not paid for here: the popup and the list close, and BldgBatch
    // takes over in the town.
    if (_needCheck && b->_upgradeCnt <= 0) {
        OnClose();
        town->BuildListActive(false);
        town->BldgBatch();
    } else if (_needCheck) {
        // Paid and saved in the one frame that starts the construction.
        town::startConstruction(*b, Util::GetUnixTime());
        b->UpdateUserData();
        // The list cell and the building on the map show the same construction with bars of their
        // own, so both are started along with it.
        if (UIBldgListCell* cell = town->cellOf(_bldg)) cell->StartGage();
        if (Building* view = town->mapViewOf(_bldg)) view->StartGage();
        town->UpdateTextColor();
        town->BuildListActive(false);
        OnClose();
    } else {
        // _hallLvCheck tells the two refusals apart: hall too low, or resources short. The hall
        // reason wins when both hold, as HallLvCheck sets it whatever the prices say.
        RowRef<BldgDt> row = b->GetBldgData();
        std::string alert = _hallLvCheck && row ? lobby::textWith("UI_Town_TownRequire_Text", row->RequiredHallLv)
                                                : Global::getText("Need_Res");
        if (UIRoot* root = GameSceneClass::_gUiRoot.get()) root->ShowSimpleAlert(alert);
        return;
    }
    // Reached after both accepted branches; a refusal has returned above, since it changes nothing
    // that the colours depend on.
    CheckTextColor();
}

// The bar is set before it is shown, so it does not appear with an old length. Stopping the tag
// before starting it keeps a single timer per building, however often this is called.
void UITownBasePopup::StartGage() {
    GageSetting();
    lobby::setShown(_btnBuy ? &_btnBuy->object() : nullptr, false);
    lobby::setShown(_goGageLayout.get(), true);
    std::string tag = fmt::format("Gage_BasePopup_{}", _bldg);
    stopRoutines(tag);
    startRoutine(gageRoutine(), tag);
}

void UITownBasePopup::GageSetting() {
    if (const Bldg* b = record()) town::showConstruction(*b, _rtGageBar.get(), _txtGageTime.get(), kGageWidth);
}

// Follows the record until the list's timer has completed the level; the popup never ends it itself.
wg::Routine UITownBasePopup::gageRoutine() {
    for (;;) {
        Bldg* b = record();
        // A vanished record ends the routine without touching the popup, while a finished
        // construction leaves the loop and refreshes it below.
        if (!b) co_return;
        if (!town::underConstruction(*b)) break;
        GageSetting();
        co_await wg::seconds(kBaseTickSeconds);
    }
    lobby::setText(_txtGageTime.get(), Global::getText("UI_Need_Bldg"));
    // Shows the new level, or the maximum. InitUI stops the routines under this very tag, so the
    // call stands last, with no step left to run after it.
    InitUI(_bldg);
}

void UITownBasePopup::OnClickLeft() {
    lobby::playSound("fx_click_02");
    MoveX(1);
}

void UITownBasePopup::OnClickRight() {
    lobby::playSound("fx_click_02");
    MoveX(-1);
}

// The direction is that of the panel, not of the list. The right arrow passes -1: the panel goes
// to x = -1235 in 0.45 seconds, and the town is then told 1. _tweening drops further presses
// during the slide, and _outSideClose keeps a tap outside from closing the popup halfway.
void UITownBasePopup::MoveX(std::int32_t direction) {
    wg::RectTransform* panel = _scaleTs.get();
    if (_tweening || !panel) return;
    _outSideClose = false;
    _tweening = true;
    wg::Tween::moveLocalX(panel->object(), static_cast<float>(direction) * kPageDistance, kPageSeconds)
        .onComplete(this, [this, direction] {
            _tweening = false;
            _outSideClose = true;
            // Hidden before the town is called, as the neighbour may use this same popup, which
            // InitUI then activates again. In the other order the new building would be hidden at
            // once.
            object().setActive(false);
            if (UIRootTown* town = baseTownRoot()) town->OnMoveAniBldgShow(_bldg, direction == -1 ? 1 : -1);
        });
}

// Starts the panel a page away on the side that _ani gives and brings it to the centre: with _ani
// at 1 it begins at x = 1235 and ends at 0. The height does not change.
void UITownBasePopup::InitMoveX() {
    wg::RectTransform* panel = _scaleTs.get();
    _outSideClose = false;
    _tweening = false;
    if (panel) {
        panel->object().setLocalPosition(
            wg::Vec2{static_cast<float>(_ani) * kPageDistance, panel->object().localPosition().y});
        wg::Tween::moveLocalX(panel->object(), 0, kPageSeconds).onComplete(this, [this] {
            _tweening = false;
            _outSideClose = true;
        });
    }
    // _ani is used up here for each popup of the town, so a later InitUI does not slide unless it
    // has been set anew.
    if (UIRootTown* town = baseTownRoot())
        for (const auto& popup : town->_basePopup)
            if (UITownBasePopup* p = popup.get()) p->_ani = 0;
}

// Both arrows are shown first, because the popup is reused and the last building may have hidden
// one. Position 1 then loses the left arrow and position 8 the right; the -1 used without a town
// root hides neither.
void UITownBasePopup::ArrowBtnActive() {
    lobby::setShown(_goLeftBtn.get(), true);
    lobby::setShown(_goRightBtn.get(), true);
    UIRootTown* town = baseTownRoot();
    std::int32_t position = town ? town->GetBldgIdx(_bldg) : -1;
    if (position == kLastRow) lobby::setShown(_goRightBtn.get(), false);
    if (position == kFirstRow) lobby::setShown(_goLeftBtn.get(), false);
}

// Does not raise the level itself: it moves the end to one second from now and saves that, and the
// normal timers finish the work. A record whose end time is 1 or less is left as it is.
void UITownBasePopup::OnClickComplete() {
    Bldg* b = record();
    if (b && b->_endTime > 1) {
        b->_endTime = Util::GetUnixTime() + 1;
        UserData::SetBldg(*b);
    }
}
