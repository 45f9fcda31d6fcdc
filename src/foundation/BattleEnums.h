/*
 * Defines the battle's enums and, beside each, a table of its values with their names and an
 * enumInfo overload that returns the type's name with that table. A caller passes a value of the
 * enum, but the parameter has no name: its type alone picks the overload, and the value is
 * ignored. The tables are constants, and the header holds no changing state. Nothing here checks
 * an enum against its table, so a new enumerator compiles without an entry, and its name is then
 * missing from what enumInfo returns.
 */
#pragma once
// The vocabulary of the battle that units, hit records, the collision system and the balance rows share:
// unit states, monster types, what a hit does and whom it strikes, reinforcement tracks and hit-box tags.
#include "foundation/EnumNames.h"

#include <cstdint>

// A fighting unit's state. Each name but Victory, which no unit enters, followed by "State" names its routine.
enum class eCharacterStatus : std::int32_t {
    // None is -1, so a zeroed status reads as Idle, and None must be ruled out before a status is
    // used as an array index.
    None = -1,
    Idle = 0,
    Move = 1,
    Attack = 2,
    Death = 3,
    SkillReady = 4,
    Skill = 5,
    Invincible = 6,
    Summon = 7,
    Cure = 8,
    Delay = 9,
    Damage = 10,
    Victory = 11,
    Stun = 12,
    DelayAfter = 13,
    DeathAway = 14,
    Catch = 15,
    // The Out states are no fixed step away from the states whose names they extend: Catch is 15
    // and CatchOut 16, but Stun is 12 and StunOut 17, and Skill is 5 and SkillOut 19. Name the
    // state that is wanted instead of computing it.
    CatchOut = 16,
    StunOut = 17,
    DamageOut = 18,
    SkillOut = 19,
    AttackAdd = 20,
    Wait = 21
};
// The entries run in value order from None, so a state's position is its value plus one: Stun, 12,
// stands at index 13. Being inline, the array is one object shared by all source files that
// include the header.
inline constexpr EnumEntry<eCharacterStatus> kCharacterStatusNames[] = {{eCharacterStatus::None, "None"},
                                                                        {eCharacterStatus::Idle, "Idle"},
                                                                        {eCharacterStatus::Move, "Move"},
                                                                        {eCharacterStatus::Attack, "Attack"},
                                                                        {eCharacterStatus::Death, "Death"},
                                                                        {eCharacterStatus::SkillReady, "SkillReady"},
                                                                        {eCharacterStatus::Skill, "Skill"},
                                                                        {eCharacterStatus::Invincible, "Invincible"},
                                                                        {eCharacterStatus::Summon, "Summon"},
                                                                        {eCharacterStatus::Cure, "Cure"},
                                                                        {eCharacterStatus::Delay, "Delay"},
                                                                        {eCharacterStatus::Damage, "Damage"},
                                                                        {eCharacterStatus::Victory, "Victory"},
                                                                        {eCharacterStatus::Stun, "Stun"},
                                                                        {eCharacterStatus::DelayAfter, "DelayAfter"},
                                                                        {eCharacterStatus::DeathAway, "DeathAway"},
                                                                        {eCharacterStatus::Catch, "Catch"},
                                                                        {eCharacterStatus::CatchOut, "CatchOut"},
                                                                        {eCharacterStatus::StunOut, "StunOut"},
                                                                        {eCharacterStatus::DamageOut, "DamageOut"},
                                                                        {eCharacterStatus::SkillOut, "SkillOut"},
                                                                        {eCharacterStatus::AttackAdd, "AttackAdd"},
                                                                        {eCharacterStatus::Wait, "Wait"}};
// It stands in the same namespace as its enum, so argument-dependent lookup finds it from a
// template in another namespace. The table has static storage, so it is still there after the call
// returns.
constexpr EnumInfo<eCharacterStatus> enumInfo(eCharacterStatus) { return {"eCharacterStatus", kCharacterStatusNames}; }

// There is no None here: a zeroed value means Normal.
enum class eMonType : std::int32_t { Normal = 0, Boss = 1, Champ = 2 };
// Values start at 0 without gaps, so position and value agree in this table, unlike the status
// table above.
inline constexpr EnumEntry<eMonType> kMonTypeNames[] = {
    {eMonType::Normal, "Normal"}, {eMonType::Boss, "Boss"}, {eMonType::Champ, "Champ"}};
constexpr EnumInfo<eMonType> enumInfo(eMonType) { return {"eMonType", kMonTypeNames}; }

// Patrol direction of the units that walk both ways.
enum class eMoveDir : std::int32_t { Center = 0, Left = 1, Right = 2 };
// Left and Right are 1 and 2, not -1 and 1, so a direction can't be multiplied into a movement as
// a sign.
inline constexpr EnumEntry<eMoveDir> kMoveDirNames[] = {
    {eMoveDir::Center, "Center"}, {eMoveDir::Left, "Left"}, {eMoveDir::Right, "Right"}};
