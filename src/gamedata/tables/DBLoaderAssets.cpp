// The asset dictionaries of the static state, filled beside the tables: each call is handed every asset of one
// folder and keys it by the asset's own name; a name already present keeps its first asset, across calls too.
#include "gamedata/tables/DBLoader.h"

#include "engine/animation/SkeletonData.h"
#include "engine/render/Atlas.h"
#include "foundation/AssetDics.h"
#include "foundation/EnumNames.h"
#include "foundation/Global.h"

void DBLoader::setPrefabDic(const std::vector<std::string>& files) {
    for (const std::string& name : files) {
        ePrefabs kind = parseEnumOrFail<ePrefabs>(AssetDics::ownName(name), "template " + name);
        Global::_prefabDic.emplace(kind, name);
    }
}

void DBLoader::setSpriteDic(const std::vector<std::string>& files) {
    for (const std::string& name : files)
        Global::_sprDic.emplace(std::string(AssetDics::ownName(name)), wg::Atlases::find(name));
}

void DBLoader::setSSDataAssetDic(const std::vector<std::string>& files) {
    for (const std::string& name : files)
        Global::_SSdDic.emplace(std::string(AssetDics::ownName(name)), &wg::SkeletonData::get(name));
}

void DBLoader::setSkelBldgAssetDic(const std::vector<std::string>& files) {
    for (const std::string& name : files)
        Global::_skelBldgDic.emplace(std::string(AssetDics::ownName(name)), &wg::SkeletonData::get(name));
}
