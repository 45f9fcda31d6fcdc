/*
 * Draws the owned boxes as rows of cells and lets each be opened for keys or discarded. A cell
 * knows its box only by its index in the saved box list, so after the list changes the board
 * throws away its rows and builds them anew. Opening runs from the cell: it checks keys and room,
 * pays, takes the box out of the list, hands its number to the result popup or straight to the
 * item rules, then saves and rebuilds. A change of keys alone only refreshes the count and the
 * button faces.
 */
#include "collection/items/UIItemBoxBoard.h"

#include "collection/items/ItemRules.h"
#include "collection/items/UIGetItemPopup.h"
#include "collection/items/UIItemBoard.h"
#include "collection/items/UIItemRemovePopup.h"
#include "collection/items/UIStorageSlotAdd.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/MGScene.h"
#include "foundation/PrefabInstance.h"
#include "foundation/UIRoot.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/LobbyShared.h"
#include "shop/UIKeyPopup.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"

#include <algorithm>
#include <charconv>

using lobby::setShown;

namespace {

constexpr std::int32_t kFirstTestBox = 11, kLastTestBox = 20;
constexpr std::int32_t kQuickDiscardBox = 8;
constexpr float kKeyDrop = 30, kKeySeconds = 0.5f, kKeyFadeAt = 0.2f, kKeyFadeSeconds = 0.3f, kKeyFadeAlpha = 0.1f;

void alert(const std::string& text) {
    if (UIRoot* root = GameSceneClass::_gUiRoot.get()) root->ShowSimpleAlert(text);
}

UIItemBoxBoard* board() { return GameSceneClass::_gUIItemBoxBoard.get(); }

// The caption belongs to the item board, which may not exist, so the box list can change without
// it.
void refreshCaption() {
    if (UIItemBoard* items = GameSceneClass::_gUIItemBoard.get()) items->SetBoxTabCaption();
}

} // namespace

void UIItemBoxBoard::describe(wg::Describe& d) {
    d.field("_cell", _cell);
    d.ref("_scrollContent", _scrollContent);
    d.refs("_keyLisy", _keyLisy);
    d.ref("_txtKeyTime", _txtKeyTime);
    d.ref("_txtKeyCnt", _txtKeyCnt);
    d.ref("_input", _input);
    d.ref("_btnSort", _btnSort);
    d.ref("_btnAddKey", _btnAddKey);
    d.ref("_btnTestKey", _btnTestKey);
    d.ref("_btnStorage", _btnStorage);
    d.action("OnClickStorageAdd", [this] { OnClickStorageAdd(); });
    d.action("OnClickAddKey", [this] { OnClickAddKey(); });
    d.action("OnClickBoxSort", [this] { OnClickBoxSort(); });
}

void UIItemBoxBoard::awake() {
    GameSceneClass::_gUIItemBoxBoard = this;
    lobby::setText(_txtKeyTime.get(), "MAX");
    MakeItemBox();
    // Despite its name _btnSort adds a test box; sorting is reached through the OnClickBoxSort
    // action.
    lobby::rebind(_btnSort.get(), this, [this] { OnClickTestBox(); });
    // This opens the key popup, while the test key button below runs OnClickAddKey. The two names
    // are easily swapped.
    lobby::rebind(_btnAddKey.get(), this, [this] { OnClickKeyAdd(); });
    lobby::rebind(_btnTestKey.get(), this, [this] { OnClickAddKey(); });
    lobby::rebind(_btnStorage.get(), this, [this] { OnClickStorageAdd(); });
}

void UIItemBoxBoard::onEnable() {
    bool test = DBLoader::isTestBuild();
    // Outside test builds the test key button, the number field and the button that reads it are
    // hidden.
    if (!test) {
        if (wg::Button* b = _btnTestKey.get()) b->object().setActive(false);
        if (wg::InputField* f = _input.get()) f->object().setActive(false);
        if (wg::Button* b = _btnSort.get()) b->object().setActive(false);
    }
    UpdateCell();
}