constexpr EnumInfo<eMoveDir> enumInfo(eMoveDir) { return {"eMoveDir", kMoveDirNames}; }

// What a hit does; Count is the number of kinds.
enum class eHitType : std::int32_t {
    // These numbers are separate from eCharacterStatus, even where the names match. Invincible is
    // 6 in both, but Stun is 2 here and 12 there, so a cast from one to the other gives a wrong
    // state for most names.
    None = 0,
    Normal = 1,
    Stun = 2,
    Slow = 3,
    Dot = 4,
    KnockBack = 5,
    Invincible = 6,
    StatUpDown = 7,
    Catch = 8,
    Heal = 9,
    Airborne = 10,
    // Count includes None: the values 0 to 10 make 11. A new kind goes before it and raises it by
    // one, so that an array of Count slots still has room for each kind.
    Count = 11
};
// Count has an entry too, so the table is one longer than Count itself, and a loop over it also
// meets a name that is no kind of hit.
inline constexpr EnumEntry<eHitType> kHitTypeNames[] = {{eHitType::None, "None"},
                                                        {eHitType::Normal, "Normal"},
                                                        {eHitType::Stun, "Stun"},
                                                        {eHitType::Slow, "Slow"},
                                                        {eHitType::Dot, "Dot"},
                                                        {eHitType::KnockBack, "KnockBack"},
                                                        {eHitType::Invincible, "Invincible"},
                                                        {eHitType::StatUpDown, "StatUpDown"},
                                                        {eHitType::Catch, "Catch"},
                                                        {eHitType::Heal, "Heal"},
                                                        {eHitType::Airborne, "Airborne"},
                                                        {eHitType::Count, "Count"}};
constexpr EnumInfo<eHitType> enumInfo(eHitType) { return {"eHitType", kHitTypeNames}; }

// The tint that a hit gives its target.
enum class eHitColor : std::int32_t { None = 0, Red = 1, Blue = 2, Purple = 3, Yellow = 4 };
// The table gives names only; the colour values behind the tints are not kept here.
inline constexpr EnumEntry<eHitColor> kHitColorNames[] = {{eHitColor::None, "None"},
                                                          {eHitColor::Red, "Red"},
                                                          {eHitColor::Blue, "Blue"},
                                                          {eHitColor::Purple, "Purple"},
                                                          {eHitColor::Yellow, "Yellow"}};
constexpr EnumInfo<eHitColor> enumInfo(eHitColor) { return {"eHitColor", kHitColorNames}; }

// When a hit's follow-up hit comes: at once, after a delay, or when the first effect ends.
enum class eNextHit : std::int32_t { None = 0, Start = 1, Update = 2, Exit = 3 };
// None is 0, so a zeroed value asks for no follow-up hit.
inline constexpr EnumEntry<eNextHit> kNextHitNames[] = {
    {eNextHit::None, "None"}, {eNextHit::Start, "Start"}, {eNextHit::Update, "Update"}, {eNextHit::Exit, "Exit"}};
constexpr EnumInfo<eNextHit> enumInfo(eNextHit) { return {"eNextHit", kNextHitNames}; }

// Abs: an amount of HP; Rate: a fraction of the maximum HP.
enum class ePowerType : std::int32_t { None = 0, Abs = 1, Rate = 2 };
// The same number means very different things under the two kinds: against a maximum of 200 HP,
// 0.5 is half a point as Abs and 100 points as Rate.
inline constexpr EnumEntry<ePowerType> kPowerTypeNames[] = {
    {ePowerType::None, "None"}, {ePowerType::Abs, "Abs"}, {ePowerType::Rate, "Rate"}};
constexpr EnumInfo<ePowerType> enumInfo(ePowerType) { return {"ePowerType", kPowerTypeNames}; }

// Which units a hit may strike: all, castles only, heroes only, or units of unit type "Ground" only.
enum class eTargetLevel : std::int32_t { All = 0, BaseOnly = 1, HeroOnly = 2, GroundOnly = 3 };
// All is 0, so a zeroed level restricts nothing. The levels are alternatives, not flags: BaseOnly
// and HeroOnly combined bit by bit, 1 | 2, would give 3, which is GroundOnly.
inline constexpr EnumEntry<eTargetLevel> kTargetLevelNames[] = {{eTargetLevel::All, "All"},
                                                                {eTargetLevel::BaseOnly, "BaseOnly"},
                                                                {eTargetLevel::HeroOnly, "HeroOnly"},
                                                                {eTargetLevel::GroundOnly, "GroundOnly"}};
constexpr EnumInfo<eTargetLevel> enumInfo(eTargetLevel) { return {"eTargetLevel", kTargetLevelNames}; }

