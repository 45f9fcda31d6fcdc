#include "services/MGNetwork.h"

#include "foundation/GameSceneClass.h"
#include "gamedata/tables/DBLoader.h"
#include "services/NetworkEntityData.h"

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
    ServerURL = serverFor(DBLoader::gameVersion().BuildType);
}