// Rebuilds everything, since a removed box shifts the index of each one after it. When a cell's
// own handler calls this, that cell is among the objects destroyed, so the handler must not touch
// its members afterwards.
void UIItemBoxBoard::ResetBox() {
    refreshCaption();
    for (const auto& row : _rowCell)
        if (wg::Object* o = row.get()) {
            // Taken out of the content first, so that the new rows never share it with old ones,
            // whenever the destruction takes effect.
            o->setParent(nullptr);
            o->destroy();
        }
    _rowCell.clear();
    _boxList.clear();
    MakeItemBox();
}

// Makes as many rows as the boxes need and none for an empty list. If a row held 4 cells, 6 boxes
// would give rows starting at 0 and 4, the second with two cells left over.
void UIItemBoxBoard::MakeItemBox() {
    wg::Object* content = _scrollContent.get();
    if (!content || !wg::Templates::has(_cell)) return;
    auto count = static_cast<std::int32_t>(UserItemData::_myItemBoxList.size());
    for (std::int32_t r = 0; r * kRowSize < count; ++r) {
        wg::Object& row = wg::Templates::instantiate(_cell, content);
        row.setLocalScale({1, 1});
        row.setName("BoxRow" + std::to_string(r));
        _rowCell.emplace_back(&row);
        std::vector<UIItemBoxCell*> cells;
        row.getComponentsInChildren(cells, true);
        for (std::int32_t c = 0; c < static_cast<std::int32_t>(cells.size()); ++c) {
            std::int32_t index = r * kRowSize + c;
            cells[std::size_t(c)]->object().setName("Box" + std::to_string(index));
            // Leftover cells get -1 and hide themselves, but keep their place in the row.
            cells[std::size_t(c)]->Init(index < count ? index : -1);
            // Holds only cells with a box, in list order, so firstBox is the box at index 0.
            if (index < count) _boxList.push_back(cells[std::size_t(c)]);
        }
    }
}

UIItemBoxCell* UIItemBoxBoard::firstBox() const { return _boxList.empty() ? nullptr : _boxList.front(); }

// Has to follow each change of the key count, because the button faces depend on it as well as the
// text, for example (3/10).
void UIItemBoxBoard::UpdateCell() {
    for (UIItemBoxCell* cell : _boxList) cell->UpdateTextColor();
    lobby::setText(_txtKeyCnt.get(), wg::formatText("({0}/{1})", {std::int64_t{UserItemData::_keyCnt},
                                                                  std::int64_t{UserItemData::GetKeyMaxCnt()}}));
}

void UIItemBoxBoard::AddKey(std::int32_t cnt) {
    UserStageData::AddKey(cnt);
    UpdateCell();
}

void UIItemBoxBoard::OnClickKeyAdd() {
    if (UIKeyPopup* popup = GameSceneClass::_gUIKeyPopup.get()) popup->Init();
}

void UIItemBoxBoard::OnClickStorageAdd() {
    UIBoxStoragePopup* popup = GameSceneClass::_gUIBoxStoragePopup.get();
    // The popup is made from its prefab on first use if none exists; after that the same one is
    // shown again and brought to the front.
    if (!popup && hasPrefab(ePrefabs::UIBoxStoragePopup))
        if (wg::Object* made = instantiateOnRootCanvas(ePrefabs::UIBoxStoragePopup))
            popup = made->getComponent<UIBoxStoragePopup>();
    if (popup) {
        popup->object().setActive(true);
        popup->object().setAsLastSibling();
    }
}

void UIItemBoxBoard::OnClickTestBox() {
    wg::InputField* input = _input.get();
    if (!input || input->text().empty()) return;
    std::int32_t n = 0;
    const std::string& text = input->text();
    // On text that is no number, or one too large, from_chars leaves n at 0 and the range check
    // below ends the call. Digits followed by other text still count: 12x gives 12.
    std::from_chars(text.data(), text.data() + text.size(), n);
    if (n < kFirstTestBox || n > kLastTestBox) return;
    if (RowRef<ItemDt> row = DBLoader::GetItemData(n)) alert(row->NameKor);
    Item box;
    box._iNo = n;
    box._newIcon = true;
    // Taken before the box is added, so it equals the index the box will get.
    box._idx = static_cast<std::int32_t>(UserItemData::_myItemBoxList.size());
    UserItemData::_myItemBoxList.push_back(box);
    UserItemData::SaveData();
    ResetBox();
}

