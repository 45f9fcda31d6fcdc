#pragma once
// One building or town upgrade that the player owns: which row it is, where it stands, its level, the base costs
// copied from its row, and the times of a construction under way. Kept in the player state by building number.
#include "gamedata/tables/TableRow.h"

#include <cstdint>
#include <string>
#include <string_view>

struct BldgDt;

struct Bldg {
    // Placeholders until the record is filled from its row; no real building costs this much.
    static constexpr std::int32_t kPlaceholderTime = 60;
    static constexpr std::int32_t kPlaceholderGold = 99999;
    static constexpr std::int32_t kPlaceholderWood = 1999;
    static constexpr std::int32_t kPlaceholderJewel = 1999;
    static constexpr std::int32_t kNoSlot = -1;

    std::int32_t _bldgNo = 0; // the row's Index
    std::string _bldgIndexName;
    std::int32_t _slotNo = kNoSlot;
    std::int32_t _needTime = kPlaceholderTime;
    std::int32_t _needGold = kPlaceholderGold;
    std::int32_t _needWood = kPlaceholderWood;
    std::int32_t _needJewel = kPlaceholderJewel;
    std::int32_t _startTime = 0; // seconds since 1970 of a construction under way; -1 or 0 for none
    std::int32_t _endTime = 0;
    std::int32_t _upgradeCnt = 0; // the level

    // Takes the row's name, number, base time and costs; level, slot and times stay.
    void CopyData(const BldgDt& row);
    // The row of this building number; empty when the data has none.
    RowRef<BldgDt> GetBldgData() const;

    // The price and construction time of the next level, from the row read afresh. The worker hut and the first
    // gold worker are free, and a level at the row's maximum costs nothing. The guild's gold follows the number
    // of owned heroes and is kept in `_needGold`.
    std::int32_t GetNeedGold();
    std::int32_t GetNeedWood() const;
    std::int32_t GetNeedJewel() const;
    // Enhance stones are asked for the first build only, and are never taken.
    std::int32_t GetNeedStone() const;
    std::int32_t GetNeedTime() const;
    // Pays the next level's gold, wood and jewels through the wallet.
    void UpdateUserData();

    // The growth of a price over `level` steps: a value above 9 is rounded (halves away from zero) at each step,
    // a smaller one keeps its fraction; the result drops the fraction. Gold grows in single precision.
    static std::int32_t grownPrice(double base, double factor, std::int32_t level);
    static std::int32_t grownGold(float base, float factor, std::int32_t level);
    // The base time times the factor max(level, 1) times, each step cut to a whole number, in single precision.
    static std::int32_t grownTime(std::int32_t base, float factor, std::int32_t level);
    // The guild's gold: the second value plus the cube of the owned heroes times the first, in single precision.
    static std::int32_t guildGold(std::int32_t perHeroCubed, std::int32_t basePrice, std::int32_t ownedHeroes);

    static constexpr std::string_view storedName = "Bldg";
    template <class M> static void members(M& m) {
        m("_bldgNo", &Bldg::_bldgNo);
        m("_bldgIndexName", &Bldg::_bldgIndexName);
        m("_slotNo", &Bldg::_slotNo);
        m("_needTime", &Bldg::_needTime);
        m("_needGold", &Bldg::_needGold);
        m("_needWood", &Bldg::_needWood);
        m("_needJewel", &Bldg::_needJewel);
        m("_startTime", &Bldg::_startTime);
        m("_endTime", &Bldg::_endTime);
        m("_upgradeCnt", &Bldg::_upgradeCnt);
    }
    bool operator==(const Bldg&) const = default;
};
