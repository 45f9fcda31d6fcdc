/*
 * Runs the guided steps as a small state machine on `_step`. Controll shows the current step's
 * text, picture and hand and then raises `_step`, so the tap handlers find the number after the
 * step on screen. A tap does the real control's work on the town screen and leads back to
 * Controll, often at the end of a slide or delay. Meanwhile lateUpdate keeps the hands over the
 * controls that controlOf looks up. After the last step a tap on the background ends in close,
 * which releases the hold that Controll took.
 */
#include "town/UITownTutorial.h"

#include "town/UIBldgListCell.h"
#include "town/UIRootTown.h"
#include "town/UIRootTownSub.h"
#include "town/UITownBasePopup.h"
#include "town/UITownSidePopup.h"
#include "town/UITownSlot.h"

#include "foundation/BarCover.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGScene.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/LobbyShared.h"
#include "lobby/TutorialOverlay.h"
#include "lobby/UIRootTopBar.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr const char* kTownOpenKey = "_TownOpen";
constexpr const char* kListButton = "Build"; // the town layout's button that opens the building list

UIRootTown* tutorialTown() { return GameSceneClass::_gTownUiRoot.get(); }

std::int32_t hutNo() {
    RowRef<BldgDt> row = DBLoader::GetBldgData(UITownTutorial::kHut);
    return row ? row->Index : UIRootTown::kNone;
}

void saveTownOpen(std::int32_t value) {
    UserData::_TownOpen = value;
    PlayerPrefEx::setInt(kTownOpenKey, value);
}

// The hut's popup when it shows the hut.
UITownBasePopup* hutPopup() {
    UIRootTown* t = tutorialTown();
    UITownBasePopup* popup = t ? t->popupFor(hutNo()) : nullptr;
    return popup && popup->_bldg == hutNo() && popup->object().activeInHierarchy() ? popup : nullptr;
}

// Null unless the hut's popup is open and its side list is longer than kHireRow, so index 1 needs
// two cells. The cell is held weakly and can be gone as well, so callers test the result.
UITownCell* hireRow() {
    UITownBasePopup* popup = hutPopup();
    UITownSidePopup* side = popup ? popup->_sidePopup.get() : nullptr;
    if (!side || side->_cellList.size() <= static_cast<std::size_t>(UITownTutorial::kHireRow)) return nullptr;
    return side->_cellList[static_cast<std::size_t>(UITownTutorial::kHireRow)].get();
}

wg::Object* objectOf(wg::Button* button) { return button ? &button->object() : nullptr; }

void changeTown() {
    if (UIRootTownSub* bar = GameSceneClass::_gTownSubUi.get()) bar->changeTown();
}

} // namespace

void UITownTutorial::describe(wg::Describe& d) {
    d.ref("_goShadow", _goShadow);
    d.ref("_backShadow", _backShadow);
    d.ref("_goBottomBg", _goBottomBg);
    d.ref("_txtTitle", _txtTitle);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_goTopBg", _goTopBg);
    d.ref("_txtTopTitle", _txtTopTitle);
    d.ref("_txtTopDesc", _txtTopDesc);
    d.refs("_btnList", _btnList);
    d.ref("_goBuildBtn", _goBuildBtn);
    d.refs("_goImgList", _goImgList);
    d.ref("_txtSucc1", _txtSucc1);
    d.ref("_txtSucc2", _txtSucc2);
    d.ref("_goBackGround", _goBackGround);
    d.field("_downPos", _downPos);
    d.field("_upPos", _upPos);
    d.action("OnClickBtn", [this] { OnClickBtn(); });
    d.action("OnClickBuild", [this] { OnClickBuild(); });
    d.action("OnClickBackGround", [this] { OnClickBackGround(); });
}

// The layer itself hidden ends the tutorial's hold on the game; the town screen hidden during a slide does not.
void UITownTutorial::onDisable() {
    if (!object().activeSelf()) tutorial::hold(false);
}

void UITownTutorial::onDestroy() {
    _bottomSlide.kill();
    _topSlide.kill();
}

