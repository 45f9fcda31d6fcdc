#pragma once
// The shop tab of the lobby: four tabs of goods (goods, battle goods, boxes, packages), one cell per row of the
// shop table, built once with the board. Each time the board is shown it opens on the goods tab; the top bar's
// "+" buttons pick a tab.
#include "foundation/UIBoard.h"

#include "engine/core/Handle.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"
#include "engine/ui/Toggle.h"
#include "gamedata/tables/EconomyRecords.h"
#include "gamedata/tables/TableRow.h"

#include <cstdint>
#include <string>
#include <vector>

class UIShopBoard final : public UIBoard {
public:
    enum class eShopType : std::int32_t { Goods = 0, Battle = 1, Box = 2, Package = 3 };
    static constexpr int kTabCount = 4;
    // The tab of a row by its `TapKind`; -1 for a row that the board does not sell.
    static int tabOf(const std::string& tapKind);

    void describe(wg::Describe& d) override;
    void RefreshTextColor() override;

    void DataLoadShop();
    // One cell of a row in a tab: a goods cell, a package cell or a box cell.
    void MakeCell(eShopType shopType, const RowRef<ShopDt>& row);
    void MakePackageCell(eShopType shopType, const RowRef<ShopDt>& row);
    void MakeBoxCell(eShopType shopType, const RowRef<ShopDt>& row);
    void ResetTab(std::int32_t type);
    void OnClickTab(std::int32_t idx) { ResetTab(idx); }
    void OnClickShopToggle(std::int32_t idx);
    void onValueChanged();
    // The owned marks of the battle goods, after a permanent good was granted.
    void BattleCellCheck();
    // Packages stay on sale after they were bought, so their cells keep their look.
    void PackageCheck() {}

    // The board of the lobby standing now, if any: the grants redraw it.
    static inline wg::Weak<UIShopBoard> current;

    std::vector<std::string> _cells; // the cell template of each tab
    wg::RefList<wg::Object> _scrolls;
    wg::RefList<wg::Object> _contents; // where each tab's cells go
    wg::RefList<wg::Toggle> _topTgls;

protected:
    void awake() override;
    void onEnable() override;

private:
    wg::Object* makeCell(eShopType tab);
    bool _built = false;
    std::int32_t _shownTab = -1;
};
