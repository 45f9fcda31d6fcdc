#include "services/StorePageFetch.h"

#include "engine/platform/Http.h"
#include "services/ServiceEnv.h"
#include "services/StoreVersion.h"

#include <memory>

namespace {
struct Page {
    bool arrived = false;
    std::string body;
};
} // namespace

wg::Routine fetchStoreVersion(std::string url, std::string before, std::string after, std::function<bool()> alive,
                              std::optional<std::string>& found) {
    // Shared with the reply, so that a late reply writes into a page that still exists.
    auto page = std::make_shared<Page>();
    ServiceEnv::http().get(
        url,
        [page](const wg::HttpResponse& reply) {
            page->body = reply.body;
            page->arrived = true;
        },
        std::move(alive));
    co_await wg::until([page] { return page->arrived; });
    found = StoreVersion::find(page->body, before, after);
}
