#pragma once
// How a building looks at its level, in the map view, the list and the popup alike: which skeleton, which skin,
// which animation and at what scale.
#include "gamedata/player/records/Bldg.h"

#include <string>

namespace wg {
class RectTransform;
class Text;
} // namespace wg

namespace town {

struct BuildingLook {
    std::string skeleton; // content/skeletons/<name>
    std::string skin;
    std::string animation;
    float scale = 1;
};

// The skeleton of a building row, or the storage's when the content has none of that name.
std::string skeletonOf(const std::string& indexName);
// The skin "Lv_{n}" of a level, n at least 1.
std::string levelSkin(std::int32_t level);
// The look of a standing building at its level; `maxLevel` is its row's maximum.
BuildingLook standingLook(const std::string& indexName, std::int32_t level, std::int32_t maxLevel);
// The construction site.
BuildingLook constructionLook();
// A construction under way as the list and the popup show it, at the clock's time now: a bar of `fullWidth` that
// fills as the work goes, and the time left, never below nothing.
void showConstruction(const Bldg& building, wg::RectTransform* bar, wg::Text* timeLeft, float fullWidth);

} // namespace town
