#pragma once
// The board of the base tab: the gate's level, HP and prices with its two buttons (their texts and commands are the
// lobby's), the troop rows, and the stone locks over the enhancement controls until the player's first return.
#include "foundation/UIBoard.h"

#include "engine/scene/Describe.h"

namespace wg {
class Object;
class Text;
} // namespace wg

class UICastleBoard final : public UIBoard {
public:
    static constexpr const char* kLockTextId = "UI_Stone_Lock_0";

    void describe(wg::Describe& d) override;
    void RefreshTextColor() override;
    void CellLockCheck();

    wg::RefList<wg::Object> _lockList;
    wg::RefList<wg::Text> _txtLockList;

protected:
    void onEnable() override;
};
