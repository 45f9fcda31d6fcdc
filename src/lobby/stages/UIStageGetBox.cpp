/*
 * Serves two kinds of box with one popup: a stage's chest when Init gets a cell, a star box when
 * it gets none. Init stores its arguments, and both the drawing and the later tap read them, so
 * the choice made there holds until the next Init. The button's colour only informs; the claim
 * methods check the conditions again on the tap. A successful claim takes the box first, then
 * redraws what depends on it and closes the popup.
 */
#include "lobby/stages/UIStageGetBox.h"

#include "collection/items/UIGetItemPopup.h"
#include "collection/items/UIItemBoxBoard.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/ItemRecords.h"
#include "gamedata/tables/WaveRecords.h"
#include "lobby/KitLooks.h"
#include "lobby/LobbyShared.h"
#include "lobby/stages/StageLooks.h"
#include "lobby/stages/StageRules.h"
#include "lobby/stages/UIMap.h"
#include "lobby/stages/UIStageCell.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using lobby::setShown;
using lobby::setText;

namespace {

// An amount of 12 reads "x12".
constexpr const char* kCountForm = "x{0}";
// Seven stars out of ten needed read "7/10".
constexpr const char* kStarsForm = "{0}/{1}";
// The jewel picture of a star box is the first gem row of its range.
constexpr std::int32_t kGemItemBase = 50000;

// Maps each refusal to the key of its message. Both claim methods call it only after ruling out
// None.
const char* refusalText(stages::eClaim refusal) {
    switch (refusal) {
    case stages::eClaim::TooFewStars:
        return "UI_Stage_20";
    case stages::eClaim::BoxListFull:
        return "UI_Stage_21";
    case stages::eClaim::NoRoom:
        return "UI_Item_33";
    case stages::eClaim::None:
        break;
    }
    return "";
}

} // namespace

void UIStageGetBox::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_imgBox", _imgBox);
    d.ref("_imgFlag", _imgFlag);
    d.ref("_imgGem", _imgGem);
    d.ref("_txtBoxName", _txtBoxName);
    d.ref("_txtStarCnt", _txtStarCnt);
    d.ref("_txtGoldCnt", _txtGoldCnt);
    d.ref("_txtResCnt", _txtResCnt);
    d.ref("_txtStaminaCnt", _txtStaminaCnt);
    d.ref("_txtGemCnt", _txtGemCnt);
    d.ref("_starInfo", _starInfo);
    d.ref("_goStar", _goStar);
    d.refs("_imgIcon", _imgIcon);
    d.ref("_btn", _btn);
    d.action("OnClickGetBox", [this] { OnClickGetBox(); });
}

void UIStageGetBox::awake() {
    UIPopup::awake();
    lobby::rebind(_btn.get(), this, [this] { OnClickGetBox(); });
}

// The number of the box on show, for its picture and name. A chest popup whose cell or row is gone
// gives -1 and never falls back to the star box number.
std::int32_t UIStageGetBox::itemNo() const {
    if (_hasCell) {
        UIStageCell* cell = _cell.get();
        const StageDt* row = cell ? cell->gdeData() : nullptr;
        return row ? row->StageRewardChest : kNone;
    }
    return _boxNo;
}

void UIStageGetBox::Init(std::int32_t boxNo, UIStageCell* cell, std::int32_t starIdx, bool check, std::int32_t diff) {
    object().setActive(true);
    if (UIMap* map = GameSceneClass::_gUIMap.get(); map && _imgFlag) _imgFlag->setSprite(map->flagSprite());
    _boxNo = boxNo;
    _cell = cell ? wg::Weak<UIStageCell>(cell) : wg::Weak<UIStageCell>();
    // Kept apart from the handle, which also reads null once the cell is gone. Without the flag, a
    // chest popup that lost its cell would pass for a star box.
    _hasCell = cell != nullptr;
    _starIdx = starIdx;
    _check = check;
    _diff = diff;
    setShown(_starInfo.get(), !_hasCell);
    setShown(_goStar.get(), !_hasCell);
    bool ready = false;
    if (_hasCell) {
        // A chest depends on no star count, so only the general claim rule decides the colour.
        ready = stages::chestClaim() == stages::eClaim::None;
    } else {
        // Only for star boxes: it reads the stored box number, which the stage detail passes as -1
        // for a chest.
        SetResBox();
        const std::int32_t need = stages::entryOf(DBLoader::etcStage().NeedStarList, static_cast<std::size_t>(starIdx));
        const std::int32_t stars = UserStageData::GetClearStarCnt(diff);
        setText(_txtStarCnt.get(), wg::formatText(kStarsForm, {std::int64_t{stars}, std::int64_t{need}}));
        // Reaching the number is enough: with ten needed, 10 stars turn the button green and 9
        // leave it grey.
        ready = stars >= need;
    }
    if (MGRes::exists()) lobby::setFace(_btn.get(), ready ? MGRes::Instance()._greenBtn1 : MGRes::Instance()._grayBtn1);
    const std::int32_t item = itemNo();
    if (_imgBox && MGRes::exists()) {
        _imgBox->setSprite(MGRes::Instance().GetItemSprite(item));
        // Item 29 is still enlarged to 1.3 and item 30 is drawn at 1. The scale is set each time
        // because the same picture serves every box.
        const float scale = item > kSmallBoxLast ? 1 : kSmallBoxScale;
        _imgBox->object().setLocalScale({scale, scale});
    }
    setText(_txtBoxName.get(), stages::itemName(item));
}