void UIItemBoxBoard::OnClickBoxSort() {
    auto& boxes = UserItemData::_myItemBoxList;
    // Stable, so boxes of the same number keep their order among themselves. With _sort set the
    // highest number comes first.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [this](const Item& a, const Item& b) { return _sort ? a._iNo > b._iNo : a._iNo < b._iNo; });
    UserItemData::SaveData();
    ResetBox();
}

// Lets a copy of the key label drop and fade to show the keys spent. It needs the first entry of
// _keyLisy as its starting place and does nothing without it.
void UIItemBoxBoard::ActMinusKey(std::int32_t minusKey) {
    if (_keyLisy.size() == 0 || !_keyLisy[0]) return;
    wg::Object* source = _keyLisy[0];
    if (!source->parent()) return;
    wg::Object& copy = wg::Templates::instantiate("ui/items/KeyMinus", &object());
    copy.setLocalPosition(source->localPosition());
    // A cost of -1 leaves the text that the template came with; a cost of 5 shows -5.
    if (wg::Text* text = copy.getComponentInChildren<wg::Text>(true); text && minusKey != -1)
        text->setText("-" + wg::formatNumber(std::int64_t{minusKey}));
    wg::Vec3 at = copy.localPosition();
    // From y = 100 the label falls to 70 in half a second and is then destroyed. The weak handle
    // covers a copy that has gone before the tween ends.
    wg::Tween::moveLocalY(copy, at.y - kKeyDrop, kKeySeconds).onComplete(&copy, [o = wg::Weak<wg::Object>(&copy)] {
        if (wg::Object* gone = o.get()) gone->destroy();
    });
    // Starts at 0.2 s and lasts 0.3 s, so the fade ends together with the fall at 0.5 s.
    wg::Tween::fade(copy, kKeyFadeAlpha, kKeyFadeSeconds).delay(kKeyFadeAt);
}

// ---- a box cell ----

void UIItemBoxCell::describe(wg::Describe& d) {
    d.ref("_txtTitle", _txtTitle);
    d.ref("_txtBtn", _txtBtn);
    d.ref("_btnOpen", _btnOpen);
    d.ref("_btnRemove", _btnRemove);
    d.ref("_imgBox", _imgBox);
    d.ref("_imgOpenBtn", _imgOpenBtn);
    d.ref("_effect", _effect);
    d.ref("_newIcon", _newIcon);
}

void UIItemBoxCell::awake() {
    lobby::rebind(_btnOpen.get(), this, [this] { OnClickBtn(); });
    lobby::rebind(_btnRemove.get(), this, [this] { OnClickRemove(); });
    if (wg::Text* price = _txtTitle.get()) price->setColor(wg::Color::white());
    lobby::setText(_txtBtn.get(), Global::getText("UI_Item_16"));
}

// Gives -1 for a cell without a box and for an index past the end of the list. The other methods
// test this before they index the list.
std::int32_t UIItemBoxCell::boxNo() const {
    auto& boxes = UserItemData::_myItemBoxList;
    return _boxIndex >= 0 && _boxIndex < static_cast<std::int32_t>(boxes.size()) ? boxes[std::size_t(_boxIndex)]._iNo
                                                                                 : -1;
}

void UIItemBoxCell::Init(std::int32_t boxIndex) {
    _boxIndex = boxIndex;
    setShown(_newIcon.get(), false);
    std::int32_t number = boxNo();
    if (number < 0) {
        object().setActive(false);
        return;
    }
    Item& box = UserItemData::_myItemBoxList[std::size_t(_boxIndex)];
    if (box._newIcon) {
        setShown(_newIcon.get(), true);
        // The badge shows once: the flag is cleared and saved here, so the next rebuild draws this
        // box without it.
        box._newIcon = false;
        UserItemData::SaveData();
    }
    object().setActive(true);
    if (wg::Image* picture = _imgBox.get(); picture && MGRes::exists()) {
        picture->setSprite(MGRes::Instance().GetItemSprite(number));
        picture->setPreserveAspect(true);
    }
    RowRef<ItemBoxDt> row = DBLoader::GetItemBoxData(number);
    // A box without a table row shows a cost of 0, though OnClickBtn will not open it.
    lobby::setText(_txtTitle.get(), " " + wg::formatNumber(std::int64_t{row ? row->NeedKeyCnt : 0}));
    UpdateTextColor();
}

