/*
 * Answers small shared questions for screens and units: texts by id, launch speeds, the stones a
 * return pays, percentages, the switched-on toggle, and hut names to worker types and back. The
 * functions read the shared tables and player state without changing them, and the two hut
 * conversions use the same three names so that they stay each other's reverse.
 */
#include "foundation/Global.h"

#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"

#include "engine/core/Numbers.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <cmath>

namespace {

// getText returns a reference, so a miss needs a text that outlives the call.
const std::string kNoText;

constexpr std::string_view kJewelHut = "bldg_workerhut_01";
constexpr std::string_view kGoldHut = "bldg_workerhut_02";
constexpr std::string_view kWoodHut = "bldg_workerhut_03";

} // namespace

const std::string& Global::getText(std::string_view id) {
    // A lookup with find leaves the table as it was when the id is missing.
    auto found = _textDic.find(id);
    return found == _textDic.end() ? kNoText : found->second;
}

float Global::getYvel(float targetX, float myX, float xVelocity) {
    // The flight lasts distance / speed, and half of it goes upward. Gravity is negative, so -0.5
    // makes the result positive: distance 4 at speed 2 gives 4 x -100 / 2 x -0.5 = 100.
    return std::abs(targetX - myX) * Environments::_gravity / std::abs(xVelocity) * -0.5f;
}

std::int32_t Global::returnStones(std::int32_t wave, std::int32_t basic, std::int32_t divide) {
    // Growth rises in whole steps: wave 25, basic 3 and divide 10 give growth 2 + 1 = 3 and 25 x 3
    // x 3 = 225 stones.
    std::int32_t growth = divide == 0 ? 1 : wg::saturatingAdd(wave / divide, 1);
    return wg::saturatingMul(wg::saturatingMul(wave, basic), growth);
}

double Global::GetReturnStoneNum() {
    const RewardDt& reward = DBLoader::reward();
    return returnStones(UserData::_myWaveData.idx, reward.ReturnBasic, reward.ReturnDivide);
}

double Global::GetPercentage(double value, double total, int places) {
    // A share of nothing shows as 0 rather than as an infinity.
    if (total == 0) return 0;
    // Scaling moves the wanted decimals before the point for rounding: 1 of 3 with one place goes
    // 333.33, 333, 33.3.
    double scale = std::pow(10.0, places);
    return wg::roundHalfEven(value * 100 / total * scale) / scale;
}

wg::Object* Global::GetActiveToggle(const wg::ToggleGroup& group) {
    wg::Toggle* on = group.activeToggle();
    return on ? &on->object() : nullptr;
}

eWorkerType GlobalEnum::ReplaceWorkerType(std::string_view indexName) {
    if (indexName == kJewelHut) return eWorkerType::JewelWorker;
    if (indexName == kGoldHut) return eWorkerType::GoldWorker;
    if (indexName == kWoodHut) return eWorkerType::WoodWorker;
    return eWorkerType::None;
}

std::string GlobalEnum::ReplaceWorkerString(eWorkerType type) {
    switch (type) {
    case eWorkerType::JewelWorker:
        return std::string(kJewelHut);
    case eWorkerType::GoldWorker:
        return std::string(kGoldHut);
    case eWorkerType::WoodWorker:
        return std::string(kWoodHut);
    default:
        return {};
    }
}
