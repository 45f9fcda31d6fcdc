#pragma once
// Where the assets of the static state's dictionaries lie: the folders, the names of the assets in each, and an
// asset's own name, by which the dictionaries (filled by `DBLoader`) key it. Folders are written with "{0}" for
// the separator: "prefabs{0}ui{0}".
#include <string>
#include <string_view>
#include <vector>

class AssetDics {
public:
    AssetDics() = delete;

    // The template folders of the two kinds of prefab, as folder formats.
    static constexpr const char* kUIPrefabFolder = "prefabs{0}ui{0}";
    static constexpr const char* kGamePrefabFolder = "prefabs{0}game{0}";

    // A folder format with its separator filled in.
    static std::string folder(std::string_view format, std::string_view slash);
    // The asset's own name: the part after its folders.
    static std::string_view ownName(std::string_view asset);

    // The names of every template, sprite or skeleton directly in a folder (templates and sprites also below it).
    static std::vector<std::string> templatesIn(const std::string& folder);
    static std::vector<std::string> spritesIn(const std::string& folder);
    static std::vector<std::string> skeletonsIn(const std::string& folder);
};
