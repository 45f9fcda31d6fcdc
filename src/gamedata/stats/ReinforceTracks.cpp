/*
 * Turns a track's level into bonus values on an sReinforceStat, and those values into display
 * text. setReinforceTrack multiplies the level by the track's step and overwrites the fields, so
 * setting a level again does not add up. reinforceTrackText works from the stored fields and never
 * sees the level. Both switch on the kind, so a new kind needs a case in each.
 */
#include "gamedata/stats/ReinforceTracks.h"

#include "engine/core/Numbers.h"

namespace {

// What one level of each track adds.
constexpr float kRangePerLevel = 0.25f;
// Negative, like the slow rate's step, so the stored bonus falls as the level rises.
constexpr float kAfterDelayPerLevel = -0.1f;
constexpr float kSlowRatePerLevel = -2.5f;
constexpr float kSlowTimePerLevel = 0.1f;
constexpr float kStunTimePerLevel = 0.2f;
constexpr float kKnockBackPerLevel = 0.5f;
constexpr float kDotTimePerLevel = 0.5f;
constexpr float kDotPowerPerLevel = 25;

std::string seconds(float value) { return wg::formatNumber(value) + "s"; }
std::string percent(float value) { return wg::formatNumber(value) + "%"; }

} // namespace

void setReinforceTrack(sReinforceStat& stat, eReinforceKind kind, int level) {
    float l = static_cast<float>(level);
    switch (kind) {
    case eReinforceKind::None:
        break;
    case eReinforceKind::AttackMaxCount:
        // The level itself is the bonus here, kept as an integer with no step to scale it.
        stat._reinforceAttackMaxCount = level;
        break;
    case eReinforceKind::AttackRange:
        // One track drives three fields. They are set alike because the text is read from
        // _reinforceAttackRange alone: level 3 puts 0.75 in each.
        stat._reinforceRange = kRangePerLevel * l;
        stat._reinforceRangeEnd = kRangePerLevel * l;
        stat._reinforceAttackRange = kRangePerLevel * l;
        break;
    case eReinforceKind::AttackDelay:
        stat._reinforceAfterDelay = kAfterDelayPerLevel * l;
        break;
    case eReinforceKind::SlowRate:
        stat._reinforceSlowVelRate = kSlowRatePerLevel * l;
        break;
    case eReinforceKind::SlowTime:
        stat._reinforceSlowTime = kSlowTimePerLevel * l;
        break;
    case eReinforceKind::StunTime:
        stat._reinforceStunTime = kStunTimePerLevel * l;
        break;
    case eReinforceKind::KnockBackDist:
        stat._reinforceKnockBackDist = kKnockBackPerLevel * l;
        break;
    case eReinforceKind::DotTime:
        stat._reinforceDotDurTime = kDotTimePerLevel * l;
        break;
    case eReinforceKind::DotPower:
        stat._reinforceDotPower = kDotPowerPerLevel * l;
        break;
    }
}

std::string reinforceTrackText(const sReinforceStat& stat, eReinforceKind kind) {
    switch (kind) {
    case eReinforceKind::None:
        return {};
    case eReinforceKind::AttackMaxCount:
        return wg::formatNumber(int64_t{stat._reinforceAttackMaxCount});
    case eReinforceKind::AttackRange:
        return wg::formatNumber(stat._reinforceAttackRange);
    case eReinforceKind::KnockBackDist:
        return wg::formatNumber(stat._reinforceKnockBackDist);
    case eReinforceKind::AttackDelay:
        return seconds(stat._reinforceAfterDelay);
    case eReinforceKind::SlowTime:
        return seconds(stat._reinforceSlowTime);
    case eReinforceKind::StunTime:
        return seconds(stat._reinforceStunTime);
    case eReinforceKind::DotTime:
        return seconds(stat._reinforceDotDurTime);
    case eReinforceKind::SlowRate:
        return percent(stat._reinforceSlowVelRate);
    case eReinforceKind::DotPower:
        return percent(stat._reinforceDotPower);
    }
    // Reached only when the kind matches none of the cases, as each of them returns.
    return {};
}
