#pragma once
// One battle message: what a unit posts instead of acting on the match itself (so far only its death), for the
// statistics to handle in their next pass.
#include "foundation/GameEnums.h"
#include "foundation/Prefabs.h"

#include "engine/core/Handle.h"

#include <cstdint>

class CONEntity;

enum class eMsg : std::int32_t { None = 0, CharacterDeath = 1 };

struct sGSD {
    float _msgTime = 0; // real seconds since start-up when it was posted
    eMsg _msg = eMsg::None;
    eTeam _senderTeam = eTeam::None;
    ePrefabs _senderObj = ePrefabs::None;
    wg::Weak<CONEntity> _senderEn;
};
