// The name tables of the shared enumerations: content names kinds and states by text, so every name must read
// back as its own value, spelt as the content spells it.
#include "foundation/Enums.h"
#include "foundation/Global.h"

#include "engine/core/Check.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks one name table in both directions; the E{} argument only picks the table by its type. A
// name must be unique in the table, parse to its entry's value and be what enumName gives for that
// value.
template <class E> void expectRoundTrip() {
    std::set<std::string_view> names;
    for (const EnumEntry<E>& entry : enumInfo(E{}).entries) {
        EXPECT_TRUE(names.insert(entry.name).second) << "twice: " << entry.name;
        EXPECT_EQ(parseEnum<E>(entry.name), entry.value) << entry.name;
        // This also catches two names for one value: enumName can return one of them at most, so
        // the other entry fails.
        EXPECT_EQ(enumName(entry.value), entry.name);
    }
}

} // namespace

// Entries added to these enumerations are covered as soon as they are in their table, but another
// enumeration needs its own line here.
TEST(Enums, EveryNameReadsBackAsItsValue) {
    expectRoundTrip<ePrefabs>();
    expectRoundTrip<eCharacterStatus>();
    expectRoundTrip<eHitType>();
    expectRoundTrip<eCollisionTag>();
    expectRoundTrip<eTeam>();
    expectRoundTrip<eGameStatus>();
    expectRoundTrip<eSceneName>();
    expectRoundTrip<eWorkerType>();
    expectRoundTrip<eRating>();
    expectRoundTrip<eEquipment>();
}

// The round trip cannot notice a table that is consistently renumbered or misspelt, so the numbers
// and spellings are pinned here as literals.
TEST(Enums, KindsHaveTheirNumbersAndTheContentsSpelling) {
    EXPECT_EQ(kPrefabsCount, 227u);
    EXPECT_EQ(std::size(kCharacterStatusNames), 23u);
    struct Case {
        ePrefabs kind;
        int value;
        std::string_view name;
    } cases[] = {
        {ePrefabs::None, -1, "None"},
        {ePrefabs::BaseDeco, 1, "BaseDeco"},
        {ePrefabs::BaseMax, 1003, "BaseMax"},
        {ePrefabs::CatapuIt, 1126, "CatapuIt"},
        {ePrefabs::CatapultMetaled, 1132, "CatapultMetaled"},
        {ePrefabs::MonsterMax, 1153, "MonsterMax"},
        {ePrefabs::MinionHumanBow, 1301, "MinionHumanBow"},
        {ePrefabs::BlueBalista1, 1309, "BlueBalista1"},
        {ePrefabs::TowerMax, 1332, "TowerMax"},
        {ePrefabs::MinionCatapult, 1334, "MinionCatapult"},
        {ePrefabs::HeroMax, 1508, "HeroMax"},
        {ePrefabs::WideAreaHeal, 3011, "WideAreaHeal"},
        {ePrefabs::FrostMage_Iceball, 3030, "FrostMage_Iceball"},
        {ePrefabs::Fx_BossSummon, 4032, "Fx_BossSummon"},
        {ePrefabs::PoolManager, 6002, "PoolManager"},
        {ePrefabs::UIRootTownSub, 8013, "UIRootTownSub"},
        {ePrefabs::MonGetItem, 9101, "MonGetItem"},
        {ePrefabs::UIRankPopup, 9123, "UIRankPopup"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(enumValue(c.kind), c.value) << c.name;
        EXPECT_EQ(enumName(c.kind), c.name);
    }
    EXPECT_EQ(enumName(eGameStatus::Lodding), "Lodding");
    EXPECT_EQ(enumName(eCharacterStatus::Wait), "Wait");
    EXPECT_EQ(enumValue(eCharacterStatus::Wait), 21);
}

// A failed lookup has three forms: parseEnum gives an empty optional, enumName an empty string,
// and parseEnumOrFail throws.
TEST(Enums, UnknownNamesAndValuesAreNoneAndContentErrorsNameTheirPlace) {
    EXPECT_FALSE(parseEnum<ePrefabs>("Catapult").has_value()); // the content's spelling is "CatapuIt"
    // Case counts: "paladin" is unknown, while "Paladin" parses below.
    EXPECT_FALSE(parseEnum<ePrefabs>("paladin").has_value());
    EXPECT_FALSE(parseEnum<ePrefabs>("").has_value());
    // 1154 comes right after MonsterMax (1153) and belongs to no named kind.
    EXPECT_EQ(enumName(static_cast<ePrefabs>(1154)), "");
    EXPECT_FALSE(isListed(static_cast<eEquipment>(1)));
    EXPECT_EQ(parseEnumOrFail<ePrefabs>("Paladin", "units/Paladin"), ePrefabs::Paladin);
    // A plain try is used because the message itself is examined; FAIL ends the test if the call
    // returns.
    try {
        parseEnumOrFail<ePrefabs>("Paladine", "units/Paladine");
        FAIL() << "no error";
    } catch (const wg::EngineError& error) {
        // The message must carry both the place passed in and the enumeration's name, so that a
        // bad entry can be found in the content.
        EXPECT_NE(std::string(error.what()).find("units/Paladine"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("ePrefabs"), std::string::npos);
    }
}

TEST(Enums, TeamsAndWorkerHuts) {
    EXPECT_EQ(opposingTeam(eTeam::Team1), eTeam::Team2);
    EXPECT_EQ(opposingTeam(eTeam::Team2), eTeam::Team1);
    // Only these three types have a hut here; each must survive the trip to its building name and
    // back.
    for (eWorkerType type : {eWorkerType::JewelWorker, eWorkerType::GoldWorker, eWorkerType::WoodWorker})
        EXPECT_EQ(GlobalEnum::ReplaceWorkerType(GlobalEnum::ReplaceWorkerString(type)), type);
    EXPECT_EQ(GlobalEnum::ReplaceWorkerString(eWorkerType::GoldWorker), "bldg_workerhut_02");
    // A type without a hut gives an empty name, and a building name outside the three gives None;
    // neither is an error.
    EXPECT_EQ(GlobalEnum::ReplaceWorkerString(eWorkerType::None), "");
    EXPECT_EQ(GlobalEnum::ReplaceWorkerString(eWorkerType::Enhance), "");
    EXPECT_EQ(GlobalEnum::ReplaceWorkerType("bldg_workerhut_04"), eWorkerType::None);
}
