#include "collection/items/UIItemTutorial.h"

#include "collection/items/UIGetItemPopup.h"
#include "collection/items/UIItemBoard.h"
#include "collection/items/UIItemBoxBoard.h"
#include "collection/items/UIItemCell.h"
#include "collection/items/UIItemInfoPopup.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/UserItemData.h"
#include "lobby/LobbyShared.h"
#include "lobby/TutorialOverlay.h"
#include "lobby/UIRootLobby.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <map>

namespace {

UIItemBoard* itemBoard() { return GameSceneClass::_gUIItemBoard.get(); }

void shiftBy(wg::Object* object, float dx, float dy) {
    if (!object) return;
    wg::Vec3 at = object->localPosition();
    object->setLocalPosition(wg::Vec3{at.x + dx, at.y + dy, at.z});
}

// The jewel the drag hand shows the way from: the first of a pair, the tutorial's own pair first.
std::int32_t pairedJewel() {
    std::map<std::int32_t, int> counts;
    for (const Item& jewel : UserItemData::_myGemList) ++counts[jewel._iNo];
    constexpr std::int32_t kTutorialPair = 50001;
    if (counts[kTutorialPair] >= 2) return kTutorialPair;
    for (const auto& [number, count] : counts)
        if (count >= 2) return number;
    return 0;
}

wg::Object* cellObject(std::int32_t itemNo) {
    UIItemBoard* board = itemBoard();
    UIItemCell* cell = board ? board->firstCellHolding(itemNo) : nullptr;
    return cell ? &cell->object() : nullptr;
}

} // namespace

void UIItemTutorial::describe(wg::Describe& d) {
    describeOverlay(d);
    d.refs("_imgList", _imgList);
    d.refs("_btnList", _btnList);
    d.ref("_pnGemDrag", _pnGemDrag);
    d.ref("_mainBgImage", _mainBgImage);
    d.action("OnClickBtn", [this] { OnClickBtn(); });
    d.action("OnClickPanel", [this] { OnClickPanel(); });
}

void UIItemTutorial::awake() { GameSceneClass::_gUIItemTutorial = this; }

// The box is in the save before the first step points at it.
void UIItemTutorial::start() {
    GiveBox();
    UITutorialOverlay::start();
}

// A tutorial taken down with its screen gives the game back too.
void UIItemTutorial::onDestroy() {
    shiftDetail(-_detailShiftX);
    UITutorialOverlay::onDestroy();
    _dragLoop.kill();
    tutorial::hold(false);
}

bool UIItemTutorial::GiveBox() {
    if (UserItemData::_tutorialStep != 0) return false;
    Item box;
    box._iNo = kBoxNo;
    box._newIcon = true;
    box._idx = static_cast<std::int32_t>(UserItemData::_myItemBoxList.size());
    UserItemData::_myItemBoxList.push_back(box);
    UserItemData::_tutorialStep = 1;
    UserItemData::SaveData();
    if (UIItemBoxBoard* boxes = GameSceneClass::_gUIItemBoxBoard.get()) boxes->ResetBox();
    return true;
}

void UIItemTutorial::lateUpdate() {
    tutorial::followControls(_btnList, [this](std::int32_t hand) { return controlOf(hand); });
}

wg::Object* UIItemTutorial::controlOf(std::int32_t hand) const {
    UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get();
    switch (hand) {
    case 0:
        return lobbyRoot && lobbyRoot->tglItem ? &lobbyRoot->tglItem->object() : nullptr;
    case 2: {
        UIItemBoxBoard* boxes = GameSceneClass::_gUIItemBoxBoard.get();
        UIItemBoxCell* first = boxes ? boxes->firstBox() : nullptr;
        return first && first->_btnOpen ? &first->_btnOpen->object() : nullptr;
    }
    case kDragHand:
        return cellObject(pairedJewel());
    case 4:
        // Combining another pair leaves no such jewel; the hand then shows the first jewel of the board.
        if (wg::Object* combined = cellObject(kCombinedJewel)) return combined;
        return cellObject(0);
    default:
        return nullptr;
    }
}

void UIItemTutorial::Controller() {
    switch (_step) {
    case Welcome:
        Step0();
        break;
    case OpenBox:
        Step2();
        break;
    case Combine:
        Step3();
        break;
    case Detail:
        Step4();
        break;
    case Closing:
        Step5();
        break;
    default:
        end();
        return;
    }
    MoveOn();
}

void UIItemTutorial::setStepText(const char* textId, bool side) {
    showTip(textId);
    tutorial::placeX(_txtDesc.get(), side ? kSideTextX : 0);
    tutorial::placeX(_txtTitle.get(), side ? kSideTitleX : 0);
}

void UIItemTutorial::Step0() {
    setStepText("UI_Item_Tutorial_0", true);
    ImgActive(true);
    _imgStep = 1;
}

// The general word on items, which no step of the walk shows: the walk goes from the tab to the box.
void UIItemTutorial::Step1() { setStepText("UI_Item_Tutorial_1", true); }

