/*
 * Keeps two tables, from name to factory and from C++ type to name, which registration fills
 * together and lookups read.
 */
#include "engine/scene/ComponentTypes.h"

#include "engine/scene/Object.h"

#include <map>
#include <unordered_map>

namespace wg {

namespace {
struct Entry {
    std::string name;
    ComponentTypes::Factory factory;
};
// Built on first use, so registration works even from another file's static initialiser.
std::map<std::string, Entry>& byName() {
    static std::map<std::string, Entry> map;
    return map;
}
std::unordered_map<std::type_index, std::string>& byType() {
    static std::unordered_map<std::type_index, std::string> map;
    return map;
}
} // namespace

// A name added again replaces its factory. A type added under two names can be created by both,
// but nameOf gives the later one.
void ComponentTypes::add(const std::string& name, const std::type_info& type, Factory factory) {
    byName()[name] = {name, std::move(factory)};
    byType()[std::type_index(type)] = name;
}

std::unique_ptr<Component> ComponentTypes::create(const std::string& name) {
    auto it = byName().find(name);
    return it == byName().end() ? nullptr : it->second.factory();
}

bool ComponentTypes::known(const std::string& name) { return byName().contains(name); }

const std::string& ComponentTypes::nameOf(const std::type_info& type) {
    static const std::string none;
    auto it = byType().find(std::type_index(type));
    return it == byType().end() ? none : it->second;
}

std::vector<std::string> ComponentTypes::names() {
    std::vector<std::string> out;
    for (auto& [name, entry] : byName()) out.push_back(name);
    return out;
}

const std::string& componentTypeName(const std::type_info& type) {
    const std::string& name = ComponentTypes::nameOf(type);
    if (!name.empty()) return name;
    // The map owns the fallback names, and its elements stay in place as it grows, so returned
    // references remain good.
    static std::unordered_map<std::type_index, std::string> unnamed; // types that templates never name
    auto [it, added] = unnamed.try_emplace(std::type_index(type), type.name());
    return it->second;
}

} // namespace wg
