/*
 * Turns a building's name and level into the names of a skeleton, skin and animation plus a scale,
 * and draws construction progress. standingLook starts from a plain Idle look at scale 1 and lets
 * the matching row of a rule table change scale and animation. The result holds names alone:
 * whether the skeleton has the animation is checked by the map view and the list cell before they
 * play it.
 */
#include "town/TownLooks.h"
#include "gamedata/tables/DBLoader.h"

#include "foundation/Global.h"
#include "foundation/Util.h"
#include "lobby/LobbyShared.h"
#include "town/TownRules.h"

#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace town {

namespace {

constexpr const char* kFolder = "town/";
constexpr const char* kFallback = "bldg_storage";
constexpr std::int32_t kEarlyLook = 123; // the lab and the hut share one look below level 4
constexpr std::int32_t kOwnLookFrom = 4;

struct AnimationRule {
    const char* building;
    enum Kind { Levelled, EarlyShared, SmithyAtMax, Plain } kind;
    float scale;
};

constexpr std::array<AnimationRule, 8> kRules = {{{"bldg_lab", AnimationRule::EarlyShared, 1.2f},
                                                  {"bldg_manatree", AnimationRule::Levelled, 1.1f},
                                                  {"bldg_barrack", AnimationRule::Levelled, 1.3f},
                                                  {"bldg_forge", AnimationRule::SmithyAtMax, 1.1f},
                                                  {"bldg_workerhut", AnimationRule::EarlyShared, 1.3f},
                                                  {"bldg_townhall", AnimationRule::Levelled, 1.4f},
                                                  {"bldg_guild", AnimationRule::Plain, 1.3f},
                                                  {"bldg_storage", AnimationRule::Plain, 1.1f}}};

} // namespace

std::string skeletonOf(const std::string& indexName) {
    return std::string(kFolder) + (Global::_skelBldgDic.contains(indexName) ? indexName : kFallback);
}

std::string levelSkin(std::int32_t level) { return fmt::format("Lv_{}", std::max(level, 1)); }

BuildingLook standingLook(const std::string& indexName, std::int32_t level, std::int32_t maxLevel) {
    std::int32_t n = std::max(level, 1);
    BuildingLook look{skeletonOf(indexName), levelSkin(level), "Idle", 1};
    for (const AnimationRule& rule : kRules) {
        // A name the table does not list keeps Idle and scale 1.
        if (indexName != rule.building) continue;
        look.scale = rule.scale;
        switch (rule.kind) {
        case AnimationRule::Levelled:
            look.animation = fmt::format("Idle_Lv_{}", n);
            break;
        // The lab at level 3 plays Idle_Lv_123 and at level 4 Idle_Lv_4, while its skin still
        // follows the real level, Lv_3 and Lv_4.
        case AnimationRule::EarlyShared:
            look.animation = fmt::format("Idle_Lv_{}", level >= kOwnLookFrom ? level : kEarlyLook);
            break;
        case AnimationRule::SmithyAtMax:
            // With a maximum of 5, the forge plays Idle at level 4 and Fx_Smithy at level 5.
            look.animation = level >= maxLevel ? "Fx_Smithy" : "Idle";
            break;
        case AnimationRule::Plain:
            break;
        }
    }
    return look;
}

BuildingLook constructionLook() { return {std::string(kFolder) + "Construction", "default", "Idle", 1}; }

void showConstruction(const Bldg& building, wg::RectTransform* bar, wg::Text* timeLeft, float fullWidth) {
    std::int32_t remaining = building._endTime - Util::GetUnixTime();
    // With 100 seconds needed, 25 left and a full width of 200 the bar is 150 wide; past the end
    // the share stays at 1.
    if (bar) bar->setSize({constructionShare(remaining, building.GetNeedTime()) * fullWidth, bar->size().y});
    lobby::setText(timeLeft, Util::GetReplaceTime(std::max(remaining, 0)));
}

} // namespace town
