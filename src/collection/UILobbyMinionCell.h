#pragma once
// One troop row of the castle board (bowman, footman, bomber or catapult): the troop's level, attack, level price
// and enhancement with its price. It sells one level for gold and one enhancement level for enhance stones, saves
// the troop at once and applies the change to the troops standing on the field. A troop that the town's barrack
// has not trained yet shows the row locked, with the way to unlock it; the lock leads to the barrack once the town
// is open. The lobby keeps the four rows in `UIRootLobby::_minionCellList` and checks their locks while the castle
// board is shown.
#include "foundation/Prefabs.h"

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

class UILobbyMinionCell final : public wg::Component {
public:
    static constexpr float kLockCheckDelay = 0.1f; // after the row is shown
    static constexpr float kLockTapsAfter = 1;     // lock taps are ignored this long after the first showing
    static constexpr float kLockTapGuard = 0.3f;   // one lock tap in this long
    static constexpr const char* kBarrackBldg = "bldg_barrack";

    void describe(wg::Describe& d) override;

    void OnClickUpgrade();
    void OnClickEnhanceUpgrade();
    void OnClickLockBtn();
    // Unlocks and draws the row once its troop is available; an unlocked row stays so.
    void CheckLock();
    void DrawCell();
    void SetEnhanceText();
    ePrefabs GetMinionType() const { return _minionType; }
    bool locked() const;

    // Level-up bubble callbacks, for an opener that hands this row to the bubble.
    void OnCallbackLv10();
    void OnCallbackLv100();
    void OnCallBackEnd() {}

    ePrefabs _minionType = ePrefabs::MinionHumanBow;
    wg::Ref<wg::Text> _txtLv, _txtAttack, _txtPrice, _txtEnhance, _txtEnhanceLv;
    wg::Ref<wg::Object> _lockObj;
    wg::Ref<wg::Button> _btnEnhance;
    wg::Ref<wg::Button> _btnUpgrade;  // the gold price button
    wg::Weak<wg::Image> _imgGreenBtn; // its face
    bool _lockBtn = false;
    bool _btnEnable = false;

protected:
    void awake() override;
    void onEnable() override;

private:
    void afterLevels(bool closeBubble);
    void applyToField(bool skins);
};
