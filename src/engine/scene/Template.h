#pragma once
// Object templates: JSON files (comments allowed) that describe a tree of objects, their components and field
// values, with references by path and button bindings by action name. A template can use another (a kit part)
// and set its fields by path, or through the short parameter names that the used template declares.
// No screen is laid out in code.
#include "engine/scene/Describe.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace wg {

class Object;
class World;

class Templates {
public:
    // Reads every .json and .jsonc below `folder`; a template's name is its path there without the extension.
    static void loadFolder(const std::filesystem::path& folder);
    static void add(const std::string& name, const std::string& jsonText, const std::string& fileLabel);
    static bool has(const std::string& name);
    static std::vector<std::string> names();
    static void clear();

    // Builds an instance under `parent` (null: a scene root) and activates it as the template says.
    static Object& instantiate(const std::string& name, Object* parent = nullptr);
    static Object& instantiate(World& world, const std::string& name, Object* parent = nullptr);
    // Builds an instance, resolves its references and bindings, and throws it away unwoken: proves that the
    // template is sound without running any of its components.
    static void check(World& world, const std::string& name);
    // Builds the scene "scenes/<name>": each object of its "objects" list becomes a root, in order.
    static void buildScene(World& world, const std::string& sceneName);

    // Asks whether the thing that a field of this kind names exists; returns an error text, empty when fine.
    using Checker = std::function<std::string(FieldKind, const std::string&)>;
    static void setChecker(Checker checker);
};

} // namespace wg
