/*
 * Passes the player's mana upgrade count to the inline overload.
 */
#include "foundation/Environments.h"

#include "gamedata/player/UserTownData.h"

void Environments::UpdateMaxWp() { UpdateMaxWp(UserTownData::GetManaMaxUpgradeCnt()); }
