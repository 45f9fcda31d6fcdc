#pragma once
// The promises the shipped balance data keeps beyond what the reader can see in one file: rows the game reads
// without asking for them, kind names that must exist, values that keep the game's rules sound (every wave has
// monsters, the tutorials open one after another, account-wide bonuses name no target, prices stay inside 32
// bits, ...). The content check runs them over both data sets, and so does a test.
#include "gamedata/tables/WaveRecords.h"

#include <string>
#include <vector>

// Waves checked for monster groups.
inline constexpr int kCheckedWaves = 1000;

// Checks the tables as `DBLoader` holds them now (both data sets loaded); one message per broken promise,
// naming the table, the row key and the field. Empty when the data keeps every promise.
std::vector<std::string> checkShippedData();

// Whether an auto-wave row takes part in `wave`: at its start, for `StreamNum` waves from there, and again for
// `StreamNum` waves every `Term` waves after its start.
bool autoWaveRowActive(const AutoWaveDt& row, int wave);
