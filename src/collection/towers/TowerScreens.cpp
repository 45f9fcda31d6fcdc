/*
 * Adds the tower screens' component types to the engine's type list, each under a text name
 * spelled exactly like its class.
 */
#include "collection/towers/TowerScreens.h"

#include "collection/towers/UIBtnConTowerView.h"
#include "collection/towers/UIBuildTower.h"
#include "collection/towers/UIPopupTowerRemove.h"
#include "collection/towers/UIShowTowerBtn.h"
#include "collection/towers/UITowerDetailPopup.h"

#include "engine/scene/ComponentTypes.h"

// UITowerBoard and UIShowTowerCost are declared in UIBtnConTowerView.h, and UITowerCell and
// UIPopupTowerBuild in UIBuildTower.h, so they have no include of their own here.
void registerTowerScreenComponents() {
    wg::ComponentTypes::add<UIShowTowerBtn>("UIShowTowerBtn");
    wg::ComponentTypes::add<UIBtnConTowerView>("UIBtnConTowerView");
    wg::ComponentTypes::add<UITowerBoard>("UITowerBoard");
    wg::ComponentTypes::add<UIShowTowerCost>("UIShowTowerCost");
    wg::ComponentTypes::add<UITowerDetailPopup>("UITowerDetailPopup");
    wg::ComponentTypes::add<UITowerCell>("UITowerCell");
    wg::ComponentTypes::add<UIBuildTower>("UIBuildTower");
    wg::ComponentTypes::add<UIPopupTowerBuild>("UIPopupTowerBuild");
    wg::ComponentTypes::add<UIPopupTowerRemove>("UIPopupTowerRemove");
}
