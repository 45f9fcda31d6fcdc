/*
 * Draws Team1's entry of GamePlayData::_wpDic as a number and a bar. The points live in that map
 * and not here: start() writes the opening amount once, and update() just reads it each frame.
 */
#include "battle/ui/UIShowMyWP.h"

#include "battle/GamePlayData.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "gamedata/player/UserTownData.h"

#include "engine/core/Numbers.h"

#include <cmath>

void UIShowMyWP::describe(wg::Describe& d) {
    d.ref("_myWPText", _myWPText);
    d.ref("_mySlider", _mySlider);
    d.ref("_temp", _temp);
    d.refs("_gageLine", _gageLine);
}

// With a maximum of 10 and 4 upgrades the match starts with 10 * (4 * 0.05) = 2 points; 20
// upgrades give the full maximum.
float UIShowMyWP::startWp(float maxWp, std::int32_t manaTreeUpgrades) {
    return maxWp * (static_cast<float>(manaTreeUpgrades) * kStartWpPerTree);
}

// One mark between each two points; marks beyond the maximum keep what the template gave them.
void UIShowMyWP::awake() {
    if (wg::Object* icon = _temp.get()) Global::_wpIconPos = icon->position();
    const float maxWp = Environments::_maxWP;
    for (std::size_t i = 0; i < _gageLine.size(); ++i) {
        // A maximum of 10 needs nine marks: i runs from 0 to 8, placing them at x = 40, 80 and so
        // on up to 360.
        if (static_cast<float>(i) >= maxWp - 1) break;
        wg::Object* mark = _gageLine[i];
        if (!mark) continue;
        mark->setActive(true);
        wg::Vec3 at = mark->localPosition();
        mark->setLocalPosition(wg::Vec3{kGaugeWidth / maxWp * static_cast<float>(i + 1), at.y, at.z});
    }
}

void UIShowMyWP::start() {
    GamePlayData::_wpDic[eTeam::Team1] = startWp(Environments::_maxWP, UserTownData::GetManaHaveUpgradeCnt());
}

void UIShowMyWP::update() {
    if (!GameSceneClass::_gMGGame) return;
    const float wp = GamePlayData::_wpDic[eTeam::Team1];
    // The number shows whole points, so 3.9 reads as 3, while the bar below uses the fraction too.
    _curWPInt = static_cast<std::int32_t>(std::floor(wp));
    if (_curWPInt != _prevWPInt) {
        if (wg::Text* text = _myWPText.get()) text->setText(wg::formatText("{0}", {std::int64_t{_curWPInt}}));
        _prevWPInt = _curWPInt;
    }
    if (wg::Slider* slider = _mySlider.get())
        slider->setValue(Environments::_maxWP > 0 ? wp / Environments::_maxWP : 0, false);
}
