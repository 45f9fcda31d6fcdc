#pragma once
// A tower's reinforcement tracks: what each level of a track adds, and how the track's bonus reads on the tower
// screens. Plain rules, called by the stat model and by tests.
#include "foundation/BattleEnums.h"
#include "gamedata/stats/sReinforceStat.h"

#include <string>

// Sets the members of one track from its level; the members of other tracks stay as they are.
void setReinforceTrack(sReinforceStat& stat, eReinforceKind kind, int level);
// The track's bonus as shown ("3", "0.25", "-0.2s", "-5%"); the empty text for None.
std::string reinforceTrackText(const sReinforceStat& stat, eReinforceKind kind);
