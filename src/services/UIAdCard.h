#pragma once
// The card of a house advertisement: a game tip in a panel over everything, the seconds it still shows, a mark
// on rewarded cards, and a close button. The provider times it and removes it; the card only shows.
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "services/HouseAdProvider.h"

#include <functional>
#include <string>
#include <vector>

class UIAdCard final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void open(const HouseAdProvider::CardInfo& info);
    void close();
    // The tip that showing number `showing` gets: the tips take turns.
    const std::string& tipFor(int showing) const;

protected:
    void update() override;

private:
    wg::Ref<wg::Text> _tip;
    wg::Ref<wg::Text> _seconds;
    wg::Ref<wg::Object> _rewardMark;
    std::vector<std::string> _tipIds;
    std::function<float()> _remaining;
    std::function<void()> _close;
    int _shownSeconds = -1;
};