void UIItemBoxCell::UpdateTextColor() {
    std::int32_t number = boxNo();
    if (number < 0) return;
    setShown(_effect.get(), false);
    RowRef<ItemBoxDt> row = DBLoader::GetItemBoxData(number);
    // Exactly enough is enough: a box that needs 5 keys is green at 5 and gray at 4. A missing row
    // also gives gray.
    bool affordable = row && UserItemData::_keyCnt >= row->NeedKeyCnt;
    if (wg::Image* face = _imgOpenBtn.get(); face && MGRes::exists())
        face->setSprite(affordable ? MGRes::Instance()._greenBtn : MGRes::Instance()._grayBtn);
}

// Every refusal comes before the payment, so a box that is not opened costs no keys and stays in
// the list.
void UIItemBoxCell::OnClickBtn() {
    std::int32_t number = boxNo();
    if (number < 0) return;
    setShown(_newIcon.get(), false);
    UserItemData::_myItemBoxList[std::size_t(_boxIndex)]._newIcon = false;
    RowRef<ItemBoxDt> row = DBLoader::GetItemBoxData(number);
    if (!row) return;
    // A gray button still takes clicks; this is where the player is told that keys are short.
    if (UserItemData::_keyCnt < row->NeedKeyCnt) return alert(Global::getText("UI_Item_34"));
    if (!itemrules::boxFits(number)) return alert(Global::getText("UI_Item_33"));
    UserStageData::UseKey(row->NeedKeyCnt);
    if (UIItemBoxBoard* b = board()) {
        b->UpdateCell();
        b->ActMinusKey(row->NeedKeyCnt);
    }
    lobby::playSound("00_vm_sfx_item_box_use_key");
    auto& boxes = UserItemData::_myItemBoxList;
    // The number was read earlier, since the list entry is gone from here on.
    boxes.erase(boxes.begin() + _boxIndex);
    // With no index the cell counts as empty, so another click before the rebuild does nothing.
    _boxIndex = -1;
    // Without a popup the item rules open the box directly, so the box taken out above still gives
    // its contents.
    if (UIGetItemPopup* popup = GameSceneClass::_gUIGetItemPopup.get())
        popup->Init(number);
    else
        itemrules::openBox(number);
    UserItemData::_newBox = 0;
    // Saved here as well, because NewIconActive runs only when there is an item board.
    UserItemData::SaveData();
    if (UIItemBoard* items = GameSceneClass::_gUIItemBoard.get()) items->NewIconActive();
    // Comes last, because it destroys the row this cell belongs to.
    if (UIItemBoxBoard* b = board()) b->ResetBox();
}

void UIItemBoxCell::OnClickRemove() {
    std::int32_t number = boxNo();
    if (number < 0) return;
    // Box 8 is discarded at once, without asking.
    if (number == kQuickDiscardBox) return RemoveItem();
    // The confirmation may come after the board has been rebuilt. The weak handle then finds no
    // cell, and nothing is removed.
    if (UIItemRemovePopup* confirm = GameSceneClass::_gUIItemRemovePopup.get())
        confirm->Init(UserItemData::_myItemBoxList[std::size_t(_boxIndex)],
                      [self = wg::Weak<UIItemBoxCell>(this)](const Item&) {
                          if (UIItemBoxCell* cell = self.get()) cell->RemoveItem();
                      });
}

// Checks the box again, since the list may have changed while the confirmation was open.
void UIItemBoxCell::RemoveItem() {
    if (boxNo() < 0) return;
    auto& boxes = UserItemData::_myItemBoxList;
    boxes.erase(boxes.begin() + _boxIndex);
    _boxIndex = -1;
    UserItemData::SaveData();
    if (UIItemBoxBoard* b = board()) b->ResetBox();
    // Repeats what ResetBox does for the caption, so that it is right even without a box board. It
    // uses no member of the cell, which the rebuild may already have destroyed.
    refreshCaption();
}
