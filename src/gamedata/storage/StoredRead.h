#pragma once
// Gives a read graph the C++ types of a stored value. Members are found by name, so their order does not matter;
// a member the stream lacks keeps its default, one the type lacks is skipped, and a null where the type cannot
// be null keeps the default too. A class of another name, a value of another kind or a number out of range is
// a DecodeError. A work budget and a depth limit keep shared or cyclic references from costing more than the
// input could hold.

#include "gamedata/storage/NrbfGraph.h"
#include "gamedata/storage/StoredTypes.h"

#include <limits>

namespace wg::nrbf {

class Binder {
public:
    explicit Binder(const Graph& graph) : graph(graph), budget_(workPerInputByte * graph.inputSize() + workAllowance) {}

    // Charged for every value read and every byte of text copied.
    void spend(std::size_t work) {
        if (work > budget_) throw DecodeError("the stored value refers to its parts too often");
        budget_ -= work;
    }

    struct Nesting {
        explicit Nesting(Binder& b) : binder(b) {
            if (++binder.depth_ > maxDepth) throw DecodeError("objects nested too deeply");
        }
        ~Nesting() { --binder.depth_; }
        Binder& binder;
    };

    const Graph& graph;

private:
    static constexpr std::size_t workPerInputByte = 64;
    static constexpr std::size_t workAllowance = 1 << 16;
    static constexpr int maxDepth = 64;
    std::size_t budget_;
    int depth_ = 0;
};

[[noreturn]] inline void mismatch(std::string_view expected) { throw DecodeError("expected " + std::string(expected)); }

template <class T> void readInteger(const Value& value, T& out) {
    if (const auto* s = std::get_if<std::int64_t>(&value)) {
        if (*s < std::numeric_limits<T>::min() || *s > std::numeric_limits<T>::max()) mismatch("a smaller number");
        out = T(*s);
    } else if (const auto* u = std::get_if<std::uint64_t>(&value)) {
        if (*u > std::uint64_t(std::numeric_limits<T>::max())) mismatch("a smaller number");
        out = T(*u);
    } else {
        mismatch("an integer");
    }
}

template <class T> void readPrimitive(const Value& value, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        const auto* b = std::get_if<bool>(&value);
        if (b == nullptr) mismatch("a Boolean");
        out = *b;
    } else if constexpr (std::is_integral_v<T>) {
        readInteger(value, out);
    } else if (const auto* f = std::get_if<float>(&value)) {
        out = T(*f);
    } else if (const auto* d = std::get_if<double>(&value); d != nullptr && std::is_same_v<T, double>) {
        out = T(*d);
    } else {
        mismatch(std::is_same_v<T, float> ? "a Single" : "a Double");
    }
}

// The class object a value stands for, or none for null. `prefixOnly` matches generic types by their name
// before the type arguments, which carry library names that other writers may spell differently.
inline const Node* classNode(const Binder& b, const Value& value, std::string_view name, bool prefixOnly = false) {
    if (std::holds_alternative<std::monostate>(value)) return nullptr;
    const Node* node = b.graph.node(value);
    if (node == nullptr || node->kind != Node::Kind::Class) mismatch(name);
    std::string_view found = b.graph.classOf(*node).name;
    bool matches = prefixOnly ? found.starts_with(name) && found.substr(name.size()).starts_with("[") : found == name;
    if (!matches) throw DecodeError("expected " + std::string(name) + ", found " + std::string(found));
    return node;
}

inline const Node* arrayNode(const Binder& b, const Value& value) {
    if (std::holds_alternative<std::monostate>(value)) return nullptr;
    const Node* node = b.graph.node(value);
    if (node == nullptr || node->kind != Node::Kind::Array || !node->plainArray) mismatch("an array");
    return node;
}

inline const Value& requiredMember(const Binder& b, const Node& node, std::string_view name) {
    const Value* value = b.graph.member(node, name);
    if (value == nullptr) throw DecodeError("missing member " + std::string(name));
    return *value;
}

template <class T> void readValue(Binder& b, const Value& value, T& out);

template <class T> struct MemberReader {
    Binder& binder;
    const Node& node;
    T& record;
    template <class M, class C> void operator()(std::string_view name, M C::*member) {
        if (const Value* value = binder.graph.member(node, name)) readValue(binder, *value, record.*member);
    }
};

