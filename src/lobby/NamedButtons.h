#pragma once
// The small popups whose buttons share one handler that tells them apart by their object's name: each button of
// the list is bound to that handler alone, replacing whatever was bound to it before.
#include "engine/scene/Describe.h"

#include <functional>

namespace wg {
class Button;
class Object;
class Tracked;
} // namespace wg

namespace lobby {

void bindNamedButtons(const wg::RefList<wg::Button>& buttons, const wg::Tracked* owner,
                      const std::function<void(wg::Object&)>& handler);

} // namespace lobby
