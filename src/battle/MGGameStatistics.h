#pragma once
// Turns the deaths of a match into its consequences. A dying unit only posts a message; once a frame the
// statistics drain the queue: each enemy death pays its drop (a jewel from a monster, two boxes from a boss,
// boxes from a champion), counts as a kill, leaves a WP pickup every tenth kill, and the kill that reaches the
// wave's total wins the wave. Deaths handled in one pass count as simultaneous and leave extra pickups.
// One instance for the process, kept across scene loads.
#include "battle/sGSD.h"

#include "foundation/PersistentManager.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class CONEntity;

class MGGameStatistics final : public PersistentManager<MGGameStatistics> {
public:
    void sendMessage(const sGSD& msg);
    // Kills and pickups back to 0, the queue emptied: at each game manager's enabling and between automatic
    // waves.
    void initData();
    // The pass over the queued messages, and the extra pickups for several kills in it.
    void checkMsgs();
    void checkWP();

    std::deque<sGSD> _msgQueue;
    std::vector<wg::Weak<CONEntity>> _senderList; // the enemies counted in this pass, in order
    std::int32_t _userTeamKillCount = 0;
    std::int32_t _killSameTimeCount = 0;
    std::int32_t _nowWpCount = 0; // pickups on the field; the pickups lower it as they end
    wg::Vec3 _stPos;
    std::string _mySb;

    static constexpr float kPickupDrop = 1.5f; // how far below the point a pickup appears
    // The jewel storage: a base and a page per storage extension.
    static constexpr std::int32_t kGemStorageBase = 20;
    static constexpr std::int32_t kGemStoragePage = 25;
    static constexpr std::int32_t kDefaultChampBox = 11;

protected:
    void update() override;

private:
    void handle(const sGSD& msg);
    void dropFor(const sGSD& msg, CONEntity* unit);
    void countKill(CONEntity* unit);
    void checkWaveEnd();
    void gemDrop(CONEntity* unit);
    void bossBoxDrop(CONEntity* unit);
    void champBoxDrop(CONEntity* unit);
    static void addBoxes(std::int32_t boxNo, std::int32_t count);
    static void showFind(CONEntity* unit, std::int32_t iNo, std::int32_t cnt);
    static void storageFull(bool gem);
    static void foundSaved();
};
