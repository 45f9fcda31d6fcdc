// Feeds arbitrary bytes to the reader of the player's stored values, as a damaged or edited save would. The first
// byte picks the shape read (the ones the player state keeps); the rest is the record stream, and the whole input
// is also tried as Base64 text. A value that reads must write and read back to the same bytes.

#include "gamedata/player/records/Bldg.h"
#include "gamedata/player/records/HeroData.h"
#include "gamedata/player/records/Item.h"
#include "gamedata/player/records/MinionData.h"
#include "gamedata/player/records/StageData.h"
#include "gamedata/player/records/TowerData.h"
#include "gamedata/player/records/WaveData.h"
#include "gamedata/storage/StoredText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace {

using namespace wg;
using Bytes = std::span<const std::uint8_t>;

template <class T> void readBack(Bytes bytes) {
    std::optional<T> value = nrbf::fromStoredBytes<T>(bytes);
    if (!value) return;
    std::vector<std::uint8_t> written = nrbf::toStoredBytes(*value);
    std::optional<T> again = nrbf::fromStoredBytes<T>(written);
    if (!again || nrbf::toStoredBytes(*again) != written) {
        std::fputs("a value that was read does not read back as written\n", stderr);
        std::abort();
    }
}

template <class T> void readText(Bytes bytes) {
    (void)nrbf::fromStoredText<T>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

template <class T> void readAll(Bytes bytes) {
    readBack<T>(bytes);
    readText<T>(bytes);
}

// One sample of each shape, so that a run starts from streams our own writer lays down.
void writeSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    auto seed = [&](std::uint8_t shape, const auto& value) {
        std::ofstream out(folder / ("seed-" + std::to_string(shape)), std::ios::binary);
        out.put(char(shape));
        for (std::uint8_t byte : nrbf::toStoredBytes(value)) out.put(char(byte));
    };
    Item item{};
    item._iNo = 4101;
    item._optionList = {{1, 2, 3, 0.5f}, {4, 5, 6, 1.5f}};
    seed(0, std::vector<Item>{item, item});
    OrderedMap<std::int32_t, Item> equipped;
    equipped[3] = item;
    seed(1, equipped);
    OrderedMap<ePrefabs, HeroData> heroes;
    heroes[ePrefabs::None] = HeroData{};
    seed(2, heroes);
    seed(3, std::vector<StageData>(2));
    seed(4, MinionData{});
    seed(5, WaveData{});
    OrderedMap<std::int32_t, Bldg> buildings;
    buildings[1] = Bldg{};
    seed(6, buildings);
    OrderedMap<std::string, std::int32_t> upgrades;
    upgrades["wall"] = 3;
    seed(7, upgrades);
    seed(8, std::vector<ePrefabs>{ePrefabs::None});
    OrderedMap<ePrefabs, TowerData> towers;
    towers[ePrefabs::None] = TowerData{};
    seed(9, towers);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* folder = std::getenv("WG_FUZZ_SEEDS")) writeSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Bytes rest(data + 1, size - 1);
    constexpr int kShapes = 10;
    switch (data[0] % kShapes) {
    case 0:
        readAll<std::vector<Item>>(rest);
        break;
    case 1:
        readAll<OrderedMap<std::int32_t, Item>>(rest);
        break;
    case 2:
        readAll<OrderedMap<ePrefabs, HeroData>>(rest);
        break;
    case 3:
        readAll<std::vector<StageData>>(rest);
        break;
    case 4:
        readAll<MinionData>(rest);
        break;
    case 5:
        readAll<WaveData>(rest);
        break;
    case 6:
        readAll<OrderedMap<std::int32_t, Bldg>>(rest);
        break;
    case 7:
        readAll<OrderedMap<std::string, std::int32_t>>(rest);
        break;
    case 8:
        readAll<std::vector<ePrefabs>>(rest);
        break;
    default:
        readAll<OrderedMap<ePrefabs, TowerData>>(rest);
        break;
    }
    return 0;
}
