#pragma once
// The player's skins: the one worn by each of the five skin kinds, the skins bought, and how many more
// advertisement views each skin still needs.
#include "gamedata/storage/OrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

class UserSkinData {
public:
    UserSkinData() = delete;

    // The skin worn by each kind, in kind order; a new player wears each kind's first skin.
    static inline std::vector<std::int32_t> _eqDataList;
    static inline wg::OrderedMap<std::int32_t, std::int32_t> _adsCntDic; // skin index -> views still needed

    static void Init();
    static void SaveEqData();
    static void SaveAdsCntData();
    // 1 when the skin was bought, else 0.
    static std::int32_t GetUpgradeCnt(std::int32_t index);
    static void SetUpgradeCnt(std::int32_t index);

    static std::string boughtKey(std::int32_t index);
};
