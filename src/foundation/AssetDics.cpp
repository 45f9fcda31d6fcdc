/*
 * Finds asset names by folder, filtering the loaded template and sprite names by prefix and
 * reading skeleton names from disk.
 */
#include "foundation/AssetDics.h"

#include "engine/platform/Paths.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>

namespace {

// substr stops at the end of a shorter text, which then compares unequal.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::vector<std::string> below(const std::vector<std::string>& names, const std::string& folder) {
    std::vector<std::string> out;
    for (const std::string& name : names)
        if (startsWith(name, folder)) out.push_back(name);
    return out;
}

} // namespace

// With "/" as the slash, "prefabs{0}ui{0}" becomes "prefabs/ui/".
std::string AssetDics::folder(std::string_view format, std::string_view slash) {
    return fmt::format(fmt::runtime(format), slash);
}

// The result points into the argument's characters, so these must outlive it.
std::string_view AssetDics::ownName(std::string_view asset) {
    size_t slash = asset.rfind('/');
    return slash == std::string_view::npos ? asset : asset.substr(slash + 1);
}

std::vector<std::string> AssetDics::templatesIn(const std::string& folder) {
    return below(wg::Templates::names(), folder);
}

std::vector<std::string> AssetDics::spritesIn(const std::string& folder) { return below(wg::Atlases::names(), folder); }

std::vector<std::string> AssetDics::skeletonsIn(const std::string& folder) {
    namespace fs = std::filesystem;
    fs::path dir = wg::paths::contentFolder() / "skeletons" / folder;
    std::vector<std::string> out;
    std::error_code error;
    // A folder that can't be opened sets the error and gives an empty list.
    for (const auto& entry : fs::directory_iterator(dir, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            out.push_back(folder + entry.path().stem().string());
    // Directory order is unspecified, so sorting keeps the result stable.
    std::sort(out.begin(), out.end());
    return out;
}
