// Records and collections stored as Base64 of a binary object stream: round trips of every member type and
// collection shape, the bytes our writer lays down, the forms other writers use, and damaged input.

#include "gamedata/storage/StoredText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

// The test's own namespace keeps the names it uses unqualified from the sources compiled beside it.
namespace nrbf_test {
namespace {

using namespace wg;
using namespace wg::nrbf;
using Bytes = std::vector<std::uint8_t>;

// Turns C++ values into the binary object stream and back, and compares the outcome with the
// value, with bytes built by hand or with an expected refusal. The record types describe
// themselves through a stored name and a members function, and the templates toStoredBytes and
// fromStoredBytes work from that; the text forms add Base64 around the same bytes. Stream writes
// records one field at a time, for exact layouts, other writers' forms and damage. A failed read
// returns an empty optional and can leave a reason in an error string.
enum class Kind : std::int32_t { Cannon = 1302, Archer = 1500, Knight = 1501 };
// The name a stream carries for this enum, which differs from its C++ name; the layout test below
// finds it in the written bytes.
constexpr std::string_view storedName(Kind) { return "ePrefabs"; }

struct Option {
    std::int32_t _abilIdx = 0;
    float _value = 0;
    static constexpr std::string_view storedName = "sItemOption";
    static constexpr bool storedAsValue = true;
    // Pairs each stored name with its field. The quoted name is what goes into the stream and what
    // a reader matches, so changing it makes older data unreadable for that field, while renaming
    // the C++ field alone does not.
    template <class M> static void members(M& m) {
        m("_abilIdx", &Option::_abilIdx);
        m("_value", &Option::_value);
    }
    bool operator==(const Option&) const = default;
};

struct Item {
    std::int32_t _iNo = 0;
    bool _newIcon = false;
    std::vector<Option> _optionList;
    static constexpr std::string_view storedName = "Item";
    template <class M> static void members(M& m) {
        m("_iNo", &Item::_iNo);
        m("_newIcon", &Item::_newIcon);
        m("_optionList", &Item::_optionList);
    }
    bool operator==(const Item&) const = default;
};

// Holds a field for each kind of member the round trip has to cover. A new field must be added
// here, in members() and with a value other than its default in sample(); left out of members(),
// it would come back as the default and the comparison would fail.
struct Everything {
    bool flag = false;
    std::int32_t count = 0;
    std::int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    std::string name;
    Kind kind = Kind::Cannon;
    std::array<std::int32_t, 3> levels{};
    Option option;
    Item item;
    std::optional<Item> noItem;
    std::optional<Item> someItem;
    std::optional<std::string> noText;
    std::vector<std::int32_t> numbers;
    std::vector<bool> flags;
    std::vector<Kind> kinds;
    std::vector<std::string> names;
    std::vector<std::optional<Item>> sparse;
    OrderedMap<std::int32_t, std::int32_t> counts;
    static constexpr std::string_view storedName = "Everything";
    template <class M> static void members(M& m) {
        m("flag", &Everything::flag);
        m("count", &Everything::count);
        m("big", &Everything::big);
        m("ratio", &Everything::ratio);
        m("precise", &Everything::precise);
        m("name", &Everything::name);
        m("kind", &Everything::kind);
        m("levels", &Everything::levels);
        m("option", &Everything::option);
        m("item", &Everything::item);
        m("noItem", &Everything::noItem);
        m("someItem", &Everything::someItem);
        m("noText", &Everything::noText);
        m("numbers", &Everything::numbers);
        m("flags", &Everything::flags);
        m("kinds", &Everything::kinds);
        m("names", &Everything::names);
        m("sparse", &Everything::sparse);
        m("counts", &Everything::counts);
    }
    bool operator==(const Everything&) const = default;
};

// The record used for the other writer's list. Its stored name is Bldg, so a stream that says
// Building would not match it.
struct Building {
    std::int32_t _bldgNo = 0;
    std::string _bldgIndexName;
    std::int32_t _slotNo = -1;
    static constexpr std::string_view storedName = "Bldg";
    template <class M> static void members(M& m) {
        m("_bldgNo", &Building::_bldgNo);
        m("_bldgIndexName", &Building::_bldgIndexName);
        m("_slotNo", &Building::_slotNo);
    }
    bool operator==(const Building&) const = default;
};

// Contains itself through its list, so one small stream can describe deep, shared or circular
// data. It has no comparison, because the tests just ask whether reading succeeds.
struct Tree {
    std::int32_t v = 0;
    std::vector<Tree> children;
    static constexpr std::string_view storedName = "Tree";
    template <class M> static void members(M& m) {
        m("v", &Tree::v);
        m("children", &Tree::children);
    }
};

Everything sample() {
    Everything e;
    e.flag = true;
    e.count = -123456;
    // 2^40 does not fit in 32 bits, so cutting the value on the way would show.
    e.big = std::int64_t(1) << 40;
    e.ratio = 0.1f;
    e.precise = -2.5e-300;
    // The umlaut takes two bytes in UTF-8, so the stored length must count bytes and not letters.
    e.name = "Hänsel";
    e.kind = Kind::Knight;
    e.levels = {1, 1, 0};
    e.option = {7, 1.5f};
    e.item = {10003, true, {{1, 0.25f}, {2, -3.0f}}};
    e.someItem = Item{50001, false, {}};
    e.numbers = {3, -1, 2147483647};
    e.flags = {true, false, true};
    e.kinds = {Kind::Archer, Kind::Cannon, Kind::Archer};
    e.names = {"a", "", "Hänsel", "a"}; // repeats are written once and referred to
    // Holds a single null at the front and two in a row further on, since a run of nulls can be
    // stored as one record with a count.
    e.sparse = {std::nullopt, Item{1, false, {}}, std::nullopt, std::nullopt, Item{2, true, {}}};
    e.counts = {{30, 3}, {10, 1}, {20, 2}};
    return e;
}

const std::string listOfInt32 = "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
                                "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// Hand-written streams, for the forms our writer does not use and for damage.
struct Stream {
    Bytes bytes;
    Stream& u8(int value) {
        bytes.push_back(std::uint8_t(value));
        return *this;
    }
    // Takes 64 bits so that negative and large unsigned values can both be passed, then writes the
    // low 32 bits with the lowest byte first: 1302 is 0x0516 and becomes 16 05 00 00.
    Stream& i32(std::int64_t value) {
        for (int i = 0; i < 4; ++i) u8(int(std::uint32_t(value) >> (8 * i) & 0xFF));
        return *this;
    }
    Stream& text(std::string_view s) {
        // The length goes first, seven bits to a byte from the low end, with the high bit set
        // while more bytes follow: 200 becomes C8 01. The test for the end comes after the write,
        // so an empty text still gets its one zero byte.
        for (std::size_t n = s.size();; n >>= 7) {
            u8(int(n & 0x7F) | (n > 0x7F ? 0x80 : 0));
            if (n <= 0x7F) break;
        }
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    Stream& raw(std::initializer_list<int> values) {
        for (int value : values) u8(value);
        return *this;
    }
    Stream& record(RecordType type) { return u8(int(type)); }
    // Writes the id of the root object, a header id of -1 and the version 1.0. The root id decides
    // which object the reader returns.
    Stream& header(int root = 1) { return record(RecordType::SerializedStreamHeader).i32(root).i32(-1).i32(1).i32(0); }
    Stream& end() { return record(RecordType::MessageEnd); }
    // The class record of a list of Int32, up to its member values.
    Stream& int32List(int id) {
        // The caller must append three values in the order of the names: the reference to the
        // array, the count in use and the version.
        record(RecordType::SystemClassWithMembersAndTypes).i32(id).text(listOfInt32).i32(3);
        return text("_items").text("_size").text("_version").raw({7, 0, 0, 8, 8, 8});
    }
};

// Meant for plain ASCII names: where char is signed, a byte of 0x80 or more would not compare
// equal to its character.
bool contains(const Bytes& bytes, std::string_view text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// Finds the last byte that is not zero, which is the end record because the writer fills the rest
// with zeros. The distance from rend() counts that byte too, hence the minus one. The input must
// hold at least one non-zero byte, or the result would wrap around.
std::size_t endRecordAt(const Bytes& bytes) {
    auto last = std::find_if(bytes.rbegin(), bytes.rend(), [](std::uint8_t b) { return b != 0; });
    return std::size_t(bytes.rend() - last) - 1;
}

// A tree whose every level refers twice to the next; with `cycle`, the root's children are the root.
Bytes sharedChain(int levels, bool cycle) {
    const std::string list = "System.Collections.Generic.List`1[[Tree, Test]]";
    constexpr int lib = 100;
    Stream s;
    s.header().record(RecordType::BinaryLibrary).i32(lib).text("Test");
    for (int k = 0; k < levels; ++k) {
        // Each level takes three ids: the tree, its list and the list's array. Level 0 has 1, 2
        // and 3, level 1 has 4, 5 and 6. They have to stay below the library's id 100, and 28
        // levels end at 84.
        int tree = 1 + 3 * k;
        if (k == 0) {
            s.record(RecordType::ClassWithMembersAndTypes).i32(tree).text("Tree").i32(2).text("v").text("children");
            s.u8(0).u8(3).u8(8).text(list).i32(lib);
        } else {
            // Later trees reuse the class description written with object 1, so they carry just an
            // id and their values.
            s.record(RecordType::ClassWithId).i32(tree).i32(1);
        }
        s.i32(k).record(RecordType::MemberReference).i32(tree + 1);
        if (k == 0) {
            s.record(RecordType::SystemClassWithMembersAndTypes).i32(tree + 1).text(list).i32(3);
            s.text("_items").text("_size").text("_version").u8(4).u8(0).u8(0).text("Tree[]").i32(lib).u8(8).u8(8);
        } else {
            // In the same way, later lists reuse the description written with list 2.
            s.record(RecordType::ClassWithId).i32(tree + 1).i32(2);
        }
        // The list's three values: the reference to its array, a count of 2 and a version of 0.
        s.record(RecordType::MemberReference).i32(tree + 2).i32(2).i32(0);
        s.record(RecordType::BinaryArray).i32(tree + 2).u8(0).i32(1).i32(2).u8(4).text("Tree").i32(lib);
        bool last = k == levels - 1;
        for (int n = 0; n < 2; ++n) {
            // Both elements point to the same object, tree + 3 being the tree of the next level.
            // The last level ends in nulls unless the chain is to lead back to object 1.
            if (last && !cycle)
                s.record(RecordType::ObjectNull);
            else
                s.record(RecordType::MemberReference).i32(cycle ? 1 : tree + 3);
        }
    }
    return s.end().bytes;
}

TEST(StoredText, RecordWithEveryMemberTypeRoundTrips) {
    Everything e = sample();
    std::string text = toStoredText(e);
    std::string error;
    auto back = fromStoredText<Everything>(text, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, e);
    // The default record covers the empty side: empty texts and collections, and optionals without
    // a value.
    EXPECT_EQ(fromStoredText<Everything>(toStoredText(Everything{})), Everything{});
}

TEST(StoredText, ListsAndDictionariesRoundTripInOrder) {
    std::vector<Item> items = {{3, false, {{1, 2.0f}}}, {1, true, {}}, {2, false, {{4, 0.5f}, {5, 6.0f}}}};
    EXPECT_EQ(fromStoredText<std::vector<Item>>(toStoredText(items)), items);
    // An empty collection must come back as an empty collection and not as a failed read.
    EXPECT_EQ(fromStoredText<std::vector<Item>>(toStoredText(std::vector<Item>{})), std::vector<Item>{});

    OrderedMap<Kind, Item> byKind = {{Kind::Knight, items[0]}, {Kind::Cannon, items[1]}, {Kind::Archer, items[2]}};
    OrderedMap<std::int32_t, std::int32_t> counts = {{5, 50}, {-1, 10}, {3, 30}};
    OrderedMap<std::string, std::int32_t> upgrades = {{"zeta", 1}, {"alpha", 2}, {"mid", 3}};
    EXPECT_EQ(fromStoredText<decltype(byKind)>(toStoredText(byKind)), byKind);
    EXPECT_EQ(fromStoredText<decltype(counts)>(toStoredText(counts)), counts);
    EXPECT_EQ(fromStoredText<decltype(upgrades)>(toStoredText(upgrades)), upgrades);
    EXPECT_EQ(fromStoredText<decltype(counts)>(toStoredText(decltype(counts){})), decltype(counts){});
}

TEST(StoredBytes, ListOfInt32IsLaidOutAsTheSystemList) {
    Stream expected;
    expected.header().int32List(1);
    // The array is not inside the list but follows it as object 2, so the list holds a reference,
    // the count 2 and the version 0.
    expected.record(RecordType::MemberReference).i32(2).i32(2).i32(0);
    expected.record(RecordType::ArraySinglePrimitive).i32(2).i32(2).u8(8).i32(7).i32(-2).end();
    // The writer returns its whole buffer, so the expected bytes need the zeros up to 256 as well.
    expected.bytes.resize(256, 0);
    EXPECT_EQ(toStoredBytes(std::vector<std::int32_t>{7, -2}), expected.bytes);
}

// The smallest record with both an enum and a text, so its whole stream can be spelled out by
// hand. Its default kind is the 1500 that appears in the expected bytes.
struct Tag {
    Kind _myKind = Kind::Archer;
    std::string _name = "x";
    static constexpr std::string_view storedName = "Tag";
    template <class M> static void members(M& m) {
        m("_myKind", &Tag::_myKind);
        m("_name", &Tag::_name);
    }
};

TEST(StoredBytes, GameRecordNamesItsLibraryAndEnum) {
    Stream expected;
    // The root keeps id 1 although its library is written first with id 2; the enum and the text
    // then take 3 and 4.
    expected.header().record(RecordType::BinaryLibrary).i32(2).text(gameLibrary);
    expected.record(RecordType::ClassWithMembersAndTypes).i32(1).text("Tag").i32(2).text("_myKind").text("_name");
    // The first 2 completes the type of the enum member, the second is the library of the record
    // itself.
    expected.u8(4).u8(1).text("ePrefabs").i32(2).i32(2);
    // An enum is written as an object of its own, with its number in a single member named
    // value__.
    expected.record(RecordType::ClassWithMembersAndTypes).i32(3).text("ePrefabs").i32(1).text("value__");
    expected.u8(0).u8(8).i32(2).i32(1500);
    expected.record(RecordType::BinaryObjectString).i32(4).text("x").end();
    expected.bytes.resize(256, 0);
    EXPECT_EQ(toStoredBytes(Tag{}), expected.bytes);
}

TEST(StoredBytes, DictionaryCarriesTheSystemDictionaryMembers) {
    OrderedMap<Kind, Item> byKind = {{Kind::Knight, Item{}}, {Kind::Archer, Item{}}};
    Bytes bytes = toStoredBytes(byKind);
    constexpr const char* kDictionaryType =
        "System.Collections.Generic.Dictionary`2[[ePrefabs, Wardgate, Version=1.0.0.0, Culture=neutral, "
        "PublicKeyToken=null],[Item, Wardgate, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null]]";
    for (std::string_view name :
         {kDictionaryType, "Version", "Comparer", "HashSize", "KeyValuePairs",
          "System.Collections.Generic.EnumEqualityComparer`1[[ePrefabs, Wardgate",
          "System.Collections.Generic.KeyValuePair`2[[ePrefabs, Wardgate", "key", "value", "value__", "_optionList",
          "System.Collections.Generic.List`1[[sItemOption, Wardgate"}) {
        // This checks that the names occur, not where they stand; the round trips cover the
        // structure.
        EXPECT_TRUE(contains(bytes, name)) << name;
    }
    // The comparer's type follows the key: an enum key names the enum comparer above, an integer
    // key the generic one.
    EXPECT_TRUE(contains(toStoredBytes(OrderedMap<std::int32_t, std::int32_t>{{1, 2}}),
                         "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32, mscorlib"));
}

TEST(StoredBytes, EndRecordIsFollowedByZerosToTheBufferSize) {
    // Forty records are needed to outgrow the first 256 bytes and make the buffer grow.
    std::vector<Item> many(40, Item{10001, true, {{1, 1.0f}}});
    Bytes bytes = toStoredBytes(many);
    EXPECT_GT(bytes.size(), 256u);
    // A power of two shares no bit with the number below it: 512 & 511 is 0, while 768 & 767 is
    // 512.
    EXPECT_EQ(bytes.size() & (bytes.size() - 1), 0u) << "grows by doubling from 256";
    std::size_t end = endRecordAt(bytes);
    EXPECT_EQ(bytes[end], std::uint8_t(RecordType::MessageEnd));
    // At least one byte must follow the end record, or overwriting the rest would prove nothing.
    ASSERT_LT(end + 1, bytes.size());

    // Whatever follows the end record is not read.
    std::fill(bytes.begin() + std::ptrdiff_t(end) + 1, bytes.end(), 0xAB);
    EXPECT_EQ(fromStoredBytes<std::vector<Item>>(bytes), many);
}

// Another writer's list: its own library name, spare capacity, members in another order plus one we do not know,
// a repeated class by id, and one text referred to twice; objects after the objects that refer to them.
TEST(StoredBytes, ReadsTheFormsOtherWritersUse) {
    const std::string lib = "Other, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null";
    Stream s;
    s.header().record(RecordType::BinaryLibrary).i32(2).text(lib);
    s.record(RecordType::SystemClassWithMembersAndTypes)
        .i32(1)
        .text("System.Collections.Generic.List`1[[Bldg, " + lib + "]]");
    s.i32(3).text("_items").text("_size").text("_version").u8(4).u8(0).u8(0).text("Bldg[]").i32(2).u8(8).u8(8);
    // The count is 2 while the array has room for 4, so the reader must go by the count and leave
    // the spare places out.
    s.record(RecordType::MemberReference).i32(3).i32(2).i32(5);
    s.record(RecordType::BinaryArray).i32(3).u8(0).i32(1).i32(4).u8(4).text("Bldg").i32(2);
    s.record(RecordType::MemberReference).i32(4).record(RecordType::MemberReference).i32(5);
    // One record stands for two nulls and fills places 3 and 4 of the array.
    s.record(RecordType::ObjectNullMultiple256).u8(2);
    // The names come in another order than in Building::members, so values have to be matched by
    // name and not by position.
    s.record(RecordType::ClassWithMembersAndTypes).i32(4).text("Bldg").i32(4);
    s.text("_slotNo")
        .text("_bldgIndexName")
        .text("_extra")
        .text("_bldgNo")
        .u8(0)
        .u8(1)
        .u8(0)
        .u8(0)
        .u8(8)
        .u8(8)
        .u8(8)
        .i32(2);
    // In the order just named: slot 7, the text as object 6, 99 for the member that is read and
    // dropped, and number 101.
    s.i32(7).record(RecordType::BinaryObjectString).i32(6).text("bldg_workerhut").i32(99).i32(101);
    // Object 5 takes its class from object 4 and its text from object 6. Its slot of -1 and number
    // of 102 make the second record expected below.
    s.record(RecordType::ClassWithId).i32(5).i32(4).i32(-1).record(RecordType::MemberReference).i32(6).i32(0).i32(102);
    s.end();

    std::string error;
    auto read = fromStoredBytes<std::vector<Building>>(s.bytes, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, (std::vector<Building>{{101, "bldg_workerhut", 7}, {102, "bldg_workerhut", -1}}));
}

TEST(StoredText, ValueOfAnotherTypeIsRefused) {
    std::string error;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_FALSE(
        (fromStoredText<OrderedMap<std::int32_t, std::int32_t>>(toStoredText(std::vector<std::int32_t>{1}), &error)));
    EXPECT_NE(error.find("expected System.Collections.Generic.Dictionary"), std::string::npos) << error;
    // Both are records from the same library, so it is the class name that tells them apart.
    EXPECT_FALSE(fromStoredText<Building>(toStoredText(Item{})));
    EXPECT_FALSE(fromStoredText<std::vector<std::string>>(toStoredText(std::vector<std::int32_t>{1})));
    EXPECT_FALSE(fromStoredText<Item>("not base64!", &error));
    EXPECT_EQ(error, "not Base64 text");
}

TEST(StoredBytes, DamagedStreamsFailCleanly) {
    Bytes valid = toStoredBytes(sample());
    std::size_t end = endRecordAt(valid);
    // Cuts the stream at each length below the end record's position. Every such piece lacks some
    // data, so a reader that ran past the end or accepted a partial record would be caught.
    for (std::size_t n = 0; n < end; ++n) {
        EXPECT_FALSE(fromStoredBytes<Everything>(Bytes(valid.begin(), valid.begin() + std::ptrdiff_t(n)))) << n;
    }

    using R = RecordType;
    // Each case appends its records behind a valid header, and the loop adds the end record, so
    // the fault lies in the part the case wrote.
    struct Case {
        const char* what;
        std::function<void(Stream&)> afterHeader;
    };
    const Case cases[] = {
        {"unknown record", [](Stream& s) { s.u8(99); }},
        {"array beyond the input", [](Stream& s) { s.record(R::ArraySinglePrimitive).i32(1).i32(0x7FFFFFFF).u8(8); }},
        {"text beyond the input",
         [](Stream& s) {
             // Four bytes of 255 give 28 set bits and the 7 adds three more, for a length of
             // 2,147,483,647 with no text behind it.
             s.record(R::BinaryObjectString).i32(1).raw({255, 255, 255, 255, 7});
         }},
        {"text length in six bytes",
         [](Stream& s) {
             // The value is 0, so it is the length's own encoding that is refused: 32 bits never
             // need more than five bytes.
             s.record(R::BinaryObjectString).i32(1).raw({128, 128, 128, 128, 128, 0});
         }},
        {"negative member count",
         [](Stream& s) { s.record(R::SystemClassWithMembersAndTypes).i32(1).text("X").i32(-1); }},
        {"two billion nulls",
         [](Stream& s) {
             // The nulls match the array exactly, so the counts agree with each other. It has to
             // be refused for its size, as a few bytes would otherwise demand two billion places.
             s.record(R::ArraySingleObject).i32(1).i32(0x7FFFFFFF).record(R::ObjectNullMultiple).i32(0x7FFFFFFF);
         }},
        {"nulls beyond the array",
         [](Stream& s) { s.record(R::ArraySingleObject).i32(1).i32(2).record(R::ObjectNullMultiple256).u8(3); }},
        {"four billion elements",
         [](Stream& s) {
             // 65536 x 65536 is 2^32, which becomes 0 in 32 bits; a product taken that way would
             // pass for an empty array.
             s.record(R::BinaryArray).i32(1).u8(2).i32(2).i32(65536).i32(65536).raw({0, 8});
         }},
        {"id used twice",
         [](Stream& s) {
             // A reference to 1 could mean either text, so the second use of an id is an error.
             s.record(R::BinaryObjectString).i32(1).text("a").record(R::BinaryObjectString).i32(1).text("b");
         }},
        {"missing root", [](Stream& s) { s.record(R::BinaryObjectString).i32(2).text("a"); }},
        {"unknown class id", [](Stream& s) { s.record(R::ClassWithId).i32(1).i32(5); }},
        {"unknown library", [](Stream& s) { s.record(R::ClassWithMembersAndTypes).i32(1).text("Tree").i32(0).i32(9); }},
        {"reference to nothing", [&](Stream& s) { s.int32List(1).record(R::MemberReference).i32(99).i32(1).i32(0); }},
    };
    for (const auto& c : cases) {
        Stream s;
        // header() returns the stream itself, so the case writes into the same bytes that are read
        // below.
        c.afterHeader(s.header());
        std::string error;
        EXPECT_FALSE(fromStoredBytes<std::vector<std::int32_t>>(s.end().bytes, &error)) << c.what;
        // A refusal has to come with a reason.
        EXPECT_FALSE(error.empty()) << c.what;
    }

    Stream version;
    // The header is spelled out because header() always writes version 1, and here the major
    // version is 2.
    version.record(R::SerializedStreamHeader).i32(1).i32(-1).i32(2).i32(0).end();
    Stream deep;
    deep.header().record(R::SystemClassWithMembersAndTypes).i32(1).text("Deep").i32(1).text("next").u8(2);
    // Each object's one member is the next object, written in place, so the reader goes a level
    // deeper 100,000 times. Without a limit on depth a recursive reader would run out of stack.
    // Ids start at 2 because the outermost object has 1.
    for (int i = 0; i < 100000; ++i) deep.record(R::ClassWithId).i32(i + 2).i32(1);
    deep.record(R::ObjectNull).end();
    const std::pair<const char*, Bytes> trees[] = {
        {"another version", version.bytes},
        {"objects nested too deeply", deep.bytes},
        {"a list that holds itself", sharedChain(1, true)},
        {"references that double at every level", sharedChain(28, false)},
    };
    for (const auto& [what, bytes] : trees) {
        std::string error;
        EXPECT_FALSE(fromStoredBytes<Tree>(bytes, &error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
    // Sharing itself is allowed: four levels unfold to 1 + 2 + 4 + 8 = 15 trees.
    EXPECT_TRUE(fromStoredBytes<Tree>(sharedChain(4, false))) << "a small shared chain is fine";
}

TEST(StoredBytes, RandomMutationsNeverCrash) {
    Bytes valid = toStoredBytes(sample());
    // Drops the zeros behind the end record, as edits there would change nothing that is read.
    valid.resize(endRecordAt(valid) + 1);
    // The fixed seed gives the same mutations on each run, so a failing round can be repeated.
    std::mt19937 random(20240611);
    const std::uint32_t boundaries[] = {0, 1, 0x7F, 0x80, 0xFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    int decoded = 0;
    for (int round = 0; round < 2000; ++round) {
        Bytes bytes = valid;
        // One to three edits a round, each at a fresh position within the current size, because
        // erasing and inserting change it.
        for (int edits = 1 + int(random() % 3); edits > 0; --edits) {
            std::size_t at = random() % bytes.size();
            switch (random() % 4) {
            case 0:
                bytes[at] = std::uint8_t(random());
                break;
            case 1:
                bytes.erase(bytes.begin() + std::ptrdiff_t(at));
                break;
            case 2:
                bytes.insert(bytes.begin() + std::ptrdiff_t(at), std::uint8_t(random()));
                break;
            default:
                // Stops at the end of the stream when fewer than four bytes remain.
                for (int i = 0; i < 4 && at + std::size_t(i) < bytes.size(); ++i)
                    bytes[at + std::size_t(i)] = std::uint8_t(boundaries[random() % 8] >> (8 * i));
            }
        }
        // A mutation may still decode, for example when it hits the digits of a number, so
        // successes are counted and not treated as failures.
        decoded += fromStoredBytes<Everything>(bytes).has_value();
    }
    // Surviving all rounds is the main point; this adds that at least one damaged stream must have
    // been refused.
    EXPECT_LT(decoded, 2000) << "mutations were read without complaint throughout";
}

TEST(Base64, EncodesAndDecodesWithPadding) {
    // The lengths run through all remainders by three: one byte left over takes two padding signs,
    // two take one, and none takes no padding.
    const std::pair<std::string_view, std::string_view> known[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (auto [plain, encoded] : known) {
        Bytes bytes(plain.begin(), plain.end());
        EXPECT_EQ(encodeBase64(bytes), encoded);
        EXPECT_EQ(decodeBase64(encoded), bytes) << encoded;
    }
    // All 256 byte values, so that no value is lost or changed by a signed character on the way.
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[std::size_t(i)] = std::uint8_t(i);
    EXPECT_EQ(decodeBase64(encodeBase64(all)), all);
}

TEST(Base64, RejectsTextNoEncoderWrites) {
    // Covers missing or misplaced padding, white space, foreign characters and the URL alphabet's
    // - and _. Two entries have unused bits that are not zero: "Zh==" would give the same byte as
    // "Zg==", and "Zm9=" the same two as "Zm8=". Refusing them leaves one text for each sequence
    // of bytes.
    for (std::string_view bad : {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm 9v",
                                 "Zm9v!A==", "Zh==", "Zm9=", "Zm-v", "Zm_v"}) {
        EXPECT_FALSE(decodeBase64(bad)) << bad;
    }
}

} // namespace
} // namespace nrbf_test
