/*
 * Shows the infinity run's standing, starts the run for stamina and hands out milestone boxes. The
 * popup refreshes its texts and button on each showing, while the milestone widget refreshes
 * itself when enabled and again after a claim. Both read the progress kept in UserStageData:
 * _ifBsetIdx is compared with milestones, _ifIdx is the wave shown for the start, and _ifReward is
 * the claim progress. A claim also adds to the player's box list and saves both stores.
 */
#include "lobby/modes/UIInfinityPopup.h"

#include "collection/items/UIItemBoxBoard.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/UIRoot.h"
#include "gamedata/player/InfinityProgress.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/player/UtilStorage.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/KitLooks.h"
#include "lobby/LobbyShared.h"
#include "lobby/modes/ModeRules.h"
#include "lobby/modes/ModeShared.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"

namespace {

constexpr const char* kBestWaveText = "UI_IF_Popup1";
constexpr const char* kNextRewardText = "UI_Stage_12";
constexpr const char* kStorageFullText = "UI_Stage_21";
constexpr const char* kGotBoxText = "UI_Stage_23";
// The wave from which the infinity run counts as far enough for the popup's lock mark to go.
constexpr std::int32_t kReturnLockWave = 50;

// Without a UI root the message is dropped and the caller carries on.
void alert(const std::string& text) {
    if (UIRoot* root = GameSceneClass::_gUiRoot.get()) root->ShowSimpleAlert(text);
}

std::string textWithName(const char* id, const std::string& name) {
    return wg::formatText(Global::getText(id), {name});
}

} // namespace

// ---------------------------------------------------------------- the milestone

void UIInfinityReward::describe(wg::Describe& d) {
    d.ref("_txtNextWave", _txtNextWave);
    d.ref("_txtBoxCnt", _txtBoxCnt);
    d.ref("_imgBox", _imgBox);
    d.ref("_btn", _btn);
    d.action("OnClick", [this] { OnClick(); });
}

// Derives the offer from the claim progress and keeps a copy in _gdeData, which OnClick then pays
// out.
void UIInfinityReward::Init() {
    const std::vector<InfinityRewardDt>& rows = DBLoader::infinityReward();
    RowRef<InfinityRewardDt> offered = DBLoader::GetInfinityRewardData(UserStageData::_ifReward);
    // With no row on offer, the widget and _gdeData keep their earlier contents.
    if (!offered) return;
    _gdeData = *offered;
    std::int32_t wave = modes::offeredWave(UserStageData::_ifReward, _gdeData, rows);
    lobby::setText(_txtNextWave.get(), lobby::textWith(kNextRewardText, wave));
    if (wg::Image* box = _imgBox.get(); box && MGRes::exists())
        box->setSprite(MGRes::Instance().GetItemSprite(_gdeData.BoxNo));
    lobby::setText(_txtBoxCnt.get(), wg::formatText("x{0}", {std::int64_t{_gdeData.BoxCnt}}));
    // Only the button's face depends on this; the button stays clickable, and OnClick repeats the
    // test. With progress 100 and a row for 150 on offer, a best wave of 100 is enough.
    bool open = UserStageData::_ifBsetIdx >= modes::claimThreshold(UserStageData::_ifReward, rows);
    if (MGRes::exists()) lobby::setFace(_btn.get(), open ? MGRes::Instance()._btn1Orange : MGRes::Instance()._grayBtn1);
}

