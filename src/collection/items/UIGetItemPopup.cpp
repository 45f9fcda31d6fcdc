/*
 * Opens a box: draws its contents at random, puts pieces and jewels straight into the player's
 * lists, pays resources and then plays the reveal. The draw and its saves are finished before the
 * timed show starts, so the show only displays what is already owned. Each draw step appends
 * copies of its results to one list, whose order is the order on screen. Delayed steps belong to a
 * numbered show, and a tap closes the popup only after the last result has grown.
 */
#include "collection/items/UIGetItemPopup.h"

#include "collection/items/ItemRules.h"
#include "collection/items/UIItemBoard.h"
#include "collection/items/UIItemCell.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "foundation/UtilRandom.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/player/UtilStorage.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/wallet/CurrencyChange.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"

using lobby::setShown;

namespace {

constexpr std::int32_t kFirstOwnOpenPicture = 7, kLastOwnOpenPicture = 20;
constexpr int kCandidateTries = 201; // rejected draws of a box's piece before one is taken as it comes
constexpr std::int32_t kExtraRareTierOf21 = 3, kExtraRareTierOf22 = 4, kExtraGemTierOf24 = 7, kExtraGemTierOf25 = 10;
constexpr std::int32_t kResGold = 0, kResWoodJewel = 5, kResEnergy = 6;

// Draws an index by weight and returns the value at that position. An index past the last value is
// held to it: with three values, index 4 gives the third. An empty value list gives 0.
std::int32_t pickWeighted(const std::vector<std::int32_t>& values, const std::vector<float>& weights) {
    if (values.empty()) return 0;
    auto at = static_cast<std::size_t>(Util::GetRandomRange(weights));
    return values[std::min(at, values.size() - 1)];
}

// A piece of that tier that may come in that rating; the last try is taken whatever it is.
std::int32_t drawPiece(std::int32_t tier, std::int32_t rating) {
    std::vector<ItemDt> candidates = DBLoader::GetItemTierList(tier);
    if (candidates.empty()) return 0;
    for (int tries = 0;; ++tries) {
        const ItemDt& pick = candidates[static_cast<std::size_t>(wg::Random::range(0, int(candidates.size())))];
        // Tries 0 to 200 are checked against the row; the 202nd draw is returned unchecked. This
        // bounds the loop when no piece of the tier can come in that rating.
        if (tries >= kCandidateTries) return pick.Index;
        RowRef<EquipmentDt> row = DBLoader::GetEquipmentData(pick.Index);
        if (row && std::find(row->RankRange.begin(), row->RankRange.end(), rating) != row->RankRange.end() &&
            row->AbilitiesIndex != -1)
            return pick.Index;
    }
}

// Makes no check for room; itemrules::boxFits answers that beforehand. The returned reference
// points into the vector and holds only until the list grows again.
Item& storeNew(std::vector<Item>& list, std::int32_t number, std::int32_t rating, bool unknown) {
    Item item;
    item._iNo = number;
    item._rating = rating;
    item._unknown = unknown;
    item._newIcon = true;
    item._slotIdx = Util::GetItemSlotNo(list);
    list.push_back(item);
    return list.back();
}

void addPiece(std::vector<Item>& got, std::int32_t tier, std::int32_t rating, bool forceUnknown) {
    std::int32_t number = drawPiece(tier, rating);
    if (number == 0) return;
    bool normal = rating == static_cast<std::int32_t>(eRating::Normal);
    Item& piece = storeNew(UserItemData::_myItemList, number, rating, forceUnknown || !normal);
    // Options are rolled on the stored item before the popup's copy is made, so both carry them.
    // Pieces left unknown get theirs in itemrules::identify.
    if (!piece._unknown) itemrules::rollOptions(piece);
    got.push_back(piece);
    UserItemData::_newItem = 1;
}

void addJewelOfTier(std::vector<Item>& got, std::int32_t tier) {
    std::vector<ItemDt> jewels = DBLoader::GetGemTierList(tier);
    if (jewels.empty()) return;
    const ItemDt& pick = jewels[static_cast<std::size_t>(wg::Random::range(0, int(jewels.size())))];
    got.push_back(storeNew(UserItemData::_myGemList, pick.Index, static_cast<std::int32_t>(eRating::Normal), false));
    UserItemData::_newGem = 1;
}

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
        // Box 7 uses entry 0 of _boxOpenList and box 20 entry 13. Other numbers, or a list that is
        // too short, reuse the closed picture.
        bool own = boxNo >= kFirstOwnOpenPicture && boxNo <= kLastOwnOpenPicture &&
                   std::size_t(boxNo - kFirstOwnOpenPicture) < _boxOpenList.size();
        if (wg::Image* open = _boxOpen.get())
            open->setSprite(own ? _boxOpenList[std::size_t(boxNo - kFirstOwnOpenPicture)] : closed);
        if (wg::Image* shut = _boxClose.get()) shut->setSprite(closed);
    }
    // The contents must be known before startShow, which times the show by their count.
    SetItemList();
    _close = false;
    setShown(_clickText.get(), false);
    for (const auto& slot : _slotList) slot->setLocalScale({0, 0});
    startShow();
}

void UIGetItemPopup::SetItemList() {
    _getItemList = DrawContents(_boxNo);
    if (UIItemBoard* board = GameSceneClass::_gUIItemBoard.get()) board->NewIconActive();
    fillResults();
}

