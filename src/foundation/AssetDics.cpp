#include "foundation/AssetDics.h"

#include "foundation/Global.h"

#include "engine/animation/SkeletonData.h"
#include "engine/platform/Paths.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>

namespace {

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::vector<std::string> below(const std::vector<std::string>& names, const std::string& folder) {
    std::vector<std::string> out;
    for (const std::string& name : names)
        if (startsWith(name, folder)) out.push_back(name);
    return out;
}

} // namespace

std::string AssetDics::folder(std::string_view format, std::string_view slash) {
    return fmt::format(fmt::runtime(format), slash);
}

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
    for (const auto& entry : fs::directory_iterator(dir, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            out.push_back(folder + entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

void AssetDics::setPrefabDic(const std::vector<std::string>& templates) {
    for (const std::string& name : templates) {
        ePrefabs kind = parseEnumOrFail<ePrefabs>(ownName(name), "template " + name);
        Global::_prefabDic.emplace(kind, name);
    }
}

void AssetDics::setSpriteDic(const std::vector<std::string>& sprites) {
    for (const std::string& name : sprites)
        Global::_sprDic.emplace(std::string(ownName(name)), wg::Atlases::find(name));
}

void AssetDics::setSSDataAssetDic(const std::vector<std::string>& skeletons) {
    for (const std::string& name : skeletons)
        Global::_SSdDic.emplace(std::string(ownName(name)), &wg::SkeletonData::get(name));
}

void AssetDics::setSkelBldgAssetDic(const std::vector<std::string>& skeletons) {
    for (const std::string& name : skeletons)
        Global::_skelBldgDic.emplace(std::string(ownName(name)), &wg::SkeletonData::get(name));
}
