/*
 * Pairs each enumeration with a table of its names and an enumInfo overload that hands out that
 * table. The templates of EnumNames.h find the overload by argument type and search the table in
 * order, so enumName, parseEnum and isListed work for these types without code of their own. A
 * value added to an enumeration needs a row in its table too, or it has no name and counts as
 * unlisted.
 */
#pragma once
// The enumerations of the game's overall state that screens, managers and the battle share: sides, game status
// and mode, screen names, device type and worker types.
#include "foundation/EnumNames.h"

#include <cstdint>

// TeamCount is the number of real sides and serves as the modulus in opposingTeam. It has a name
// row like the others, so isListed accepts it and None as well.
enum class eTeam : std::int32_t { None = -1, Team1 = 0, Team2 = 1, TeamCount = 2 };
inline constexpr EnumEntry<eTeam> kTeamNames[] = {
    {eTeam::None, "None"}, {eTeam::Team1, "Team1"}, {eTeam::Team2, "Team2"}, {eTeam::TeamCount, "TeamCount"}};
// The parameter has no name because only its type matters: it selects the overload, and callers
// pass E{}.
constexpr EnumInfo<eTeam> enumInfo(eTeam) { return {"eTeam", kTeamNames}; }

// The other side: Team1 for Team2 and the reverse. Only the two sides are meaningful arguments.
constexpr eTeam opposingTeam(eTeam team) {
    // Team1 gives (0 + 1) % 2 = 1 and Team2 gives (1 + 1) % 2 = 0. None also lands on a side, (-1
    // + 1) % 2 = 0, so test for it before calling.
    return static_cast<eTeam>((enumValue(team) + 1) % enumValue(eTeam::TeamCount));
}

enum class eGameStatus : std::int32_t { None = 0, Playing = 1, Paused = 2, Lodding = 3, Tutorial = 4 };
// parseEnum matches these texts exactly, so "Lodding" must keep this spelling wherever the status
// is named by text.
inline constexpr EnumEntry<eGameStatus> kGameStatusNames[] = {{eGameStatus::None, "None"},
                                                              {eGameStatus::Playing, "Playing"},
                                                              {eGameStatus::Paused, "Paused"},
                                                              {eGameStatus::Lodding, "Lodding"},
                                                              {eGameStatus::Tutorial, "Tutorial"}};
constexpr EnumInfo<eGameStatus> enumInfo(eGameStatus) { return {"eGameStatus", kGameStatusNames}; }

enum class eNowGameMode : std::int32_t { None = 0, GateLobby = 1, BattleGround = 2 };
inline constexpr EnumEntry<eNowGameMode> kNowGameModeNames[] = {
    {eNowGameMode::None, "None"}, {eNowGameMode::GateLobby, "GateLobby"}, {eNowGameMode::BattleGround, "BattleGround"}};
constexpr EnumInfo<eNowGameMode> enumInfo(eNowGameMode) { return {"eNowGameMode", kNowGameModeNames}; }

// Screen names of the screen manager.
enum class eSceneName : std::int32_t { None = -1, Loading = 0, Title = 1, MainMenu = 2, Lobby = 3, Game = 4, Town = 5 };
inline constexpr EnumEntry<eSceneName> kSceneNameNames[] = {
    {eSceneName::None, "None"},         {eSceneName::Loading, "Loading"}, {eSceneName::Title, "Title"},
    {eSceneName::MainMenu, "MainMenu"}, {eSceneName::Lobby, "Lobby"},     {eSceneName::Game, "Game"},
    {eSceneName::Town, "Town"}};
constexpr EnumInfo<eSceneName> enumInfo(eSceneName) { return {"eSceneName", kSceneNameNames}; }

enum class eDeviceType : std::int32_t { Phone = 0, Tablet = 1 };
inline constexpr EnumEntry<eDeviceType> kDeviceTypeNames[] = {{eDeviceType::Phone, "Phone"},
                                                              {eDeviceType::Tablet, "Tablet"}};
constexpr EnumInfo<eDeviceType> enumInfo(eDeviceType) { return {"eDeviceType", kDeviceTypeNames}; }

enum class eWorkerType : std::int32_t { None = 0, JewelWorker = 1, GoldWorker = 2, WoodWorker = 3, Enhance = 4 };
inline constexpr EnumEntry<eWorkerType> kWorkerTypeNames[] = {{eWorkerType::None, "None"},
                                                              {eWorkerType::JewelWorker, "JewelWorker"},
                                                              {eWorkerType::GoldWorker, "GoldWorker"},
                                                              {eWorkerType::WoodWorker, "WoodWorker"},
                                                              {eWorkerType::Enhance, "Enhance"}};
constexpr EnumInfo<eWorkerType> enumInfo(eWorkerType) { return {"eWorkerType", kWorkerTypeNames}; }
