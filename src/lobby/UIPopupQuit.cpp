/*
 * Tells its buttons apart by object name through one shared handler, so renaming a button in the
 * template without changing the constants leaves it dead.
 */
#include "lobby/UIPopupQuit.h"

#include "foundation/Global.h"
#include "foundation/Util.h"
#include "gamedata/player/UserTownData.h"
#include "lobby/NamedButtons.h"

#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace {
constexpr float kNormalTime = 1;
}

void UIPopupQuit::describe(wg::Describe& d) { d.refs("_myButtons", _myButtons); }

void UIPopupQuit::awake() {
    lobby::bindNamedButtons(_myButtons, this, [this](wg::Object& pressed) { btnClick(pressed); });
}

void UIPopupQuit::onEnable() { object().setAsLastSibling(); }

void UIPopupQuit::btnClick(wg::Object& pressed) {
    if (pressed.name() == kYesName) {
        // The time is noted before the quit is requested, so that it does not depend on code
        // running during shutdown.
        UserTownData::SetOutTime(Util::GetUnixTime());
        wg::App::current().requestQuit();
    } else if (pressed.name() == kNoName) {
        // Only a battle has its status and time scale set back; in other modes the popup just
        // closes and leaves both as they are.
        if (Global::_nowGameMode == eNowGameMode::BattleGround) {
            Global::_gameStat = eGameStatus::Playing;
            wg::Time::setTimeScale(kNormalTime);
        }
        object().setActive(false);
    }
}
