#pragma once
// Install attribution: kept for the day the game reports installs and purchases to an attribution service. It
// sends nothing; `AppsFlyerAppEventId` holds the names such reports would use.
#include "foundation/PersistentManager.h"

#include <map>
#include <string>

// `instance()` gives the kept one, made on a hidden object of its own when there is none.
class AppsFlyerManager final : public PersistentManager<AppsFlyerManager> {
public:
    static inline bool logEnabled = true;

    void generate();
    // Sends nothing.
    static void trackEventLog(const std::string& eventName, const std::map<std::string, std::string>& params);
};

// Names of attribution events and their parameters; nothing reads them yet.
struct AppsFlyerAppEventId {
    static constexpr const char* LEVEL_REACHED = "level_reached";
    static constexpr const char* PAYMENT_INFO_ADDED = "payment_info_added";
    static constexpr const char* CART_ADDED = "cart_added";
    static constexpr const char* WISH_LIST_ADDED = "wish_list_added";
    static constexpr const char* REGISTRATION_DONE = "registration_done";
    static constexpr const char* TUTORIAL_DONE = "tutorial_done";
    static constexpr const char* CHECKOUT_STARTED = "checkout_started";
    static constexpr const char* PURCHASE = "purchase";
    static constexpr const char* RATING = "rating";
    static constexpr const char* SEARCH = "search";
    static constexpr const char* CREDITS_SPENT = "credits_spent";
    static constexpr const char* ACHIEVEMENT = "achievement";
    static constexpr const char* CONTENT_SEEN = "content_seen";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* SHARE = "share";
    static constexpr const char* PARAM_REVENUE = "param_revenue";
    static constexpr const char* PARAM_CURRENCY = "param_currency";
    static constexpr const char* PARAM_LEVEL = "param_level";
    static constexpr const char* PARAM_CONTENT = "param_content";
};
