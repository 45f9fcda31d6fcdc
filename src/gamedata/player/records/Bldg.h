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