// Comes after the frame's updates, so a hand covers the place its control has reached even while
// lists and popups move. The build control is not in `_btnList` and is followed separately, only
// while shown.
void UITownTutorial::lateUpdate() {
    tutorial::followControls(_btnList, [this](std::int32_t hand) { return controlOf(hand); });
    if (wg::Object* build = _goBuildBtn.get(); build && build->activeSelf())
        tutorial::coverWith(build, controlOf(kBuildControl));
}

// Looks the control up anew at each call, since cells and popups come and go. Null is an ordinary
// answer, for example for hand 4 while the hut's popup is closed.
wg::Object* UITownTutorial::controlOf(std::int32_t hand) const {
    UIRootTown* t = tutorialTown();
    switch (hand) {
    case 0: {
        UIRootTownSub* bar = GameSceneClass::_gTownSubUi.get();
        return bar ? bar->_townBtnObj.get() : nullptr;
    }
    case 1:
        return t && t->_goTownLayout ? t->_goTownLayout->find(kListButton) : nullptr;
    case 2: {
        UIBldgListCell* row = t ? t->cellOf(hutNo()) : nullptr;
        return row ? &row->object() : nullptr;
    }
    case 3: {
        const Bldg* hut = t ? t->recordOf(hutNo()) : nullptr;
        // A placed hut is found by its own plot, say 2 when freeSlot chose that one; without a
        // placed record index 5 stands in.
        std::int32_t slot = hut && hut->_slotNo >= 0 ? hut->_slotNo : kHutSlot;
        return t && static_cast<std::size_t>(slot) < t->_slotList.size() && t->_slotList[slot]
                   ? &t->_slotList[static_cast<std::size_t>(slot)]->object()
                   : nullptr;
    }
    case 4: {
        UITownCell* row = hireRow();
        return row ? objectOf(row->_btnBuy.get()) : nullptr;
    }
    case kBuildControl: {
        UITownBasePopup* popup = hutPopup();
        return popup ? objectOf(popup->_btnBuy.get()) : nullptr;
    }
    default:
        return nullptr;
    }
}

// Puts the layer in its starting state before a step runs: hands, build control and background
// hidden, the bottom panel at `_downPos`, ready to slide up. Steps other than kResumeStep then
// begin at once.
void UITownTutorial::Init(std::int32_t step) {
    _step = step;
    lobby::setShown(_goShadow.get(), true);
    lobby::setShown(_goBackGround.get(), false);
    ShadowBgActive(false);
    for (std::size_t i = 0; i < _btnList.size(); ++i) showHand(static_cast<std::int32_t>(i), false);
    lobby::setShown(_goBuildBtn.get(), false);
    if (wg::Object* bottom = _goBottomBg.get()) bottom->setLocalPosition(wg::Vec2{bottom->localPosition().x, _downPos});
    if (step != kResumeStep) return Controll();
    // Resuming has to enter the town first: the bar switches after 0.1 seconds and the step starts
    // at 0.7. `_step3Start` lets Step3 skip its three-second wait, as nothing has just been built.
    _step3Start = true;
    later(kResumeBarDelay, changeTown);
    showHand(0, false);
    later(kResumeDelay, [this] { Controll(); });
    if (UIRootTown* t = tutorialTown()) lobby::setShown(t->_goTownLayout.get(), true);
}

// IconImageOn comes before the increment because it picks the picture by the step being shown. A
// step out of range returns early, so `_step` stays at 6 once Step5 has run.
void UITownTutorial::Controll() {
    tutorial::hold(true);
    IconImageOn();
    switch (_step) {
    case 0:
        Step0();
        break;
    case 1:
        Step1();
        break;
    case 2:
        Step2();
        break;
    case 3:
        Step3();
        break;
    case 4:
        Step4();
        break;
    case 5:
        Step5();
        break;
    default:
        return;
    }
    ++_step;
}

void UITownTutorial::IconImageOn() { tutorial::showOnly(_goImgList, _step); }

void UITownTutorial::ShadowBgActive(bool on) {
    wg::Image* image = _backShadow.get();
    if (!image) return;
    wg::Color c = image->color();
    c.a = on ? kShadowAlpha : 0;
    image->setColor(c);
}

