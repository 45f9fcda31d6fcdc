#include "app/Game.h"

#include "engine/scene/ComponentTypes.h"

namespace game {

void registerGameComponents() {}

} // namespace game
