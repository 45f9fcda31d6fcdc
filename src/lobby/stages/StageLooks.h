#pragma once
// What the stage map's screens show alike: a stage's name in the player's language, the silhouette of the hero a
// stage brings, the flag of a difficulty, an alert, and whether this is a test build (every cell opens).
#include <cstdint>
#include <string>

namespace wg {
class SkeletonGraphic;
}

struct HeroData;
struct StageDt;

namespace stages {

inline constexpr const char* kClickSound = "fx_click_02";

std::string stageName(const StageDt& row);
// The hero a stage brings; null when it brings none or the name is no hero's.
const HeroData* rewardHero(const StageDt& row);
// The hero's figure in black, standing still.
void showSilhouette(wg::SkeletonGraphic& figure, const StageDt& row);
// The name of an item row in the player's language; empty for an unknown item.
std::string itemName(std::int32_t itemNo);
void alert(const std::string& text);
// 0 for NORMAL, 1 for HARD, 2 for EXPERT.
std::size_t difficultyIndex(std::int32_t diff);

} // namespace stages
