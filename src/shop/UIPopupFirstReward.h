#pragma once
// The welcome popup of a new player: it shows the first reward's gold, wood and jewels and pays them when it is
// closed, by its button or by the back key. It shows only while the reward is due, so the lobby's template may
// keep it switched on; once paid it hides, points the player at the bowmen's level-up and redraws the lobby's
// prices. While it is open the top bar stands behind the lobby.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

class UIPopupFirstReward final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    // Claims the reward and closes; does nothing once it has been claimed.
    void btnClose();

    wg::Ref<wg::Button> _closeBtn;
    wg::Ref<wg::Text> _goldRewardText, _woodRewardText, _OreRewardText;
    std::string _mySb;

protected:
    void awake() override;
    void onEnable() override;
};