template <class T> void readEnum(Binder& b, const Value& value, T& out) {
    static_assert(
        requires { T{std::underlying_type_t<T>{}}; }, "stored enums need a fixed underlying type");
    using Underlying = std::underlying_type_t<T>;
    Underlying number{};
    if (std::holds_alternative<std::int64_t>(value) || std::holds_alternative<std::uint64_t>(value)) {
        readInteger(value, number);
    } else if (const Node* node = classNode(b, value, storedName(T{}))) {
        readInteger(requiredMember(b, *node, "value__"), number);
    } else {
        return;
    }
    out = T{number};
}

// The first `count` elements of an array; a list's array may be longer than its size.
template <class Out> void readElements(Binder& b, const Node* items, std::size_t count, Out& out) {
    std::size_t available = items == nullptr ? 0 : items->values.size();
    if (count > available) throw DecodeError("a list longer than its items");
    out.clear();
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        typename Out::value_type item{};
        readValue(b, items->values[i], item);
        out.push_back(std::move(item));
    }
}

template <class T> void readList(Binder& b, const Value& value, T& out) {
    const Node* node = classNode(b, value, listTypePrefix, true);
    if (node == nullptr) return;
    std::int32_t size = 0;
    readPrimitive(requiredMember(b, *node, "_size"), size);
    if (size < 0) throw DecodeError("a list of negative size");
    readElements(b, arrayNode(b, requiredMember(b, *node, "_items")), std::size_t(size), out);
}

template <class T> void readArray(Binder& b, const Value& value, T& out) {
    const Node* node = arrayNode(b, value);
    if (node == nullptr) return;
    if (node->values.size() != out.size()) throw DecodeError("an array of another length");
    for (std::size_t i = 0; i < out.size(); ++i) readValue(b, node->values[i], out[i]);
}

template <class T> void readMap(Binder& b, const Value& value, T& out) {
    using K = typename T::key_type;
    using V = typename T::mapped_type;
    const Node* node = classNode(b, value, dictionaryTypePrefix, true);
    if (node == nullptr) return;
    out.clear();
    // A dictionary that never held an entry may be written without its pairs.
    const Value* pairs = b.graph.member(*node, "KeyValuePairs");
    const Node* items = pairs == nullptr ? nullptr : arrayNode(b, *pairs);
    for (std::size_t i = 0; items != nullptr && i < items->values.size(); ++i) {
        const Node* pair = classNode(b, items->values[i], keyValuePairTypePrefix, true);
        if (pair == nullptr) throw DecodeError("a null dictionary entry");
        K key{};
        V entry{};
        readValue(b, requiredMember(b, *pair, "key"), key);
        readValue(b, requiredMember(b, *pair, "value"), entry);
        if (!out.insert(std::move(key), std::move(entry))) throw DecodeError("a dictionary key stored twice");
    }
}

template <class T> void readValue(Binder& b, const Value& value, T& out) {
    b.spend(1);
    Binder::Nesting nesting(b);
    if constexpr (StoredPrimitive<T>) {
        readPrimitive(value, out);
    } else if constexpr (StoredOptional<T>) {
        if (std::holds_alternative<std::monostate>(value)) return out.reset();
        typename T::value_type inner{};
        readValue(b, value, inner);
        out = std::move(inner);
    } else if constexpr (StoredString<T>) {
        if (std::holds_alternative<std::monostate>(value)) return;
        const Node* node = b.graph.node(value);
        if (node == nullptr || node->kind != Node::Kind::String) mismatch("a text");
        b.spend(node->text.size());
        out = node->text;
    } else if constexpr (StoredEnum<T>) {
        readEnum(b, value, out);
    } else if constexpr (StoredRecord<T>) {
        if (const Node* node = classNode(b, value, T::storedName)) {
            MemberReader<T> reader{b, *node, out};
            T::members(reader);
        }
    } else if constexpr (StoredList<T>) {
        readList(b, value, out);
    } else if constexpr (StoredArray<T>) {
        readArray(b, value, out);
    } else if constexpr (StoredMap<T>) {
        readMap(b, value, out);
    } else {
        static_assert(sizeof(T) == 0, "not a storable type");
    }
}

} // namespace wg::nrbf
