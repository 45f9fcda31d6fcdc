#include "collection/items/UIGetItemPopup.h"

#include "collection/items/ItemRules.h"
#include "collection/items/UIItemBoard.h"
#include "collection/items/UIItemCell.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"

using lobby::setShown;

namespace {

constexpr std::int32_t kFirstOwnOpenPicture = 7, kLastOwnOpenPicture = 20;

} // namespace

void UIGetItemPopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.refs("_getItemCell", _getItemCell);
    d.refs("_slotList", _slotList);
    d.refs("_particleList", _particleList);
    d.refs("_bgList", _bgList);
    d.ref("_boxOpen", _boxOpen);
    d.ref("_boxClose", _boxClose);
    d.field("_boxOpenList", _boxOpenList, wg::FieldKind::Sprite);
    d.ref("_txtTitle", _txtTitle);
    d.ref("_clickText", _clickText);
    d.action("OnClickPanel", [this] { OnClickPanel(); });
}

void UIGetItemPopup::awake() {
    UIPopup::awake();
    GameSceneClass::_gUIGetItemPopup = this;
    _outSideClose = false; // only a tap once everything is shown closes it
    _backKey = false;
}

void UIGetItemPopup::onEnable() {
    UIPopup::onEnable();
    object().setAsLastSibling();
}

void UIGetItemPopup::Init(std::int32_t boxNo) {
    for (const auto& effect : _particleList) setShown(effect.get(), false);
    object().setActive(true);
    lobby::playSound("00_vm_sfx_item_box_open");
    _boxNo = boxNo;
    RowRef<ItemDt> box = DBLoader::GetItemData(boxNo);
    std::string name = box ? (Util::GetSystemLanguage() == "KOR" ? box->NameKor : box->NameEng) : "";
    lobby::setText(_txtTitle.get(), wg::formatText(Global::getText("UI_Item_23"), {name}));
    if (MGRes::exists()) {
        const std::string& closed = MGRes::Instance().GetItemSprite(boxNo);
        bool own = boxNo >= kFirstOwnOpenPicture && boxNo <= kLastOwnOpenPicture &&
                   std::size_t(boxNo - kFirstOwnOpenPicture) < _boxOpenList.size();
        if (wg::Image* open = _boxOpen.get())
            open->setSprite(own ? _boxOpenList[std::size_t(boxNo - kFirstOwnOpenPicture)] : closed);
        if (wg::Image* shut = _boxClose.get()) shut->setSprite(closed);
    }
    SetItemList();
    _close = false;
    setShown(_clickText.get(), false);
    for (const auto& slot : _slotList) slot->setLocalScale({0, 0});
    startShow();
}

void UIGetItemPopup::SetItemList() {
    _getItemList = itemrules::openBox(_boxNo);
    if (UIItemBoard* board = GameSceneClass::_gUIItemBoard.get()) board->NewIconActive();
    fillResults();
}

void UIGetItemPopup::fillResults() {
    for (std::size_t i = 0; i < _slotList.size(); ++i) setShown(_slotList[i], i < _getItemList.size());
    for (std::size_t i = 0; i < _getItemList.size() && i < _getItemCell.size(); ++i) {
        const Item& got = _getItemList[i];
        _getItemCell[i]->SetItem(got);
        wg::Image* bg = i < _bgList.size() ? _bgList[i] : nullptr;
        if (!bg) continue;
        if (got.GetEquipmentType() == eEquipment::Res) {
            bg->object().setActive(false);
        } else if (itemrules::isJewel(got)) {
            bg->setColor(Util::GetRatingTextColor(got.GetRating(), true, -1));
        } else {
            bg->object().setActive(got.GetRating() != eRating::Normal);
            bg->setColor(Util::GetRatingTextColor(got.GetRating(), false, equipmentTier(got._iNo)));
        }
    }
}

void UIGetItemPopup::startShow() {
    int show = ++_show;
    auto live = [this, show] { return show == _show; };
    if (wg::Image* shut = _boxClose.get()) shut->object().setActive(true);
    if (wg::Image* open = _boxOpen.get()) open->object().setActive(false);
    wg::Tween::call(kFirstEffectAt, this, [this, live] {
        if (!live()) return;
        if (_particleList.size() > 0) setShown(_particleList[0], true);
        // The lid bursts open with the first light.
        if (wg::Image* shut = _boxClose.get()) shut->object().setActive(false);
        if (wg::Image* open = _boxOpen.get()) open->object().setActive(true);
    });
    wg::Tween::call(kOtherEffectsAt, this, [this, live] {
        if (!live()) return;
        for (std::size_t i = 1; i < _particleList.size(); ++i) setShown(_particleList[i], true);
    });
    std::size_t shown = std::min(_getItemList.size(), _slotList.size());
    for (std::size_t i = 0; i < shown; ++i) {
        float at = kFirstResultAt + kResultStep * static_cast<float>(i);
        wg::Tween::scale(*_slotList[i], 1.0f, kGrowSeconds).delay(at).ease(wg::Ease::OutBack);
        wg::Tween::call(at + kSoundLag, this, [live] {
            if (live()) lobby::playSound("00_vm_sfx_item_box_open_2");
        });
    }
    float end =
        shown == 0 ? kFirstResultAt : kFirstResultAt + kResultStep * static_cast<float>(shown - 1) + kGrowSeconds;
    wg::Tween::call(end, this, [this, live] {
        if (!live()) return;
        _close = true;
        setShown(_clickText.get(), true);
    });
}

void UIGetItemPopup::OnClickPanel() {
    if (!_close) return;
    if (UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get()) lobbyRoot->NewTowerCheck();
    setShown(_clickText.get(), false);
    OnClose();
}
