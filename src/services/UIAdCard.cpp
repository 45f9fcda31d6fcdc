/*
 * Shows what the provider hands to open: update asks the provider's function for the time left and
 * writes it to the label, and close passes the press on to the provider's callback without hiding
 * anything itself.
 */
#include "services/UIAdCard.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

void UIAdCard::describe(wg::Describe& d) {
    d.ref("tip", _tip);
    d.ref("seconds", _seconds);
    d.ref("rewardMark", _rewardMark);
    d.field("tipIds", _tipIds, wg::FieldKind::TextId);
    d.action("close", [this] { close(); });
}

const std::string& UIAdCard::tipFor(int showing) const {
    static const std::string none;
    if (_tipIds.empty()) return none;
    // With three tips, showing 4 gets the tip at index 1.
    return _tipIds[static_cast<size_t>(showing) % _tipIds.size()];
}

void UIAdCard::open(const HouseAdProvider::CardInfo& info) {
    _remaining = info.remaining;
    _close = info.close;
    if (_tip) _tip->setTextId(tipFor(info.showing));
    if (_rewardMark) _rewardMark->setActive(info.format == AdFormat::Rewarded);
}

void UIAdCard::close() {
    if (_close) _close();
}

void UIAdCard::update() {
    if (!_remaining || !_seconds) return;
    // Rounded up: 2.1 seconds read as 3, and 0 appears only when the time is over.
    int left = static_cast<int>(std::ceil(std::max(0.0f, _remaining())));
    if (left == _shownSeconds) return;
    _shownSeconds = left;
    _seconds->setText(std::to_string(left));
}
