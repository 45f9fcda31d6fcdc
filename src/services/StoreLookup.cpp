#include "services/StoreLookup.h"

#include "services/ServiceEnv.h"
#include "services/StoreVersion.h"

#include "engine/core/Handle.h"
#include "engine/platform/Http.h"
#include "engine/scene/Component.h"

#include <memory>

wg::Routine storeVersionLookup(wg::Component& owner, std::string url, std::string before, std::string after,
                               std::function<void(std::optional<std::string>)> done) {
    auto page = std::make_shared<std::optional<std::string>>();
    wg::Weak<wg::Component> alive(&owner);
    ServiceEnv::http().get(
        url, [page](const wg::HttpResponse& reply) { *page = reply.body; }, [alive] { return !alive.expired(); });
    co_await wg::until([page] { return page->has_value(); });
    done(StoreVersion::find(**page, before, after));
}
