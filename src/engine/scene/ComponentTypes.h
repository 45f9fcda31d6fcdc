#pragma once
// The registry of component types by the names that templates use. The engine registers its own types; the game
// registers its types in one list at start-up.
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace wg {

class ComponentTypes {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <typename T> static void add(const std::string& name) {
        add(name, typeid(T), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    static void add(const std::string& name, const std::type_info& type, Factory factory);
    static std::unique_ptr<Component> create(const std::string& name); // null when unknown
    static bool known(const std::string& name);
    static const std::string& nameOf(const std::type_info& type); // empty when unregistered
    static std::vector<std::string> names();
};

// Registers the engine's own component types (idempotent).
void registerEngineComponents();

} // namespace wg
