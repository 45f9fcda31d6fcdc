#include "battle/ui/UIEtcPlaySpeedChange.h"

#include "foundation/PlaySpeedChanger.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"

#include "engine/core/Time.h"

#include <array>
#include <utility>

namespace {

constexpr const char* kIndexKey = "_currentSpeedRateIdx";
constexpr std::int32_t kManyRates = 4, kSomeRates = 3, kFewRates = 2;

// The label of each rate that has one; any other rate keeps the label it had.
constexpr std::array<std::pair<float, const char*>, 4> kRateLabels = {
    {{1.0f, "X0.5"}, {1.5f, "X1"}, {2.0f, "X2"}, {2.5f, "X3"}}};

float itemGameSpeed() { return UserItemData::_itemBaseData._itemGameSpeed; }

void showSpeedPart(wg::Object* object, bool shown) {
    if (object) object->setActive(shown);
}

} // namespace

void UIEtcPlaySpeedChange::describe(wg::Describe& d) {
    d.field("rates", rates);
    d.ref("textUi", textUi);
    d.ref("imgSpeed1x", imgSpeed1x);
    d.ref("imgSpeed2x", imgSpeed2x);
    d.action("ChangeSpeedToNext", [this] { ChangeSpeedToNext(); });
}

// A speed-3 choice whose boost and item are gone falls back; other saved choices stay until the next press.
void UIEtcPlaySpeedChange::onEnable() {
    if (UserData::_currentSpeedRateIdx == kSpeed3Index && itemGameSpeed() < kItemSpeed3 &&
        UserData::_speedInfinite == 0 && UserData::_speed3Cnt <= 0) {
        UserData::_currentSpeedRateIdx = kFallbackIndex;
        PlayerPrefEx::setInt(kIndexKey, UserData::_currentSpeedRateIdx);
    }
    applyIndex();
}

void UIEtcPlaySpeedChange::start() { currentRate = wg::Time::timeScale(); }

std::int32_t UIEtcPlaySpeedChange::selectableRates() const {
    std::int32_t n = UserData::_FirstReturn >= 0 ? kSomeRates : kFewRates;
    if (UserData::_speed2Cnt > 0 || itemGameSpeed() == kItemSpeed25) n = kManyRates;
    if (UserData::_speed3Cnt > 0 || itemGameSpeed() == kItemSpeed3 || UserData::_speedInfinite == 1)
        n = static_cast<std::int32_t>(rates.size());
    return n;
}

void UIEtcPlaySpeedChange::ChangeSpeedToNext() {
    std::int32_t next = UserData::_currentSpeedRateIdx + 1;
    if (next < 0 || next >= selectableRates()) next = 0;
    UserData::_currentSpeedRateIdx = next;
    PlayerPrefEx::setInt(kIndexKey, next);
    applyIndex();
}

// A saved index outside the list (an old save, a shorter list) reads as the first rate instead of past the end.
void UIEtcPlaySpeedChange::applyIndex() {
    if (rates.empty()) return;
    std::int32_t index = UserData::_currentSpeedRateIdx;
    if (index < 0 || index >= static_cast<std::int32_t>(rates.size())) index = 0;
    currentRate = rates[static_cast<std::size_t>(index)];
    PlaySpeedChanger::Set(currentRate);
    RefreshText();
}

void UIEtcPlaySpeedChange::RefreshText() {
    for (const auto& [rate, label] : kRateLabels)
        if (currentRate == rate && textUi) textUi->setText(label);
    showSpeedPart(imgSpeed1x.get(), currentRate <= 1);
    showSpeedPart(imgSpeed2x.get(), currentRate > 1);
}
