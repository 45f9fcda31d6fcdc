/*
 * Runs as a chain: start plays the sound and fires the trigger, and the end of that animation
 * calls introDone.
 */
#include "lobby/UIRootTitle.h"

#include "foundation/AssetDics.h"
#include "foundation/MGScene.h"
#include "foundation/MGSound.h"
#include "foundation/UtilCalls.h"
#include "gamedata/tables/DBLoader.h"

#include "engine/scene/Object.h"

void UIRootTitle::awake() {
    _sb.clear();
    myAni = getComponent<wg::Animator>();
}

void UIRootTitle::start() {
    MGSound::instance().playEff(kIntroSound);
    if (wg::Animator* ani = myAni.get()) ani->setTrigger(kStartTrigger);
    Util::CallFuncAfterChangedAnimEnd(*this, myAni.get(), [this] { introDone(); });
}

// The templates go into the dictionary before the lobby is asked for, so that they are there when
// it loads.
void UIRootTitle::introDone() {
    loadGamePrefDic();
    MGScene::instance().changeSceneWithLoading(eSceneName::Lobby);
}

void UIRootTitle::loadGamePrefDic() {
    DBLoader::setPrefabDic(AssetDics::templatesIn(AssetDics::folder(AssetDics::kGamePrefabFolder, _folderSlash)));
}
