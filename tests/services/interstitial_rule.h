#pragma once
// One of the game server's interstitial rules, as a test hands it to the game.
#include "services/ServerRecords.h"

#include <memory>

namespace services_test {

inline std::shared_ptr<const CHECK_AUTH_INTERSTITIAL> interstitialRule(const char* target, const char* count,
                                                                       const char* timing) {
    auto made = std::make_shared<CHECK_AUTH_INTERSTITIAL>();
    made->is_target = target;
    made->ad_info.condition_value = count;
    made->ad_info.timing_value = timing;
    return made;
}

} // namespace services_test
