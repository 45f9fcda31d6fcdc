#pragma once
// Fetching a store page and reading the store's version from it, for the screens that check for a newer version.
#include "engine/scene/Routine.h"

#include <functional>
#include <optional>
#include <string>

// Waits for the page at `url` and leaves in `found` the version that stands between `before` and `after` in it;
// a page that did not come, or holds no version, leaves nothing. The page is taken only while `alive` holds.
wg::Routine fetchStoreVersion(std::string url, std::string before, std::string after, std::function<bool()> alive,
                              std::optional<std::string>& found);