void UIStageGetBox::SetResBox() {
    RowRef<ItemBoxDt> box = DBLoader::GetItemBoxData(_boxNo);
    // An unknown box leaves the labels and icons as they were.
    if (!box) return;
    wg::Text* labels[] = {_txtGoldCnt.get(), _txtResCnt.get(), _txtStaminaCnt.get()};
    // The order of the labels is the order of the entries in the box's reward list: gold, res,
    // stamina.
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        const auto amount = static_cast<std::int64_t>(stages::entryOf(box->StartBoxReward, i));
        // A zero amount hides its icon, while the label is still written as "x0".
        if (i < _imgIcon.size()) setShown(_imgIcon[i], amount != 0);
        setText(labels[i], wg::formatText(kCountForm, {amount}));
    }
    setText(_txtGemCnt.get(), wg::formatText(kCountForm, {std::int64_t{box->GemCnt}}));
    if (_imgGem && MGRes::exists()) {
        // A range that starts at 3 shows the sprite of item 50003.
        _imgGem->setSprite(MGRes::Instance().GetItemSprite(stages::entryOf(box->GemRateRange, 0) + kGemItemBase));
        _imgGem->setGrey(true);
    }
}

void UIStageGetBox::OnClickGetBox() {
    if (_hasCell) {
        UIStageCell* cell = _cell.get();
        // With the cell gone the tap does nothing, and the return keeps it from reaching the star
        // box claim.
        if (cell) claimChest(*cell);
        return;
    }
    claimStarBox();
}

void UIStageGetBox::claimChest(UIStageCell& cell) {
    if (stages::eClaim refusal = stages::chestClaim(); refusal != stages::eClaim::None)
        return stages::alert(Global::getText(refusalText(refusal)));
    StageData* record = cell.stageData();
    // A second tap while the popup closes finds the chest taken and gives nothing.
    if (!record || record->_rewarded) return;
    // Read once, so that the message and the taking name the same chest.
    const std::int32_t chest = itemNo();
    stages::alert(wg::formatText(Global::getText("UI_Stage_23"), {stages::itemName(chest)}));
    stages::takeChest(*record, chest);
    if (UIItemBoxBoard* board = GameSceneClass::_gUIItemBoxBoard.get()) board->ResetBox();
    // Redrawn after the taking, since the cell picks its flag or glow from the record.
    cell.Init();
    OnClose();
}

void UIStageGetBox::claimStarBox() {
    // An index of -1 marks a box that belongs to no star slot; it skips this check and the map's
    // redraw below.
    if (_starIdx != kNone && stages::starBoxTaken(_diff, _starIdx)) return;
    if (stages::eClaim refusal = stages::starBoxClaim(_boxNo, _check); refusal != stages::eClaim::None)
        return stages::alert(Global::getText(refusalText(refusal)));
    stages::takeStarBox(_diff, _starIdx);
    // After the taking, so that the map draws itself from the new state.
    if (UIMap* map = GameSceneClass::_gUIMap.get(); map && _starIdx != kNone) map->Init();
    OnClose();
    // The opening starts once this popup has closed, and it needs the box number still held here.
    if (UIGetItemPopup* opening = GameSceneClass::_gUIGetItemPopup.get()) opening->Init(_boxNo);
}