void UIItemTutorial::Step2() {
    setStepText("UI_Item_Tutorial_2", true);
    ++_handStep;
    ImgActive(true);
}

void UIItemTutorial::Step3() {
    setStepText("UI_Item_Tutorial_3", true);
    _imgStep = 2;
    ImgActive(true);
    OnGemDrag();
}

void UIItemTutorial::Step4() {
    setStepText("UI_Item_Tutorial_5", false);
    ImgActive(false);
}

void UIItemTutorial::Step5() {
    setStepText("UI_Item_Tutorial_4", false);
    ImgActive(false);
    HandActive(false);
    lobby::setShown(_panel.get(), true);
    standAside();
}

// The tip is not put back: the tutorial ends with this step.
void UIItemTutorial::standAside() {
    // The tip slides in to its open place after this, so it rises by the place it slides to.
    shiftBy(_mainTrm ? &_mainTrm->object() : nullptr, kClosingTipShiftX, 0);
    _tipRiseY = kClosingTipRiseY;
    shiftBy(_panel.get(), kClosingTipShiftX, kClosingTipRiseY);
    shiftDetail(kClosingDetailShiftX);
}

void UIItemTutorial::shiftDetail(float dx) {
    UIItemInfoPopup* detail = GameSceneClass::_gUIItemInfoPopup.get();
    if (!detail || !detail->_scaleTs) return;
    shiftBy(&detail->_scaleTs->object(), dx, 0);
    _detailShiftX += dx;
}

void UIItemTutorial::MoveOn() {
    slideTip(openPosY + _tipRiseY, {});
    _later.kill();
    _later = wg::Tween::call(kTouchDelay, this, [this] {
        _touch = true;
        HandActive(true);
        ++_handStep;
    });
}

void UIItemTutorial::HandActive(bool active) {
    _dragLoop.kill();
    tutorial::showOnly(_btnList, active ? _handStep : -1);
    if (!active || _handStep < 0 || static_cast<std::size_t>(_handStep) >= _btnList.size()) return;
    wg::Object* hand = _btnList[static_cast<std::size_t>(_handStep)];
    if (!hand) return;
    tutorial::coverWith(hand, controlOf(_handStep));
    if (_handStep != kDragHand) return;
    // The drawn finger makes the gesture; the hand itself stays over the jewel to drag.
    wg::Object* finger = hand->find("Finger");
    if (!finger) finger = hand;
    finger->setLocalPosition(wg::Vec2{0, 0});
    _dragLoop = wg::Tween::moveLocalX(*finger, kDragDistance, kDragSeconds).delay(kDragDelay).loops(-1);
}

void UIItemTutorial::ImgActive(bool active) { tutorial::showOnly(_imgList, active ? _imgStep : -1); }

// While the player drags, the board under the overlay takes the pointer.
void UIItemTutorial::OnGemDrag() {
    lobby::setShown(_mainBgImage.get(), false);
    lobby::setShown(_pnGemDrag.get(), true);
}

void UIItemTutorial::OffGemDrag() {
    lobby::setShown(_mainBgImage.get(), true);
    lobby::setShown(_pnGemDrag.get(), false);
}

void UIItemTutorial::OnClickBtn() {
    if (!_touch) return;
    _touch = false;
    HandActive(false);
    act(_step);
    leaveStep();
}

void UIItemTutorial::act(std::int32_t step) {
    UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get();
    switch (step) {
    case Welcome:
        if (wg::Toggle* tab = lobbyRoot ? lobbyRoot->tglItem.get() : nullptr) tab->setIsOn(true);
        object().setAsLastSibling();
        break;
    case OpenBox: {
        // A box opened or thrown away before leaves nothing to open here; the walk goes on to the jewels.
        UIItemBoxBoard* boxes = GameSceneClass::_gUIItemBoxBoard.get();
        if (UIItemBoxCell* first = boxes ? boxes->firstBox() : nullptr) first->OnClickBtn();
        if (UIItemBoard* board = itemBoard(); board && board->_tab.size() > 1 && board->_tab[1])
            board->_tab[1]->setIsOn(true);
        object().setAsLastSibling();
        // The chest's contents stay over the next tip until the player taps them away.
        if (UIGetItemPopup* opened = GameSceneClass::_gUIGetItemPopup.get(); opened && opened->object().activeSelf())
            opened->object().setAsLastSibling();
        break;
    }
    case Combine:
        OffGemDrag();
        break;
    case Detail:
        if (UIItemBoard* board = itemBoard()) board->Tutorial();
        object().setAsLastSibling();
        break;
    default:
        break;
    }
}

void UIItemTutorial::leaveStep() {
    ++_step;
    slideTip(hidePosY, [this] { Controller(); });
}

void UIItemTutorial::OnClickPanel() {
    if (!_touch) return;
    lobby::playSound("fx_click_02");
    shiftDetail(-_detailShiftX);
    HandActive(false);
    _touch = false;
    leaveStep();
}