// Claims the offer held in _gdeData. The checks come before any change, so a refused claim leaves
// progress and boxes alone. A test build skips the wave requirement but not the storage limit.
void UIInfinityReward::OnClick() {
    const std::vector<InfinityRewardDt>& rows = DBLoader::infinityReward();
    if (rows.empty() || _gdeData.BoxCnt <= 0) return;
    bool testBuild = DBLoader::isTestBuild();
    if (!testBuild && UserStageData::_ifBsetIdx < modes::claimThreshold(UserStageData::_ifReward, rows)) return;
    std::vector<Item>& boxes = UserItemData::_myItemBoxList;
    if (!modes::boxesFit(boxes.size(), _gdeData.BoxCnt, Util::GetBoxStorageCnt())) {
        alert(Global::getText(kStorageFullText));
        return;
    }
    // Worked out from the offer before Init replaces it. A claim of the 150 row, when it is not
    // the last, sets the progress to 150.
    UserStageData::_ifReward = modes::rewardAfterClaim(UserStageData::_ifReward, _gdeData, rows);
    for (std::int32_t n = 0; n < _gdeData.BoxCnt; ++n) {
        Item box;
        box._iNo = _gdeData.BoxNo;
        box._newIcon = true;
        // The list's size before the push is the new box's position: with 3 boxes held, the next
        // two get 3 and 4.
        box._idx = static_cast<std::int32_t>(boxes.size());
        boxes.push_back(box);
    }
    alert(textWithName(kGotBoxText, modes::itemName(_gdeData.BoxNo)));
    // The board is reset after the pushes so that it can pick up the new boxes.
    if (UIItemBoxBoard* board = GameSceneClass::_gUIItemBoxBoard.get()) board->ResetBox();
    // The progress and the boxes live in separate stores, so both are saved; saving one alone
    // would let them disagree after a reload.
    UserStageData::SaveData();
    UserItemData::SaveData();
    // Comes last because the payout and the message above still need the claimed row.
    Init();
}

// ---------------------------------------------------------------- the popup

void UIInfinityPopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_txtBestWave", _txtBestWave);
    d.ref("_txtWave", _txtWave);
    d.ref("_txtStamina", _txtStamina);
    d.refs("_tgl", _tgl);
    d.ref("_btnStart", _btnStart);
    d.ref("_btnStartImg", _btnStartImg);
    d.ref("_goReturnLock", _goReturnLock);
    d.action("OnClickStart", [this] { OnClickStart(); });
}

void UIInfinityPopup::awake() {
    UIPopup::awake();
    GameSceneClass::_gUIInfinityPopup = this;
}

// Only shows the popup and brings it to the front; onEnable fills in the contents.
void UIInfinityPopup::Init() {
    object().setActive(true);
    object().setAsLastSibling();
}

void UIInfinityPopup::onEnable() {
    UIPopup::onEnable();
    // Each showing starts with the first toggle on and the others off, whatever was chosen before.
    for (std::size_t i = 0; i < _tgl.size(); ++i)
        if (wg::Toggle* toggle = _tgl[i]) toggle->setIsOn(i == 0);
    // A save from before the infinity wave followed the wave record starts where the record stands.
    infinity::followWaveRecord();
    // Read after followWaveRecord, which may move the stored infinity waves shown here and below.
    lobby::setText(_txtBestWave.get(), lobby::textWith(kBestWaveText, UserStageData::_ifBsetIdx));
    // The lock mark is shown at wave 49 and gone at wave 50.
    lobby::setShown(_goReturnLock.get(), UserStageData::_ifIdx < kReturnLockWave);
    lobby::setText(_txtStamina.get(), modes::costText(DBLoader::etcStage().NeedIFStamina));
    lobby::setText(_txtWave.get(), wg::formatText("WAVE {0}", {std::int64_t{UserStageData::_ifIdx}}));
    bool open = modes::modeOpen(modes::kInfinityOpenStage);
    if (wg::Button* button = _btnStart.get()) button->setInteractable(open);
    if (wg::Image* face = _btnStartImg.get()) face->setColor(open ? modes::kStartReady : wg::Color::white());
}

void UIInfinityPopup::OnClose() {
    UIPopup::OnClose();
    lobby::playSound(modes::kClickSound);
}

// The click sounds even when the start is refused. The mode test precedes payStamina, so a closed
// mode costs nothing, and short stamina leaves the popup open.
void UIInfinityPopup::OnClickStart() {
    lobby::playSound(modes::kClickSound);
    if (!modes::modeOpen(modes::kInfinityOpenStage)) return;
    if (!modes::payStamina(DBLoader::etcStage().NeedIFStamina)) return;
    // Cleared before the match starts, so no ordinary stage remains selected during the infinity
    // run.
    UserStageData::_selectStage.reset();
    modes::startMatch(MGStage::eMatchStart::Infinity);
    object().setActive(false);
}
