#pragma once
// One owned equipment item, jewel or box, with the options rolled onto it. Items live in the player's item
// lists and in the equipped-item dictionaries, and are stored there whole.
#include "foundation/ItemEnums.h"
#include "gamedata/tables/TableRow.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct ItemDt;

// One rolled option: which ability, for which units, and how much.
struct sItemOption {
    std::int32_t _abilIdx = 0;
    std::int32_t _suffixIdx = 0; // a bonus-target row; a number no row has means every unit
    std::int32_t _etcIdx = 0;
    float _value = 0;

    void SetOption(std::int32_t abilIdx, std::int32_t suffixIdx, std::int32_t etcIdx, float value) {
        _abilIdx = abilIdx;
        _suffixIdx = suffixIdx;
        _etcIdx = etcIdx;
        _value = value;
    }

    static constexpr std::string_view storedName = "sItemOption";
    static constexpr bool storedAsValue = true;
    template <class M> static void members(M& m) {
        m("_abilIdx", &sItemOption::_abilIdx);
        m("_suffixIdx", &sItemOption::_suffixIdx);
        m("_etcIdx", &sItemOption::_etcIdx);
        m("_value", &sItemOption::_value);
    }
    bool operator==(const sItemOption&) const = default;
};

struct Item {
    std::int32_t _iNo = 0;    // the item row's Index
    std::int32_t _rating = 0; // an eRating value
    bool _unknown = false;    // not identified yet
    std::int32_t _idx = 0;    // order within its collection
    std::int32_t _slotIdx = 0;
    std::int32_t _open = 0;
    bool _newIcon = false;
    std::int32_t _upgradeCnt = 0;
    std::vector<sItemOption> _optionList;

    // The item row of the number; empty when the data has none.
    RowRef<ItemDt> GetItemData() const;
    // Ratings above the highest read as the highest.
    eRating GetRating() const;
    eEquipment GetEquipmentType() const;

    static constexpr std::string_view storedName = "Item";
    template <class M> static void members(M& m) {
        m("_iNo", &Item::_iNo);
        m("_rating", &Item::_rating);
        m("_unknown", &Item::_unknown);
        m("_idx", &Item::_idx);
        m("_slotIdx", &Item::_slotIdx);
        m("_open", &Item::_open);
        m("_newIcon", &Item::_newIcon);
        m("_upgradeCnt", &Item::_upgradeCnt);
        m("_optionList", &Item::_optionList);
    }
    bool operator==(const Item&) const = default;
};

// The slot type that an item number falls in; the number ranges are fixed by the balance data.
eEquipment equipmentTypeOf(std::int32_t itemNo);
