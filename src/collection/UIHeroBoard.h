#pragma once
// The hero board of the lobby: the grid of hero cards, which it redraws when shown and whenever the lobby
// recolours the prices of its boards, and the button that opens the talents over the lobby. Beside it, two marks that
// the board's templates carry and that have no behaviour of their own: the hero card tab and the deck view.
#include "foundation/UIBoard.h"

#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"

namespace wg {
class Object;
}

class UIHeroBoard final : public UIBoard {
public:
    void describe(wg::Describe& d) override;
    void RefreshTextColor() override;
    void OpenTalents();
    static constexpr const char* kTalentsPopup = "Talents"; // the lobby's child that holds the talents screen

    wg::Ref<wg::Object> _grid;

protected:
    void onEnable() override;
};

class UIHeroCardTab final : public wg::Component {};
class UIBtnConDeckView final : public wg::Component {};
