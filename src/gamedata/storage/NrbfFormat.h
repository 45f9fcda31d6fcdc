#pragma once
// The vocabulary of the MS-NRBF record stream in which whole records and collections of the player's state are
// stored: the record, member and primitive type codes, the names written for system and game types, and the
// description of one class's members that both the writer and the reader use.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace wg::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a member's value is laid out: Primitive values are written bare, all others as a record of their own.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    None = 0, // not a code of the stream: marks "no primitive" in our own tables
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

inline constexpr std::int32_t majorVersion = 1;
inline constexpr std::int32_t minorVersion = 0;
inline constexpr std::int32_t rootObjectId = 1;
inline constexpr std::int32_t noHeaderId = -1;

inline constexpr const char* systemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr const char* gameLibrary = "Wardgate, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

inline constexpr const char* listTypePrefix = "System.Collections.Generic.List`1";
inline constexpr const char* dictionaryTypePrefix = "System.Collections.Generic.Dictionary`2";
inline constexpr const char* keyValuePairTypePrefix = "System.Collections.Generic.KeyValuePair`2";

// The declared type of one member (or of an array's elements). `className` is set for SystemClass and Class;
// Class types live in the game's library.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
};

struct MemberLayout {
    std::string name;
    MemberType type;
};

// A class as the stream describes it once, before its first instance; later instances refer to it.
struct ClassLayout {
    std::string name;
    bool inGameLibrary = false;
    std::vector<MemberLayout> members;
};

// A stored value that does not decode: damaged, cut short, of another type than asked, or beyond our limits.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace wg::nrbf
