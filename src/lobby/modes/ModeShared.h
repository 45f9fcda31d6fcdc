#pragma once
// What the champion and infinity popups share: the face of a start button that may be pressed, the stamina cost
// text, a box's name in the player's language and the way both popups start their match.
#include "battle/MGStage.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace modes {

inline constexpr const char* kClickSound = "fx_click_02";
// The tint of a start button that can be pressed; a locked one stays white and does nothing.
inline constexpr wg::Color kStartReady{0, 1, 0.627451f, 1};

// The stamina a start costs, as the popups show it.
std::string costText(std::int32_t cost);
// An item's name in the player's language; the empty text for an unknown item.
std::string itemName(std::int32_t itemNo);
// Opens the energy popup when the stamina is short of `cost` and tells so; otherwise spends it.
bool payStamina(std::int32_t cost);
// Runs the match start on the castle side; the caller has done its own part first.
void startMatch(MGStage::eMatchStart start);

} // namespace modes