void UITownTutorial::showHand(std::int32_t hand, bool shown) {
    if (hand < 0 || static_cast<std::size_t>(hand) >= _btnList.size()) return;
    wg::Object* h = _btnList[static_cast<std::size_t>(hand)];
    lobby::setShown(h, shown);
    if (!shown) return;
    // A popup opened since goes in front of the layer; the hand must stay over it.
    object().setAsLastSibling();
    tutorial::coverWith(h, controlOf(hand));
}

// Ends the running slide before starting another, so that two tweens do not pull the same panel.
// Steps pass the showing of their hand as `then`, which holds it back until the text has slid in.
void UITownTutorial::bottomTo(bool up, std::function<void()> then) {
    _bottomSlide.kill();
    wg::RectTransform* panel = _goBottomBg ? _goBottomBg->rect() : nullptr;
    _bottomSlide = tutorial::slideY(panel, up ? _upPos : _downPos, up ? wg::Ease::InBack : wg::Ease::OutBack, this,
                                    std::move(then));
}

void UITownTutorial::topTo(float y, std::function<void()> then) {
    _topSlide.kill();
    wg::RectTransform* panel = _goTopBg ? _goTopBg->rect() : nullptr;
    // The target tells the direction: 13 is less than 230 and means coming in, 230 itself means
    // going out, each with its own easing.
    _topSlide =
        tutorial::slideY(panel, y, y < kTopHiddenY ? wg::Ease::OutBack : wg::Ease::InBack, this, std::move(then));
}

void UITownTutorial::setBottomText(const char* titleId, const char* textId) {
    lobby::setText(_txtTitle.get(), titleId ? Global::getText(titleId) : std::string{});
    lobby::setText(_txtDesc.get(), textId ? Global::getText(textId) : std::string{});
}

// On the tweens' timeline, which goes on while the slide between lobby and town hides the screen for a moment.
void UITownTutorial::later(float seconds, std::function<void()> fn) { wg::Tween::call(seconds, this, std::move(fn)); }

void UITownTutorial::Step0() {
    showHand(0, true);
    setBottomText("UI_Town_Tutorial_title_1", "UI_Town_Tutorial_1");
    bottomTo(true, {});
}

void UITownTutorial::Step1() {
    setBottomText("UI_Town_Tutorial_title_2", "UI_Town_Tutorial_2");
    bottomTo(true, [this] { showHand(1, true); });
}

void UITownTutorial::Step2() {
    if (MGScene::exists())
        if (wg::Object* bar = MGScene::instance()._subUiTs.get()) bar->setAsFirstSibling();
    lobby::setText(_txtTopTitle.get(), Global::getText("UI_Town_Tutorial_title_3"));
    lobby::setText(_txtTopDesc.get(), Global::getText("UI_Town_Tutorial_3"));
    topTo(kTopShownY, [this] { showHand(2, true); });
}

void UITownTutorial::Step3() {
    setBottomText("UI_Town_Tutorial_title_4", "UI_Town_Tutorial_4");
    // On a first run the hut has just been placed, so text and hand wait kBuiltWait; a resumed run
    // goes straight on.
    if (_step3Start) return bottomTo(true, [this] { showHand(3, true); });
    later(kBuiltWait, [this] { bottomTo(true, [this] { showHand(3, true); }); });
}

void UITownTutorial::Step4() {
    setBottomText("UI_Town_Tutorial_title_5", "UI_Town_Tutorial_5");
    bottomTo(true, [this] { showHand(4, true); });
}

void UITownTutorial::Step5() {
    setBottomText(nullptr, nullptr);
    lobby::setShown(_txtSucc1 ? &_txtSucc1->object() : nullptr, true);
    lobby::setShown(_txtSucc2 ? &_txtSucc2->object() : nullptr, true);
    lobby::setText(_txtSucc1.get(), lobby::textWith("UI_Town_Tutorial_TopDesc", DBLoader::extraValue().WorkerTime));
    lobby::setText(_txtSucc2.get(), Global::getText("UI_Town_Tutorial_Succ"));
    bottomTo(true, {});
    // The closing tap becomes possible only after three seconds, which leaves the success texts up
    // at least that long.
    later(kBackgroundDelay, [this] { lobby::setShown(_goBackGround.get(), true); });
}

