/*
 * Reads a record stream front to back in one pass and builds the graph's nodes, classes and id
 * table. Parser takes the header, then top-level records until the end record; class and array
 * records call back into the record reader for what they contain. References are stored as ids and
 * looked up later by Graph::node, so an object may refer to one that comes after it. Failures in
 * the parser go through fail, which throws and so abandons the half-built graph.
 */
#include "gamedata/storage/NrbfGraph.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <limits>
#include <unordered_set>

namespace wg::nrbf {
namespace {

constexpr int maxDepth = 64;
constexpr int maxRank = 32;
// Runs of nulls are the one thing that takes more values than bytes; this much room is left for them.
constexpr std::size_t valueAllowance = 1 << 16;
constexpr int maxLengthBytes = 5;
constexpr std::uint8_t moreLengthBits = 0x80;
constexpr std::uint8_t lastLengthByteLimit = 0x08; // the fifth byte carries bits 28 to 30 only

// The bytes one value takes, or the least it can take for Char and Decimal, whose width varies. It
// bounds array lengths before memory is reserved, and primitive() reads exactly this many bytes
// for unsigned types, so their sizes must be exact.
std::size_t primitiveMinSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    default:
        return 1;
    }
}

bool isClassRecord(RecordType type) {
    return type >= RecordType::ClassWithId && type <= RecordType::ClassWithMembersAndTypes;
}
bool isArrayRecord(RecordType type) {
    return type == RecordType::BinaryArray ||
           (type >= RecordType::ArraySinglePrimitive && type <= RecordType::ArraySingleString);
}

} // namespace

// Holds the state of a single parse: the read position, the remaining value budget, the nesting
// depth, and the libraries and classes seen so far. It fills the caller's graph in place and is
// used for one run.
class Parser {
public:
    Parser(std::span<const std::uint8_t> in, Graph& graph)
        : in_(in), graph_(graph), valueBudget_(2 * in.size() + valueAllowance) {}

    void run() {
        header();
        while (topLevelRecord()) {
        }
        // Checked after the last record, as the root may stand anywhere in the stream.
        if (!graph_.ids_.contains(rootId_)) fail("the root object is missing");
        graph_.root_ = ObjectRef{rootId_};
    }

private:
    // Counts one level for as long as it lives, so each return path of a class or array record
    // gives the level back. The limit keeps the recursion from exhausting the call stack: 64
    // levels pass and the 65th fails.
    struct Nesting {
        explicit Nesting(Parser& p) : parser(p) {
            if (++parser.depth_ > maxDepth) parser.fail("objects nested too deeply");
        }
        ~Nesting() { --parser.depth_; }
        Parser& parser;
    };

    // The position is where reading stopped, so it often lies just after the value at fault: a bad
    // type code in byte 20 is reported as byte 21.
    [[noreturn]] void fail(const std::string& what) const {
        throw DecodeError("byte " + std::to_string(pos_) + ": " + what);
    }

