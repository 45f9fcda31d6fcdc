#pragma once
// The tower grid of the tower board: its children are the tower cards. It keeps each card's button, answers a
// tap on a card by opening that tower's detail popup, redraws the cards of owned towers, and sorts the cards by
// deck place, star grade or level, highest first, keeping the order of equals.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace wg {
class Button;
class Object;
} // namespace wg

class UITowerDetailPopup;

class UIBtnConTowerView final : public wg::Component {
public:
    static constexpr std::int32_t kSortModes = 3;
    static constexpr const char* kSortCaptionPrefix = "UI_Tower_Tab_Sorting";

    void describe(wg::Describe& d) override;

    void initTowerView();
    // Sorts by `mode` (0 deck place, 1 star grade, 2 level) and names the order on the sort button.
    void sortTowerListByEquip(std::int32_t mode);
    void sortTowerListByEquip() { sortTowerListByEquip(_sortMode); }
    void updateTowerGrid();
    void refreshDeckCheckUi();
    void btnClick(wg::Object* card);
    void refreshMainFuncButtons(wg::Object* card);
    void selectCursorActive(const std::vector<wg::Object*>& markers);
    void towerSortByType();

    std::int32_t _childCount = 0;
    std::vector<wg::Weak<wg::Button>> _myButtons;
    std::vector<std::pair<wg::Weak<wg::Object>, std::int32_t>> _towerDic; // card to sort key, in entry order
    std::int32_t _sortMode = 0;
    wg::Ref<wg::Text> _textBlankMsg, _sortBtnText;
    wg::Weak<UITowerDetailPopup> towerDetailPopup;

protected:
    void awake() override;
    void onEnable() override;
};

// The board of the towers tab: the grid, whose cards it redraws when shown and whenever the lobby recolours the
// prices of its boards.
#include "foundation/UIBoard.h"

class UITowerBoard final : public UIBoard {
public:
    void describe(wg::Describe& d) override;
    void RefreshTextColor() override;
    wg::Ref<wg::Object> _grid;

protected:
    void onEnable() override;
};

// The wood and jewels that building a tower takes, each red while the player has less.
class UIShowTowerCost final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void refreshTowerCost();
    wg::Ref<wg::Text> _towerCostWoodText, _towerCostOreText;

protected:
    void onEnable() override;
};