// `_step` is already the step after the one that showed the tapped hand.
void UITownTutorial::OnClickBtn() {
    UIRootTown* t = tutorialTown();
    if (!t) return;
    // With Step2 on screen `_step` is 3, so the tap on hand 2 lands in case 3.
    switch (_step) {
    case 1:
        if (MGScene::exists()) MGScene::instance()._tutirial = true;
        lobby::setShown(t->_goTownLayout.get(), true);
        changeTown();
        showHand(0, false);
        if (wg::Object* bottom = _goBottomBg.get())
            bottom->setLocalPosition(wg::Vec2{bottom->localPosition().x, _downPos});
        later(kEnterDelay, [this] { Controll(); });
        break;
    case 2:
        showHand(1, false);
        bottomTo(false, [this] {
            // The town is fetched again because the slide took time and the screen may be gone.
            // The list is opened only when it is not open already, and before Controll, since
            // Step2 points at a cell of that list.
            if (UIRootTown* root = tutorialTown(); root && !root->_bottomActive) root->OnClickBuild();
            Controll();
        });
        break;
    case 3:
        showHand(2, false);
        t->OnShowBldgInfo(kHut, true);
        // Controll is not called in this case: the build control appears after the delay, and its
        // tap, in OnClickBuild, carries the tutorial on.
        later(kBuildControlDelay, [this] {
            object().setAsLastSibling();
            lobby::setShown(_goBuildBtn.get(), true);
        });
        topTo(kTopHiddenY, {});
        break;
    case 4:
        showHand(3, false);
        t->OnShowBldgInfo(kHut, false);
        bottomTo(false, [this] { Controll(); });
        break;
    case 5:
        saveTownOpen(2);
        showHand(4, false);
        // The hire comes before OnClose, because hireRow finds its cell only while the hut's popup
        // is active.
        if (UITownBasePopup* popup = hutPopup()) {
            if (UITownCell* row = hireRow(); row && popup->_sidePopup) popup->_sidePopup->OnClickCell(*row);
            popup->OnClose();
        }
        bottomTo(false, [this] { Controll(); });
        break;
    default:
        break;
    }
}

// A hut placed before needs no second purchase: the tutorial only goes on.
void UITownTutorial::OnClickBuild() {
    lobby::setShown(_goBuildBtn.get(), false);
    UIRootTown* t = tutorialTown();
    const Bldg* hut = t ? t->recordOf(hutNo()) : nullptr;
    bool placed = hut && hut->_slotNo >= 0;
    if (t && !placed) {
        if (UITownBasePopup* popup = hutPopup()) popup->OnClickBuy();
        t->OnClickSlot(freeSlot());
    }
    // Looked up again, as buying and placing may already have closed the popup.
    if (UITownBasePopup* popup = hutPopup()) popup->OnClose();
    Controll();
    saveTownOpen(1);
}

std::int32_t UITownTutorial::freeSlot() const {
    UIRootTown* t = tutorialTown();
    if (!t) return kHutSlot;
    auto isFree = [t](std::size_t slot) {
        return slot < t->_slotList.size() && t->_slotList[slot] && t->_slotList[slot]->_bldg == UIRootTown::kNone;
    };
    // With plots 0, 1 and 5 taken the loop gives 2. A null entry counts as not free, and when no
    // plot is free the answer is 5 again.
    if (isFree(kHutSlot)) return kHutSlot;
    for (std::size_t slot = 0; slot < t->_slotList.size(); ++slot)
        if (isFree(slot)) return static_cast<std::int32_t>(slot);
    return kHutSlot;
}

void UITownTutorial::OnClickBackGround() {
    // Step5 leaves `_step` at 6, kLastStep plus one; at other values the tap only hides the
    // background.
    if (_step == kLastStep + 1) bottomTo(false, [this] { close(); });
    lobby::setShown(_goBackGround.get(), false);
}

// The town is left as after a visit of its own: no list open and no shade from the placing.
void UITownTutorial::close() {
    if (UIRootTown* t = tutorialTown()) {
        t->BuildListActive(false);
        t->EndTutorial();
    } else {
        // Hiding the layer itself makes activeSelf false, so onDisable already lets go of the
        // hold; the call at the end does so in either branch.
        object().setActive(false);
    }
    bars::placeBars();
    lobby::setShown(_goShadow.get(), false);
    tutorial::hold(false);
}
