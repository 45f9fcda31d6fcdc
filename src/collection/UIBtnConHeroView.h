#pragma once
// The hero grid of the hero board: its children are the hero cards, in the order the lobby made them. It keeps
// each card's button and deck mark, answers a tap on a card by making that hero the lobby's pick, and shows the
// deck marks of the heroes in the deck.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace wg {
class Button;
class Object;
} // namespace wg
class UIHeroDetailPopup;

class UIBtnConHeroView final : public wg::Component {
public:
    static constexpr const char* kDeckMarkPath = "Frame/RemoveButton/Check";

    // Takes the cards anew: the lobby calls it after adding cards, the town after hiring a hero.
    void initHeroView();
    void updateHeroGrid();
    void refreshDeckCheckUi();
    void btnClick(wg::Object* card);
    void refreshMainFuncButtons(wg::Object* card);
    // Of the markers, shows only the one at the picked card's index.
    void selectCursorActive(const std::vector<wg::Object*>& markers);

    std::int32_t _childCount = 0;
    std::vector<wg::Weak<wg::Button>> _myButtons;
    std::vector<wg::Weak<wg::Object>> _checkedTrm;
    wg::Weak<UIHeroDetailPopup> heroDetailPopup; // the lobby's, taken when the grid is made

protected:
    void awake() override;
    void onEnable() override;

private:
    UIHeroDetailPopup* detailPanel();
};