// Stores and pays the whole box, then saves the item store once. A box number without a row gives
// an empty list and saves nothing.
std::vector<Item> UIGetItemPopup::DrawContents(std::int32_t boxNo) {
    std::vector<Item> got;
    // At tutorial step 1 any box gives the fixed jewels, and its row is not read. The step moves
    // to 2 before the save, so jewels and progress are stored together.
    if (UserItemData::_tutorialStep == 1) {
        TutorialItemCheck(got);
        ++UserItemData::_tutorialStep;
        UserItemData::SaveData();
        return got;
    }
    RowRef<ItemBoxDt> box = DBLoader::GetItemBoxData(boxNo);
    if (!box) return got;
    ItemCheck(*box, got);
    CashItemCheck(*box, got);
    GemCheck(*box, got);
    CashemCheck(*box, got);
    ResCheck(*box, got);
    UserItemData::SaveData();
    return got;
}

void UIGetItemPopup::TutorialItemCheck(std::vector<Item>& got) {
    for (std::int32_t number : itemrules::tutorialJewels())
        got.push_back(storeNew(UserItemData::_myGemList, number, static_cast<std::int32_t>(eRating::Normal), false));
}

// Tier and rating are drawn separately for each piece. Box 22 leaves one piece to CashItemCheck:
// with an ItemCnt of 3 it draws two here and gets a Rare of tier 4 as the third. Box 21 draws all
// three and gets a Rare of tier 3 as a fourth.
void UIGetItemPopup::ItemCheck(const ItemBoxDt& box, std::vector<Item>& got) {
    std::int32_t pieces = box.ItemCnt - (box.Index == itemrules::kBoxExtraRare4 ? 1 : 0);
    for (std::int32_t i = 0; i < pieces; ++i) {
        std::int32_t tier = pickWeighted(box.GetTierList, box.TierRange);
        std::int32_t rating = pickWeighted(box.ItemRank, box.RankRange);
        addPiece(got, tier, rating, false);
    }
}

void UIGetItemPopup::CashItemCheck(const ItemBoxDt& box, std::vector<Item>& got) {
    if (box.Index != itemrules::kBoxExtraRare3 && box.Index != itemrules::kBoxExtraRare4) return;
    addPiece(got, box.Index == itemrules::kBoxExtraRare3 ? kExtraRareTierOf21 : kExtraRareTierOf22,
             static_cast<std::int32_t>(eRating::Rare), true);
}

// The tiers come from GemRateRange and the weights from GemRange. With a GemCnt of 5, box 25 gives
// four weighted jewels and one of tier 10 from CashemCheck; box 24 gives five and one of tier 7 on
// top.
void UIGetItemPopup::GemCheck(const ItemBoxDt& box, std::vector<Item>& got) {
    std::int32_t gems = box.GemCnt - (box.Index == itemrules::kBoxExtraGem10 ? 1 : 0);
    for (std::int32_t i = 0; i < gems; ++i) addJewelOfTier(got, pickWeighted(box.GemRateRange, box.GemRange));
}

void UIGetItemPopup::CashemCheck(const ItemBoxDt& box, std::vector<Item>& got) {
    if (box.Index != itemrules::kBoxExtraGem7 && box.Index != itemrules::kBoxExtraGem10) return;
    addJewelOfTier(got, box.Index == itemrules::kBoxExtraGem7 ? kExtraGemTierOf24 : kExtraGemTierOf25);
}

// The position in StartBoxReward chooses the resource, and entries past the third are ignored. The
// records are for display and enter no owned list. Rewards of {100, 0, 5} add 100 gold and 5
// stamina and give two records, numbers 0 and 6.
void UIGetItemPopup::ResCheck(const ItemBoxDt& box, std::vector<Item>& got) {
    static constexpr std::int32_t kNumbers[] = {kResGold, kResWoodJewel, kResEnergy};
    for (std::size_t k = 0; k < box.StartBoxReward.size() && k < std::size(kNumbers); ++k) {
        std::int32_t amount = box.StartBoxReward[k];
        if (amount == 0) continue;
        Item shown;
        shown._iNo = kNumbers[k];
        shown._rating = static_cast<std::int32_t>(eRating::Normal);
        shown._upgradeCnt = amount;
        got.push_back(shown);
        if (k == 0) currency::addGold(amount);
        if (k == 1) currency::addWoodAndJewel(amount, true); // paid past a full storage
        if (k == 2) {
            UserStageData::_staminaCnt += amount;
            UserStageData::SaveData();
        }
    }
}

void UIGetItemPopup::fillResults() {
    for (std::size_t i = 0; i < _slotList.size(); ++i) setShown(_slotList[i], i < _getItemList.size());
    for (std::size_t i = 0; i < _getItemList.size() && i < _getItemCell.size(); ++i) {
        const Item& got = _getItemList[i];
        _getItemCell[i]->SetItem(got);
        wg::Image* bg = i < _bgList.size() ? _bgList[i] : nullptr;
        if (!bg) continue;
        // Resources are tested first and show no background; a piece shows one only above Normal.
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

// Each show takes a new number, and delayed calls compare theirs with it. If Init runs again
// before they fire, the old calls do nothing and cannot open the lid or allow closing early.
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
    // With three results the tap is allowed at kFirstResultAt + 2 x kResultStep + kGrowSeconds. An
    // empty show is handled apart, since shown - 1 would wrap around in an unsigned type.
    float end =
        shown == 0 ? kFirstResultAt : kFirstResultAt + kResultStep * static_cast<float>(shown - 1) + kGrowSeconds;
    wg::Tween::call(end, this, [this, live] {
        if (!live()) return;
        _close = true;
        setShown(_clickText.get(), true);
    });
}

void UIGetItemPopup::OnClickPanel() {
    // Taps during the show are ignored; Init clears _close again for the next box.
    if (!_close) return;
    if (UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get()) lobbyRoot->NewTowerCheck();
    setShown(_clickText.get(), false);
    OnClose();
}
