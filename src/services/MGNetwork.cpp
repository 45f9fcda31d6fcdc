#include "services/MGNetwork.h"

#include "foundation/GameSceneClass.h"
#include "gamedata/tables/DBLoader.h"
#include "services/NetworkEntityData.h"
#include "services/ServiceEnv.h"

#include "engine/platform/Settings.h"

const std::string& MGNetwork::serverFor(const std::string& buildType) {
    NetworkEntityData::Init();
    return buildType == kTestBuild ? NetworkEntityData::DevServerURL : NetworkEntityData::LiveServerURL;
}

// The main scene's data start; the tables must stand before the text loader and the boot read them.
void MGNetwork::awake() {
    GameSceneClass::_gNetworkManager = this;
    DBLoader::Init();
    DBLoader::Load(kMainDataSet, dataFolder);
    DBLoader::Load(kRelicDataSet, dataFolder);
    if (std::string buildType = ServiceEnv::settings().getString(kBuildTypeKey); !buildType.empty())
        DBLoader::setBuildType(buildType);
    ServerURL = serverFor(DBLoader::gameVersion().BuildType);
}
