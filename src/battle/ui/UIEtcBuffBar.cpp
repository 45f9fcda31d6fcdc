/*
 * Shows the running boosts and counts them down while the bar is enabled. `onEnable` resets the
 * three parts and starts the `UpdateTxt` loop, whose `tick` lowers the counts in `UserData` and
 * rewrites the labels from them.
 */
#include "battle/ui/UIEtcBuffBar.h"

#include "foundation/Util.h"
#include "gamedata/player/UserData.h"

namespace {

constexpr std::int32_t kUnlimitedOn = 1;

void setShown(wg::Object* object, bool shown) {
    if (object) object->setActive(shown);
}

void setClock(wg::Text* text, std::int32_t seconds) {
    if (text) text->setText(Util::GetReplaceTime3(seconds));
}

} // namespace

void UIEtcBuffBar::describe(wg::Describe& d) {
    d.ref("_automanaObj", _automanaObj);
    d.ref("_speed25Obj", _speed25Obj);
    d.ref("_speed3Obj", _speed3Obj);
    d.ref("_automanaCountText", _automanaCountText);
    d.ref("_speed25CountText", _speed25CountText);
    d.ref("_speed3CountText", _speed3CountText);
}

void UIEtcBuffBar::onEnable() {
    // Hidden first, because `refreshBuffInfo` only shows parts and never hides one.
    setShown(_automanaObj.get(), false);
    setShown(_speed25Obj.get(), false);
    setShown(_speed3Obj.get(), false);
    refreshBuffInfo();
    startRoutine(UpdateTxt(), "UpdateTxt");
}

// A loop left running would count beside the one the next enabling starts, and the boosts would
// run out twice as fast.
void UIEtcBuffBar::onDisable() { stopAllRoutines(); }

void UIEtcBuffBar::refreshBuffInfo() {
    bool manaUnlimited = UserData::_autoManaInfinite == kUnlimitedOn;
    bool speedUnlimited = UserData::_speedInfinite == kUnlimitedOn;
    if (UserData::_autoManaCnt > 0 || manaUnlimited) {
        setShown(_automanaObj.get(), true);
        if (manaUnlimited && _automanaCountText) _automanaCountText->setText(kUnlimited);
        if (!manaUnlimited) setClock(_automanaCountText.get(), UserData::_autoManaCnt);
    }
    // This boost has no unlimited form of its own, but unlimited speed stops its countdown in
    // `tick`.
    if (UserData::_speed2Cnt > 0) {
        setShown(_speed25Obj.get(), true);
        setClock(_speed25CountText.get(), UserData::_speed2Cnt);
    }
    if (UserData::_speed3Cnt > 0 || speedUnlimited) {
        setShown(_speed3Obj.get(), true);
        if (speedUnlimited && _speed3CountText) _speed3CountText->setText(kUnlimited);
        if (!speedUnlimited) setClock(_speed3CountText.get(), UserData::_speed3Cnt);
    }
}

// The wait is in game time: a boost runs out faster at a higher play speed, and not at all while paused.
wg::Routine UIEtcBuffBar::UpdateTxt() {
    for (;;) {
        tick();
        co_await wg::seconds(kTickSeconds);
    }
}

void UIEtcBuffBar::tick() {
    bool speedLimited = UserData::_speedInfinite == 0;
    // With 5 seconds of speed 3 and 10 of speed 2.5, the first five steps use up speed 3 and the
    // 10 stay whole until the sixth.
    if (UserData::_speed3Cnt > 0 && speedLimited) {
        UserData::UpdateSpeed3(-1);
        setClock(_speed3CountText.get(), UserData::_speed3Cnt);
    } else if (UserData::_speed2Cnt > 0 && speedLimited) {
        UserData::UpdateSpeed2(-1);
        setClock(_speed25CountText.get(), UserData::_speed2Cnt);
    }
    if (UserData::_autoManaCnt > 0 && UserData::_autoManaInfinite == 0) {
        UserData::UpdateMana(-1);
        setClock(_automanaCountText.get(), UserData::_autoManaCnt);
    }
}