    std::size_t left() const { return in_.size() - pos_; }
    // Nearly all input passes through here, and the check comes before any byte is touched. The
    // lowest byte comes first: 0x2C 0x01 gives 0x012C, or 300. A count of zero reads nothing and
    // returns 0.
    std::uint64_t little(std::size_t byteCount) {
        if (left() < byteCount) fail("cut short");
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < byteCount; ++i) value |= std::uint64_t(in_[pos_ + i]) << (8 * i);
        pos_ += byteCount;
        return value;
    }
    std::uint8_t u8() { return std::uint8_t(little(1)); }
    std::int32_t i32() { return std::int32_t(std::uint32_t(little(4))); }

    // A count of things that each take at least `minBytes` of what is left.
    std::size_t count(std::int32_t n, std::size_t minBytes) {
        // Must precede the cast, which would turn a negative number into a huge size. With
        // minBytes of 0 this is the sole check, for lengths that the remaining bytes cannot bound.
        if (n < 0) fail("negative count");
        if (std::size_t(n) * minBytes > left()) fail("count beyond the input");
        return std::size_t(n);
    }

    // The length comes first, seven bits per byte with the lowest first, and the top bit says that
    // another byte follows: 0xAC 0x02 is 44 + 2 * 128 = 300. The characters are copied as they
    // are, without checking their encoding.
    std::string text() {
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b = u8();
            // Also refuses a fifth byte that asks for a sixth, so the loop ends here at the latest
            // and the length fits a non-negative 32-bit integer.
            if (i == maxLengthBytes - 1 && b >= lastLengthByteLimit) fail("bad text length");
            length |= std::uint32_t(b & (moreLengthBits - 1)) << (7 * i);
            if ((b & moreLengthBits) == 0) break;
        }
        std::size_t size = count(std::int32_t(length), 1);
        std::string result(reinterpret_cast<const char*>(in_.data() + pos_), size);
        pos_ += size;
        return result;
    }

    // Called before the values are stored, so the budget limits memory and not just the final
    // size. Comparing first keeps the unsigned subtraction from wrapping. For 100 bytes of input
    // the budget is 200 + 65536 = 65736 values.
    void spend(std::size_t values) {
        if (values > valueBudget_) fail("more values than the input can hold");
        valueBudget_ -= values;
    }

    // Accepts any byte, even one that names no record type; the callers refuse what they do not
    // handle.
    RecordType recordType() { return RecordType(u8()); }

    PrimitiveType primitiveType() {
        auto type = PrimitiveType(u8());
        // Code 4 is a gap in the enumeration and has to be excluded by hand. Null and String lie
        // above the upper bound and are refused too.
        bool valid = type >= PrimitiveType::Boolean && type <= PrimitiveType::UInt64 && type != PrimitiveType(4);
        if (!valid) fail("bad primitive type");
        return type;
    }

    void header() {
        if (recordType() != RecordType::SerializedStreamHeader) fail("not a record stream");
        rootId_ = i32();
        i32(); // header id: no headers are read
        std::int32_t major = i32();
        std::int32_t minor = i32();
        if (major != majorVersion || minor != minorVersion) fail("unknown stream version");
    }

    bool topLevelRecord() {
        RecordType type = recordType();
        if (type == RecordType::MessageEnd) return false;
        // Handled here rather than in record(), which expects an object to follow a library,
        // whereas at the top level the end record may come next.
        if (type == RecordType::BinaryLibrary) {
            library();
            return true;
        }
        if (!isClassRecord(type) && !isArrayRecord(type) && type != RecordType::BinaryObjectString)
            fail("record not allowed here");
        record(type);
        return true;
    }

    void library() {
        std::int32_t id = i32();
        // The name has to be read to reach the next record, but only the id is kept, for newClass
        // to check.
        text();
        libraries_.insert(id);
    }

    // A record in a member or element position, or an object at the top level.
    Value record(RecordType type) {
        // Libraries may be declared right before the object that needs them, even in the middle of
        // another object's members.
        while (type == RecordType::BinaryLibrary) {
            library();
            type = recordType();
        }
        if (isClassRecord(type)) return classRecord(type);
        if (isArrayRecord(type)) return arrayRecord(type);
        switch (type) {
        case RecordType::BinaryObjectString: {
            std::int32_t id = i32();
            Node node{.kind = Node::Kind::String};
            node.text = text();
            return addNode(std::move(node), id);
        }
        case RecordType::MemberPrimitiveTyped:
            return primitive(primitiveType());
        case RecordType::MemberReference:
            // Not checked here, as the target may still be to come. A missing one is reported when
            // Graph::node looks it up.
            return ObjectRef{i32()};
        case RecordType::ObjectNull:
            return std::monostate{};
        default:
            fail("record not allowed here");
        }
    }

    Value primitive(PrimitiveType type) {
        switch (type) {
        case PrimitiveType::Boolean:
            return u8() != 0;
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64:
            // Unsigned types widen to uint64_t and signed ones to int64_t, so a reader of the
            // graph meets two integer types instead of eight.
            return std::uint64_t(little(primitiveMinSize(type)));
        case PrimitiveType::SByte:
            // The step through int8_t carries the sign over: 0xFF becomes -1, not 255.
            return std::int64_t(std::int8_t(u8()));
        case PrimitiveType::Int16:
            return std::int64_t(std::int16_t(little(2)));
        case PrimitiveType::Int32:
            return std::int64_t(i32());
        case PrimitiveType::Int64:
            return std::int64_t(little(8));
        case PrimitiveType::Single:
            return std::bit_cast<float>(std::uint32_t(little(4)));
        case PrimitiveType::Double:
            return std::bit_cast<double>(little(8));
        case PrimitiveType::Char:
            return character();
        case PrimitiveType::Decimal:
            // A decimal is stored as text, which is read past so that the next value starts at the
            // right byte.
            text();
            return Unreadable{};
        default: // TimeSpan, DateTime
            little(8);
            return Unreadable{};
        }
    }

    // One character in UTF-8: its first byte tells how many follow.
    Value character() {
        std::uint8_t lead = u8();
        // The value 4 marks a lead byte from 0x80 to 0xBF, which can only continue a character,
        // not start one. 0xE2 gives 2, so three bytes are read in all.
        std::size_t more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 4;
        if (more > 3) fail("bad character");
        little(more);
        return Unreadable{};
    }

    // Reads what follows a type code, which depends on the code: a primitive type, a class name, a
    // class name with a library id, or nothing.
    MemberType typeInfo(BinaryType binary) {
        MemberType type{.binary = binary};
        switch (binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            type.primitive = primitiveType();
            break;
        case BinaryType::SystemClass:
            type.className = text();
            break;
        case BinaryType::Class:
            type.className = text();
            i32(); // library id: only the object's own library is checked
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            break;
        default:
            fail("bad member type");
        }
        return type;
    }

    Value classRecord(RecordType type) {
        // Taken before any member is read, since members can hold further classes and arrays.
        Nesting nesting(*this);
        std::int32_t id = i32();
        std::uint32_t info = type == RecordType::ClassWithId ? knownClass(i32()) : newClass(type);
        // Registered before the members are read, so that a nested object can name this one as the
        // source of its class. An object that borrowed its class is registered as well, and later
        // ones may refer to either id.
        metadata_[id] = info;
        const auto& types = memberTypes_[info];
        Node node{.kind = Node::Kind::Class, .classInfo = info};
        spend(types.size());
        node.values.reserve(types.size());
        for (const auto& memberType : types) node.values.push_back(memberValue(memberType));
        // The node is added after its members, so nested objects get lower indexes than the object
        // that holds them.
        return addNode(std::move(node), id);
    }

    std::uint32_t knownClass(std::int32_t metadataId) {
        auto found = metadata_.find(metadataId);
        if (found == metadata_.end()) fail("refers to an unknown class");
        return found->second;
    }

    std::uint32_t newClass(RecordType type) {
        ClassInfo info{.name = text()};
        // Each name takes at least its length byte, so the count cannot exceed the bytes left.
        std::size_t memberCount = count(i32(), 1);
        info.memberNames.reserve(memberCount);
        for (std::size_t i = 0; i < memberCount; ++i) info.memberNames.push_back(text());
        // Without type information in the record the defaults stay, and type Object makes
        // memberValue read a full record for each member.
        std::vector<MemberType> types(memberCount);
        bool typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
        if (typed) {
            count(std::int32_t(memberCount), 1);
            std::vector<BinaryType> binaries(memberCount);
            // The stream lists all type codes first and their details afterwards, hence two loops
            // that cannot be merged.
            for (auto& binary : binaries) binary = BinaryType(u8());
            for (std::size_t i = 0; i < memberCount; ++i) types[i] = typeInfo(binaries[i]);
        }
        bool inLibrary = type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes;
        // The library id comes last in the record, and its library must have been declared
        // earlier. System classes carry no such id.
        if (inLibrary && !libraries_.contains(i32())) fail("class of an unknown library");
        // Both lists grow together, so that one index finds a class's names in the graph and its
        // member types here.
        graph_.classes_.push_back(std::move(info));
        memberTypes_.push_back(std::move(types));
        return std::uint32_t(graph_.classes_.size() - 1);
    }

    Value memberValue(const MemberType& type) {
        if (type.binary == BinaryType::Primitive) return primitive(type.primitive);
        return record(recordType());
    }

    Value arrayRecord(RecordType type) {
        Nesting nesting(*this);
        std::int32_t id = i32();
        Node node{.kind = Node::Kind::Array};
        if (type == RecordType::BinaryArray) return binaryArray(id, std::move(node));
        std::int32_t length = i32();
        if (type == RecordType::ArraySinglePrimitive) {
            primitives(node, length, primitiveType());
        } else {
            // The length is checked for its sign alone, because a few bytes can stand for a long
            // run of nulls. The budget in elements() sets the real limit.
            elements(node, count(length, 0));
        }
        return addNode(std::move(node), id);
    }

    // Reads the general array form, with its own rank, dimension lengths and element type.
    // Elements of all dimensions go into one flat list, so lengths 2 and 3 give six values.
    Value binaryArray(std::int32_t id, Node node) {
        auto arrayType = BinaryArrayType(u8());
        if (arrayType > BinaryArrayType::RectangularOffset) fail("bad array type");
        std::int32_t rank = i32();
        if (rank < 1 || rank > maxRank) fail("bad array rank");
        std::int64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            total *= count(i32(), 0);
            // Tested after each factor: two numbers below 2^31 multiply without overflowing 64
            // bits, but a longer chain could.
            if (total > std::numeric_limits<std::int32_t>::max()) fail("array too large");
        }
        bool offset = arrayType >= BinaryArrayType::SingleOffset;
        for (std::int32_t i = 0; offset && i < rank; ++i) node.plainArray = node.plainArray && i32() == 0;
        node.plainArray = node.plainArray && rank == 1;
        MemberType element = typeInfo(BinaryType(u8()));
        if (element.binary == BinaryType::Primitive) {
            primitives(node, std::int32_t(total), element.primitive);
        } else {
            // The declared element type is not kept, as each element's own record says what it is.
            elements(node, std::size_t(total));
        }
        return addNode(std::move(node), id);
    }

    void primitives(Node& node, std::int32_t length, PrimitiveType type) {
        std::size_t n = count(length, primitiveMinSize(type));
        spend(n);
        node.values.reserve(n);
        for (std::size_t i = 0; i < n; ++i) node.values.push_back(primitive(type));
    }

    void elements(Node& node, std::size_t length) {
        // A damaged length could ask for gigabytes, so no more is reserved than there are bytes
        // left; runs of nulls can still grow the list beyond that.
        node.values.reserve(std::min(length, left()));
        while (node.values.size() < length) {
            RecordType type = recordType();
            std::size_t nulls = type == RecordType::ObjectNullMultiple256 ? u8()
                                : type == RecordType::ObjectNullMultiple  ? count(i32(), 0)
                                                                          : 0;
            bool isRun = type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple;
            // A run must fit the places still open: with 4 of 10 elements read, a run of 7 fails.
            // An empty run is refused because it would make no progress.
            if (isRun && (nulls == 0 || nulls > length - node.values.size())) fail("bad run of nulls");
            spend(isRun ? nulls : 1);
            if (isRun) {
                node.values.insert(node.values.end(), nulls, std::monostate{});
            } else {
                node.values.push_back(record(type));
            }
        }
    }

    NodeIndex addNode(Node node, std::int32_t id) {
        auto index = std::uint32_t(graph_.nodes_.size());
        // The index is the node's place in the list it is about to join. A second object with the
        // same id would make references ambiguous, so it ends the parse.
        if (!graph_.ids_.emplace(id, index).second) fail("object id used twice");
        graph_.nodes_.push_back(std::move(node));
        return NodeIndex{index};
    }

    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    Graph& graph_;
    std::size_t valueBudget_;
    int depth_ = 0;
    std::int32_t rootId_ = 0;
    std::unordered_set<std::int32_t> libraries_;
    std::unordered_map<std::int32_t, std::uint32_t> metadata_;
    std::deque<std::vector<MemberType>> memberTypes_; // beside the graph's classes; a deque, as members read
                                                      // nested classes while holding their own list
};

Graph Graph::parse(std::span<const std::uint8_t> bytes) {
    Graph graph;
    graph.inputSize_ = bytes.size();
    Parser(bytes, graph).run();
    return graph;
}

// The pointer leads into the graph's own storage, so the graph must outlive it. Nodes and
// references are resolved to an object; any other value, Unreadable included, gives a null
// pointer.
const Node* Graph::node(const Value& value) const {
    if (const auto* index = std::get_if<NodeIndex>(&value)) return &nodes_[index->index];
    const auto* ref = std::get_if<ObjectRef>(&value);
    if (ref == nullptr) return nullptr;
    auto found = ids_.find(ref->id);
    if (found == ids_.end()) throw DecodeError("reference to a missing object " + std::to_string(ref->id));
    return &nodes_[found->second];
}

// Searches the class's names in order and uses the position found as an index into the values,
// which classRecord stored one per name. The node must be of kind Class. If a name occurs twice,
// the first one wins.
const Value* Graph::member(const Node& node, std::string_view name) const {
    const auto& names = classOf(node).memberNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return &node.values[i];
    }
    return nullptr;
}

} // namespace wg::nrbf
