#pragma once
// Fetching a store page and reading the store's version from it, as a routine that a version check starts on
// itself: the reply is dropped once its owner is gone.
#include "engine/scene/Routine.h"

#include <functional>
#include <optional>
#include <string>

namespace wg {
class Component;
}

// Fetches `url` and hands `done` the version that stands between `before` and `after` on the page, or nothing
// when the page holds none.
wg::Routine storeVersionLookup(wg::Component& owner, std::string url, std::string before, std::string after,
                               std::function<void(std::optional<std::string>)> done);