// A tower's reinforcement track; the character rows name their two tracks by these names.
enum class eReinforceKind : std::int32_t {
    None = 0,
    AttackMaxCount = 1,
    AttackRange = 2,
    AttackDelay = 3,
    SlowRate = 4,
    SlowTime = 5,
    StunTime = 6,
    KnockBackDist = 7,
    DotTime = 8,
    DotPower = 9
};
// The character rows use these spellings, so a string changed here must change in the rows as
// well. Renaming the enumerator alone leaves the strings, and so the rows, as they are.
inline constexpr EnumEntry<eReinforceKind> kReinforceKindNames[] = {{eReinforceKind::None, "None"},
                                                                    {eReinforceKind::AttackMaxCount, "AttackMaxCount"},
                                                                    {eReinforceKind::AttackRange, "AttackRange"},
                                                                    {eReinforceKind::AttackDelay, "AttackDelay"},
                                                                    {eReinforceKind::SlowRate, "SlowRate"},
                                                                    {eReinforceKind::SlowTime, "SlowTime"},
                                                                    {eReinforceKind::StunTime, "StunTime"},
                                                                    {eReinforceKind::KnockBackDist, "KnockBackDist"},
                                                                    {eReinforceKind::DotTime, "DotTime"},
                                                                    {eReinforceKind::DotPower, "DotPower"}};
constexpr EnumInfo<eReinforceKind> enumInfo(eReinforceKind) { return {"eReinforceKind", kReinforceKindNames}; }

enum class eAttackKind : std::int32_t {
    None = 0,
    Melee = 1,
    CurvedTrajectory = 2,
    FlatTrajectory = 3,
    DirectTarget = 4,
    Bounce = 5,
    // Catch has a third number here: 6 as an attack kind, 8 as a hit type and 15 as a unit state.
    // Convert between these enums by name, never by value.
    Catch = 6
};
inline constexpr EnumEntry<eAttackKind> kAttackKindNames[] = {{eAttackKind::None, "None"},
                                                              {eAttackKind::Melee, "Melee"},
                                                              {eAttackKind::CurvedTrajectory, "CurvedTrajectory"},
                                                              {eAttackKind::FlatTrajectory, "FlatTrajectory"},
                                                              {eAttackKind::DirectTarget, "DirectTarget"},
                                                              {eAttackKind::Bounce, "Bounce"},
                                                              {eAttackKind::Catch, "Catch"}};
constexpr EnumInfo<eAttackKind> enumInfo(eAttackKind) { return {"eAttackKind", kAttackKindNames}; }

// The values are sparse, so they serve neither as array indexes nor as loop bounds. Zero belongs
// to no enumerator, so a zeroed race is not None; set None explicitly.
enum class eMinionRace : std::int32_t { None = -1, Human = 1001, Goblin = 1100 };
// Look a race up by comparing values, not by position: Human, 1001, stands at index 1.
inline constexpr EnumEntry<eMinionRace> kMinionRaceNames[] = {
    {eMinionRace::None, "None"}, {eMinionRace::Human, "Human"}, {eMinionRace::Goblin, "Goblin"}};
constexpr EnumInfo<eMinionRace> enumInfo(eMinionRace) { return {"eMinionRace", kMinionRaceNames}; }

// The tags of the hit boxes; Count is the number of tags.
enum class eCollisionTag : std::int32_t {
    // None lies outside the range 0 to 7 that an array of Count slots covers, so test for it
    // before indexing. A zeroed tag is BeHitTeam1, not None.
    None = -1,
    // In the BeHit, Attack and Heal pairs, team 1 has the even number and team 2 the odd one after
    // it: 0 and 1, 2 and 3, 6 and 7.
    BeHitTeam1 = 0,
    BeHitTeam2 = 1,
    AttackTeam1 = 2,
    AttackTeam2 = 3,
    // The two Touch tags sit between the team pairs and name no team, so a team can't be read from
    // a tag's lowest bit without leaving out 4 and 5.
    TouchEn = 4,
    TouchMy = 5,
    HealTeam1 = 6,
    HealTeam2 = 7,
    // None is not counted, as it lies below 0; in eHitType, where None is 0, it is.
    Count = 8
};
// With None first, a tag's position is its value plus one: HealTeam2, 7, is at index 8. Count is
// listed last, so a loop over the real tags must skip both ends.
inline constexpr EnumEntry<eCollisionTag> kCollisionTagNames[] = {{eCollisionTag::None, "None"},
                                                                  {eCollisionTag::BeHitTeam1, "BeHitTeam1"},
                                                                  {eCollisionTag::BeHitTeam2, "BeHitTeam2"},
                                                                  {eCollisionTag::AttackTeam1, "AttackTeam1"},
                                                                  {eCollisionTag::AttackTeam2, "AttackTeam2"},
                                                                  {eCollisionTag::TouchEn, "TouchEn"},
                                                                  {eCollisionTag::TouchMy, "TouchMy"},
                                                                  {eCollisionTag::HealTeam1, "HealTeam1"},
                                                                  {eCollisionTag::HealTeam2, "HealTeam2"},
                                                                  {eCollisionTag::Count, "Count"}};
constexpr EnumInfo<eCollisionTag> enumInfo(eCollisionTag) { return {"eCollisionTag", kCollisionTagNames}; }
