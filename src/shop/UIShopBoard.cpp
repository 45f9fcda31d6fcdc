/*
 * Builds the shop's tabs from the table and switches between them. awake publishes the board and
 * runs DataLoadShop, which sorts the rows by TapKind and makes their cells from the tab's
 * template. One index runs through templates, contents, scrolls and toggles, so those lists must
 * keep the order of eShopType. ResetTab does the switching for onEnable, the tab actions and the
 * toggles, and _shownTab keeps the toggles' events from starting it again.
 */
#include "shop/UIShopBoard.h"

#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/LobbyShared.h"
#include "shop/UIShopCells.h"

#include "engine/scene/Template.h"

#include <array>
#include <fmt/format.h>
#include <string_view>

namespace {

// The place of a word is its tab number, so the order must follow eShopType: "BOX" stands at place
// 2, as Box = 2.
constexpr std::array<std::string_view, UIShopBoard::kTabCount> kTapKinds = {"GOODS", "BATTLE", "BOX", "PACKAGE"};
constexpr int kBattleTab = static_cast<int>(UIShopBoard::eShopType::Battle);

} // namespace

int UIShopBoard::tabOf(const std::string& tapKind) {
    for (size_t i = 0; i < kTapKinds.size(); ++i)
        if (kTapKinds[i] == tapKind) return static_cast<int>(i);
    return -1;
}

void UIShopBoard::describe(wg::Describe& d) {
    d.field("_cells", _cells, wg::FieldKind::Template);
    d.refs("_scrolls", _scrolls);
    d.refs("_contents", _contents);
    d.refs("_topTgls", _topTgls);
    d.action("OnClickTab", [this](const wg::ActionArg& arg) { OnClickTab(wg::actionInt(arg)); });
    d.action("OnClickShopToggle", [this](const wg::ActionArg& arg) { OnClickShopToggle(wg::actionInt(arg)); });
}

void UIShopBoard::awake() {
    current = this;
    DataLoadShop();
}

void UIShopBoard::onEnable() { ResetTab(static_cast<std::int32_t>(eShopType::Goods)); }

void UIShopBoard::RefreshTextColor() { ResetTab(static_cast<std::int32_t>(eShopType::Goods)); }

// Answers null when the tab has no template name or no content object, and the row then gets no
// cell.
wg::Object* UIShopBoard::makeCell(eShopType tab) {
    const size_t t = static_cast<size_t>(tab);
    if (t >= _cells.size() || t >= _contents.size() || !_contents[t]) return nullptr;
    wg::Object& cell = wg::Templates::instantiate(_cells[t], _contents[t]);
    cell.setLocalScale({1, 1});
    cell.setActive(true);
    return &cell;
}

void UIShopBoard::MakeCell(eShopType shopType, const RowRef<ShopDt>& row) {
    if (wg::Object* cell = makeCell(shopType))
        if (auto* goods = cell->getComponent<UIShopBaseCell>()) goods->DrawCell(row);
}

void UIShopBoard::MakePackageCell(eShopType shopType, const RowRef<ShopDt>& row) {
    if (wg::Object* cell = makeCell(shopType))
        if (auto* package = cell->getComponent<UIShopPackageCell>()) package->DrawCell(row);
}

void UIShopBoard::MakeBoxCell(eShopType shopType, const RowRef<ShopDt>& row) {
    if (wg::Object* cell = makeCell(shopType))
        if (auto* box = cell->getComponent<UIShopBoxCell>()) box->Init(row);
}

void UIShopBoard::DataLoadShop() {
    if (_built) return;
    // Set before the cells are made, so a second call adds no duplicates.
    _built = true;
    const std::vector<ShopDt>& rows = DBLoader::shopDts();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int tab = tabOf(rows[i].TapKind);
        if (tab < 0) continue; // energy and key packs are sold by their own popups
        RowRef<ShopDt> row = DBLoader::GetShopData(rows[i].Index);
        switch (static_cast<eShopType>(tab)) {
        case eShopType::Goods:
        case eShopType::Battle:
            MakeCell(static_cast<eShopType>(tab), row);
            break;
        case eShopType::Package:
            MakePackageCell(eShopType::Package, row);
            break;
        case eShopType::Box:
            MakeBoxCell(eShopType::Box, row);
            break;
        }
    }
}

// Lights just the tab that equals type: with type 2, toggle and scroll 2 go on while 0, 1 and 3 go
// off. A type outside 0 to 3 leaves them all off.
void UIShopBoard::ResetTab(std::int32_t type) {
    _shownTab = type; // first, so that the toggles' own events below do not choose again
    for (size_t i = 0; i < static_cast<size_t>(kTabCount); ++i) {
        const bool chosen = static_cast<std::int32_t>(i) == type;
        if (i < _topTgls.size() && _topTgls[i]) {
            wg::Toggle* toggle = _topTgls[i];
            if (chosen) {
                // Cleared and added again on each choice, so that repeated choices do not stack
                // listeners.
                toggle->onValueChanged.clearListeners();
                toggle->onValueChanged.add(this, [this] { onValueChanged(); });
            }
            // Raised also when the state stays, so that a tab shown again starts at the top of its list.
            toggle->setIsOn(chosen, false);
            toggle->onValueChanged.invoke(chosen);
        }
        if (i < _scrolls.size()) lobby::setShown(_scrolls[i], chosen);
    }
}

// A tab's toggle lit by a tap shows its tab; the toggles that go off with it change nothing.
void UIShopBoard::OnClickShopToggle(std::int32_t idx) {
    const size_t i = static_cast<size_t>(idx);
    if (idx < 0 || i >= _topTgls.size() || !_topTgls[i] || !_topTgls[i]->isOn()) return;
    // Recorded under the tab's own key, such as _shopNewMark_2 for boxes, also when that tab is
    // already shown.
    PlayerPrefEx::setInt(fmt::format("_shopNewMark_{}", idx), 1);
    if (idx != _shownTab) ResetTab(idx);
}

// Only contents in view move back to their origin; activeInHierarchy also rules out those that are
// hidden through a parent.
void UIShopBoard::onValueChanged() {
    for (size_t i = 0; i < _contents.size(); ++i)
        if (wg::Object* content = _contents[i]; content && content->activeInHierarchy())
            content->setLocalPosition(wg::Vec3{0, 0, 0});
}

// Has the goods cells under the battle content test ownership anew; children without that
// component are passed over.
void UIShopBoard::BattleCellCheck() {
    if (static_cast<size_t>(kBattleTab) >= _contents.size() || !_contents[kBattleTab]) return;
    for (const auto& cell : _contents[kBattleTab]->children())
        if (auto* goods = cell->getComponent<UIShopBaseCell>()) goods->CheckPurchased();
}
