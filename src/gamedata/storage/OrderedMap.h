#pragma once
// The game's dictionaries: keys in the order they were first added, which is also the order in which they are
// stored and read back. Lookups are linear; the player's dictionaries hold a few hundred entries at most.

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace wg {

template <class K, class V> class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    // Iteration may change values; changing a key through an iterator is not supported.
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) set(key, value);
    }

    V* find(const K& key) {
        for (auto& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    const V* find(const K& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const K& key) const { return find(key) != nullptr; }

    V& at(const K& key) {
        if (V* value = find(key)) return *value;
        throw std::out_of_range("OrderedMap: no such key");
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    // A missing key is added at the end with a default value.
    V& operator[](const K& key) {
        if (V* value = find(key)) return *value;
        return entries_.emplace_back(key, V{}).second;
    }

    // Adds at the end; false, and nothing changes, when the key is there already.
    bool insert(K key, V value) {
        if (contains(key)) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // Replaces the value in place, or adds the key at the end.
    void set(const K& key, V value) { (*this)[key] = std::move(value); }

    bool erase(const K& key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == key) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries_;
};

} // namespace wg
