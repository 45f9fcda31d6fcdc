#pragma once
// An MS-NRBF record stream read into a graph of objects, before any of it is given a C++ type. Reading whole
// graphs first lets objects come in any order and refer to one another by id. The parser trusts nothing in its
// input: every length and count is checked against the bytes left, all values together against a budget that
// grows with the input, and nesting against a fixed depth, so damaged input ends in a DecodeError.

#include "gamedata/storage/NrbfFormat.h"

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace wg::nrbf {

struct NodeIndex {
    std::uint32_t index;
};
struct ObjectRef {
    std::int32_t id;
};
// A primitive that the game never stores (decimal, date, time span, character): read past, never bound.
struct Unreadable {};

// A member or element value: null, a primitive, an object of the graph, or a reference to one by its id.
using Value =
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, NodeIndex, ObjectRef, Unreadable>;

struct ClassInfo {
    std::string name;
    std::vector<std::string> memberNames;
};

struct Node {
    enum class Kind : std::uint8_t { Class, Array, String };
    Kind kind = Kind::Class;
    std::uint32_t classInfo = 0; // Class: index into the graph's classes
    bool plainArray = true;      // Array: one dimension starting at 0
    std::vector<Value> values;   // Class: the members in the order of its ClassInfo; Array: the elements
    std::string text;            // String
};

class Graph {
public:
    // Throws DecodeError for anything but a whole stream; bytes after its end record are ignored.
    static Graph parse(std::span<const std::uint8_t> bytes);

    const Value& root() const { return root_; }
    // The object a value stands for; none for null and primitives. Throws for a reference to a missing id.
    const Node* node(const Value& value) const;
    const ClassInfo& classOf(const Node& node) const { return classes_[node.classInfo]; }
    // A member of a class node by name, none when the class has no such member.
    const Value* member(const Node& node, std::string_view name) const;
    std::size_t inputSize() const { return inputSize_; }

private:
    friend class Parser;
    std::vector<Node> nodes_;
    std::vector<ClassInfo> classes_;
    std::unordered_map<std::int32_t, std::uint32_t> ids_;
    Value root_;
    std::size_t inputSize_ = 0;
};

} // namespace wg::nrbf
