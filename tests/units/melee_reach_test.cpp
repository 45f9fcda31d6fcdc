// A melee blow reaches every lane. The lanes differ in height only to show depth, and the target searches look
// along the road alone, so a fighter locked on an enemy in another lane must be able to strike it; otherwise the
// wave's last monster can stand at the castle out of every blow and the wave never ends. Read from the shipped
// templates and lanes.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A box's lowest and highest point above its unit's feet.
struct Span {
    float low = 0, high = 0;
};

nlohmann::json readTemplate(const std::string& name) {
    std::ifstream in(fs::path(WG_TEST_CONTENT_DIR) / "templates" / (name + ".jsonc"));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, true, true);
}

// The first box of that name anywhere under the object.
const nlohmann::json* findBox(const nlohmann::json& object, const std::string& box) {
    auto children = object.find("children");
    if (children == object.end()) return nullptr;
    for (const auto& child : *children) {
        if (child.value("name", "") == box)
            for (const auto& c : child.at("components"))
                if (c.value("type", "") == "UCCollider2D") return &c;
        if (const nlohmann::json* found = findBox(child, box)) return found;
    }
    return nullptr;
}

Span boxSpan(const std::string& templateName, const std::string& box) {
    const nlohmann::json root = readTemplate(templateName);
    const nlohmann::json* c = findBox(root, box);
    if (!c) {
        ADD_FAILURE() << templateName << " has no " << box;
        return {};
    }
    float centre = c->at("_colPos")[1].get<float>(), height = c->at("_colSize")[1].get<float>();
    return {centre - height / 2, centre + height / 2};
}

// The distance between the lowest and the highest lane of the shipped lane table.
float laneDepth() {
    std::ifstream in(fs::path(WG_TEST_CONTENT_DIR) / "data" / "main" / "LayerDt.tsv");
    std::string line;
    std::getline(in, line); // the header: Key, layerIndex, zAxis, yAxis
    float low = 1e9f, high = -1e9f;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        float y = std::stof(line.substr(line.rfind('\t') + 1));
        low = std::min(low, y), high = std::max(high, y);
    }
    return high - low;
}

TEST(MeleeReach, TheFightersBlowMeetsTheSmallestGroundMonsterOnTheFarthestLane) {
    const float depth = laneDepth();
    ASSERT_GT(depth, 0);
    const Span slime = boxSpan("prefabs/game/monsters/SlimeGreen", "BeHitCollider");
    for (const char* fighter : {"prefabs/game/heroes/Paladin", "prefabs/game/troops/MinionHumanSword"}) {
        SCOPED_TRACE(fighter);
        const Span blow = boxSpan(fighter, "AttackCollider");
        EXPECT_LE(blow.low, slime.high - depth) << "a slime on the front lane, the fighter on the back one";
        EXPECT_GE(blow.high, slime.low + depth) << "a slime on the back lane, the fighter on the front one";
    }
}

} // namespace
