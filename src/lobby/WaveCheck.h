#pragma once
// The features that open by wave: each value indexes the tuning row's list of unlock waves.
#include <cstdint>

enum class eWaveCheck : std::int32_t {
    Return = 0,
    Champ = 1,
    Tower = 2,
    Item = 3,
    Shop = 4,
    Town = 5,
    AutoWave = 6,
    AutoSkill = 7,
};

// The wave at which the feature opens; a list too short for the feature reads 0, so that a short data row opens
// the feature rather than reading past the list.
std::int32_t checkWave(eWaveCheck feature);
