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
    // The wait holds a plain pointer, not a share of `page`, which outlives it anyway: the compiler we build with
    // released a shared pointer held by a temporary of the co_await expression twice (the sanitizers saw the page
    // freed before it was read).
    const std::optional<std::string>* arrived = page.get();
    co_await wg::until([arrived] { return arrived->has_value(); });
    done(StoreVersion::find(**page, before, after));
}
