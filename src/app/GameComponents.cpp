/*
 * Binds the component classes of the game to the text names by which templates ask for them. Most
 * classes get a line of their own; six family functions add the heroes, the unit kinds, the
 * champions, the towers, the tower screens and the service screens. One call among them registers
 * nothing: it installs the shop's daily advertisement check, which has to be in place before the
 * game's clock is first set. main runs the whole list once, before it constructs the App, so the
 * names stand by the time the first scene opens.
 */
#include "app/Game.h"

#include "app/UIGameAwake.h"
#include "battle/CONInput.h"
#include "battle/CONMyTouch.h"
#include "battle/MGAutoSkill.h"
#include "battle/MGChampAi.h"
#include "battle/MGGame.h"
#include "battle/MGGameStatistics.h"
#include "battle/MGTouch.h"
#include "battle/MonGetItem.h"
#include "battle/UCCollider2D.h"
#include "battle/ui/MGBg.h"
#include "battle/ui/UIAutoSkill.h"
#include "battle/ui/UIEtcAutoBattleButton.h"
#include "battle/ui/UIEtcAutoSkillButton.h"
#include "battle/ui/UIEtcBuffBar.h"
#include "battle/ui/UIEtcPlaySpeedChange.h"
#include "battle/ui/UIHeroBtnBattle.h"
#include "battle/ui/UIRootGame.h"
#include "battle/ui/UIShowBaseHp.h"
#include "battle/ui/UIShowGameResult.h"
#include "battle/ui/UIShowMonsterLevel.h"
#include "battle/ui/UIShowMyWP.h"
#include "battle/ui/UIShowPause.h"
#include "battle/ui/UIShowWaveTimer.h"
#include "collection/UIBtnConHeroView.h"
#include "collection/UIHeroBoard.h"
#include "collection/UIHeroDetailPopup.h"
#include "collection/UILevelUp.h"
#include "collection/UILobbyMinionCell.h"
#include "collection/UIPopupHeroGet.h"
#include "collection/UIShowHeroBtn.h"
#include "collection/UITalents.h"
#include "collection/items/UIEquipment.h"
#include "collection/items/UIGetItemPopup.h"
#include "collection/items/UIItemBoard.h"
#include "collection/items/UIItemBoxBoard.h"
#include "collection/items/UIItemCell.h"
#include "collection/items/UIItemInfoPopup.h"
#include "collection/items/UIItemRemovePopup.h"
#include "collection/items/UIItemTutorial.h"
#include "collection/items/UIStorageSlotAdd.h"
#include "collection/towers/TowerScreens.h"
#include "collection/towers/UITowerTutorial.h"
#include "engine/scene/ComponentTypes.h"
#include "foundation/CMDontDestroyOnLoad.h"
#include "foundation/ChangeSceneAsync.h"
#include "foundation/DisplayWidgets.h"
#include "foundation/MGLayer.h"
#include "foundation/MGRes.h"
#include "foundation/MGScene.h"
#include "foundation/MGSound.h"
#include "foundation/TextLoader.h"
#include "foundation/TextLocalizeChanger.h"
#include "foundation/UIPopup.h"
#include "foundation/UIRoot.h"
#include "foundation/UISimpleAlert.h"
#include "gamedata/wallet/UIShowCurrency.h"
#include "lobby/UICastleBoard.h"
#include "lobby/UIEtcTitle.h"
#include "lobby/UILobbyPopupShade.h"
#include "lobby/UILobbyTab.h"
#include "lobby/UIPopupNotify.h"
#include "lobby/UIPopupQuit.h"
#include "lobby/UIPopupReturn.h"
#include "lobby/UIPopupSetting.h"
#include "lobby/UIRootLoading.h"
#include "lobby/UIRootLobby.h"
#include "lobby/UIRootMainMenu.h"
#include "lobby/UIRootTitle.h"
#include "lobby/UIRootTopBar.h"
#include "lobby/UIShowOption.h"
#include "lobby/modes/UIBossPopup.h"
#include "lobby/modes/UIInfinityPopup.h"
#include "lobby/stages/UIMap.h"
#include "lobby/stages/UIMapTutorial.h"
#include "lobby/stages/UIModePopup.h"
#include "lobby/stages/UIStageCell.h"
#include "lobby/stages/UIStageDetail.h"
#include "lobby/stages/UIStageGetBox.h"
#include "services/AdNetworkManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/AppsFlyerManager.h"
#include "services/MGNetwork.h"
#include "services/NativeAdsController.h"
#include "services/PopupZandrelGDPR.h"
#include "services/ServiceScreens.h"
#include "services/TimedRewards.h"
#include "services/UIAdCard.h"
#include "services/UIPopupCheckUpdate.h"
#include "services/checkUpdateScript.h"
#include "shop/ProductGrants.h"
#include "shop/UIBoxPackage.h"
#include "shop/UIPopupAds.h"
#include "shop/UIPopupFirstReward.h"
#include "shop/UIPopupShop.h"
#include "shop/UIRewardPopups.h"
#include "shop/UIShipSupply.h"
#include "shop/UIShopBoard.h"
#include "shop/UIShopCells.h"
#include "shop/UISkinShop.h"
#include "shop/UIStamina.h"
#include "town/Building.h"
#include "town/TownClock.h"
#include "town/UIBldgListCell.h"
#include "town/UIRootTown.h"
#include "town/UIRootTownSub.h"
#include "town/UITownBasePopup.h"
#include "town/UITownRewardPopup.h"
#include "town/UITownSidePopup.h"
#include "town/UITownSlot.h"
#include "town/UITownTutorial.h"
#include "town/Wolf.h"
#include "town/Worker.h"
#include "units/UnitKinds.h"
#include "units/champions/Champions.h"
#include "units/core/CONCharacter.h"
#include "units/core/CONEntity.h"
#include "units/core/MGPool.h"
#include "units/heroes/CONHeroPaladin.h"
#include "units/heroes/HeroKinds.h"
#include "units/skills/CONSkillPaladin.h"
#include "units/towers/Towers.h"

namespace game {

// Each add pairs a type, which the compiler checks, with a string that it does not. A misspelled
// string still builds and leaves the name in the templates unregistered, so a renamed class needs
// its string and the templates changed together. In the lines below the string equals the class
// name, letter for letter. An exception thrown from this list ends in main's handler, which prints
// it and exits with 1 before an App exists.
void registerGameComponents() {
    // The order of this list is not the order of creation. TextLoader stands first here, yet the
    // main scene creates MGNetwork before it and UIGameAwake after it, because the boot reads
    // tables and texts as soon as it wakes.
    wg::ComponentTypes::add<TextLoader>("TextLoader");
    wg::ComponentTypes::add<TextLocalizeChanger>("TextLocalizeChanger");
    // From here to AlphaSortMode no include bears the name of the class; these types come in
    // through a shared header. An include that seems to match no line of this list may therefore
    // still be needed.
    wg::ComponentTypes::add<UISetText>("UISetText");
    wg::ComponentTypes::add<UIScaleTween>("UIScaleTween");
    wg::ComponentTypes::add<UIEffectOnce>("UIEffectOnce");
    wg::ComponentTypes::add<FPSCounter>("FPSCounter");
    wg::ComponentTypes::add<UIShowFPS>("UIShowFPS");
    wg::ComponentTypes::add<UIShowVersion>("UIShowVersion");
    wg::ComponentTypes::add<ParticlePlay>("ParticlePlay");
    wg::ComponentTypes::add<BtnTouching>("BtnTouching");
    wg::ComponentTypes::add<AlphaSortMode>("AlphaSortMode");
    // The boot also reaches this manager in code: createManagers calls its Init() last, after the
    // screen, touch, layer, resource and sound managers.
    wg::ComponentTypes::add<AdNetworkManager>("AdNetworkManager");
    wg::ComponentTypes::add<AdsManager>("AdsManager");
    wg::ComponentTypes::add<AnalyticsManager>("AnalyticsManager");
    wg::ComponentTypes::add<AppsFlyerManager>("AppsFlyerManager");
    wg::ComponentTypes::add<MGNetwork>("MGNetwork");
    wg::ComponentTypes::add<NativeAdsController>("NativeAdsController");
    wg::ComponentTypes::add<PopupZandrelGDPR>("PopupZandrelGDPR");
    // LobbySideNotices calls runStartChecks() on TimedRewards::instance() when it is told that the
    // lobby side is built.
    wg::ComponentTypes::add<TimedRewards>("TimedRewards");
    wg::ComponentTypes::add<UIAdCard>("UIAdCard");
    wg::ComponentTypes::add<UIPopupCheckUpdate>("UIPopupCheckUpdate");
    // The lower-case first letter belongs to the class name, so the string keeps it.
    wg::ComponentTypes::add<checkUpdateScript>("checkUpdateScript");
    wg::ComponentTypes::add<UIShowCurrency>("UIShowCurrency");
    // Waking an object with this component runs the boot. The boot gets MGScene, MGLayer, MGRes,
    // MGSound and MGTouch through their instance() functions and not by the strings given here, so
    // a wrong string for one of them would not show up in createManagers.
    wg::ComponentTypes::add<UIGameAwake>("UIGameAwake");
    wg::ComponentTypes::add<MGScene>("MGScene");
    wg::ComponentTypes::add<CMDontDestroyOnLoad>("CMDontDestroyOnLoad");
    wg::ComponentTypes::add<ChangeSceneAsync>("ChangeSceneAsync");
    wg::ComponentTypes::add<UIRoot>("UIRoot");
    wg::ComponentTypes::add<UISimpleAlert>("UISimpleAlert");
    wg::ComponentTypes::add<UIPopup>("UIPopup");
    wg::ComponentTypes::add<MGLayer>("MGLayer");
    wg::ComponentTypes::add<MGRes>("MGRes");
    // MGPool's header lies in units/core while its neighbours here come from foundation: the
    // groups of this list do not follow the folders.
    wg::ComponentTypes::add<MGPool>("MGPool");
    wg::ComponentTypes::add<MGSound>("MGSound");
    wg::ComponentTypes::add<UIRootTitle>("UIRootTitle");
    wg::ComponentTypes::add<UIEtcTitle>("UIEtcTitle");
    wg::ComponentTypes::add<UIEtcTitleMainCam>("UIEtcTitleMainCam");
    wg::ComponentTypes::add<UIRootMainMenu>("UIRootMainMenu");
    wg::ComponentTypes::add<UIRootLoading>("UIRootLoading");
    wg::ComponentTypes::add<UIPopupQuit>("UIPopupQuit");
    wg::ComponentTypes::add<UIPopupReturn>("UIPopupReturn");
    wg::ComponentTypes::add<UIPopupSetting>("UIPopupSetting");
    wg::ComponentTypes::add<UIShowOption>("UIShowOption");
    // LobbySideNotices and PlayerStateNotices find the living lobby through
    // GameSceneClass::_gLobbyUiRoot. Without one they skip their call, so a change of the player
    // state is allowed before a lobby exists.
    wg::ComponentTypes::add<UIRootLobby>("UIRootLobby");
    wg::ComponentTypes::add<UIRootTopBar>("UIRootTopBar");
    wg::ComponentTypes::add<UICastleBoard>("UICastleBoard");
    wg::ComponentTypes::add<UIPopupNotify>("UIPopupNotify");
    wg::ComponentTypes::add<UILobbyTab>("UILobbyTab");
    // The collection screens of the lobby and the first reward.
    wg::ComponentTypes::add<UIShowHeroBtn>("UIShowHeroBtn");
    wg::ComponentTypes::add<UIBtnConHeroView>("UIBtnConHeroView");
    wg::ComponentTypes::add<UIHeroBoard>("UIHeroBoard");
    wg::ComponentTypes::add<UIHeroDetailPopup>("UIHeroDetailPopup");
    wg::ComponentTypes::add<UIPopupHeroGet>("UIPopupHeroGet");
    wg::ComponentTypes::add<UIHeroCardTab>("UIHeroCardTab");
    wg::ComponentTypes::add<UIBtnConDeckView>("UIBtnConDeckView");
    wg::ComponentTypes::add<UILevelUp>("UILevelUp");
    wg::ComponentTypes::add<UILobbyMinionCell>("UILobbyMinionCell");
    wg::ComponentTypes::add<UIPopupFirstReward>("UIPopupFirstReward");
    wg::ComponentTypes::add<UIShopBoard>("UIShopBoard");
    wg::ComponentTypes::add<UIShopBaseCell>("UIShopBaseCell");
    wg::ComponentTypes::add<UIShopBoxCell>("UIShopBoxCell");
    wg::ComponentTypes::add<UIShopPackageCell>("UIShopPackageCell");
    wg::ComponentTypes::add<UIShopPackagePopup>("UIShopPackagePopup");
    wg::ComponentTypes::add<UIBoxPackage>("UIBoxPackage");
    wg::ComponentTypes::add<UIPopupShop>("UIPopupShop");
    wg::ComponentTypes::add<UIPopupPurchased>("UIPopupPurchased");
    wg::ComponentTypes::add<UIPopupAds>("UIPopupAds");
    wg::ComponentTypes::add<UIShowShipReward>("UIShowShipReward");
    wg::ComponentTypes::add<UIShipSupply>("UIShipSupply");
    // The class name is singular, though the header is UIRewardPopups.h; the string follows the
    // class.
    wg::ComponentTypes::add<UIRewardPopup>("UIRewardPopup");
    // A line names one class and does not cover what derives from it. CONMyTouch, for example, is
    // a CONEntity and still has its own line further down, without which templates could not ask
    // for it by name.
    wg::ComponentTypes::add<CONEntity>("CONEntity");
    wg::ComponentTypes::add<CONCharacter>("CONCharacter");
    wg::ComponentTypes::add<CONHeroPaladin>("CONHeroPaladin");
    wg::ComponentTypes::add<CONSkillPaladin>("CONSkillPaladin");
    // The first of the six family functions. The names it adds are not visible here, so a class
    // that is missing from this list may still be registered; look into the family functions
    // before adding a line for it, or it could be registered twice.
    registerHeroComponents();
    // PlayerStateNotices asks the static MGGame::castleSide() for the stage when troops or the
    // footman's skin change. The result can be null, and those notices then do nothing.
    wg::ComponentTypes::add<MGGame>("MGGame");
    wg::ComponentTypes::add<MGAutoSkill>("MGAutoSkill");
    wg::ComponentTypes::add<UIEtcAutoSkillButton>("UIEtcAutoSkillButton");
    wg::ComponentTypes::add<UIAutoSkill>("UIAutoSkill");
    wg::ComponentTypes::add<MGGameStatistics>("MGGameStatistics");
    wg::ComponentTypes::add<MonGetItem>("MonGetItem");
    // CONMyTouch looks for this type on its collider child, or on its own object when it has no
    // such child. If the component is absent there, its bind() only sets the flag and the touch
    // has no box.
    wg::ComponentTypes::add<UCCollider2D>("UCCollider2D");
    wg::ComponentTypes::add<CONMyTouch>("CONMyTouch");
    // MGTouch, CONMyTouch and CONInput lean on each other: MGTouch calls CONMyTouch::bind() in the
    // frame of a press, and its toWorld() gives CONInput the world point of the pointer.
    wg::ComponentTypes::add<MGTouch>("MGTouch");
    // Unlike MGTouch, this manager is not among those that createManagers sets up; it is made when
    // first used.
    wg::ComponentTypes::add<CONInput>("CONInput");
    // The battle screen and its widgets.
    wg::ComponentTypes::add<MGBg>("MGBg");
    wg::ComponentTypes::add<UIEtcAutoBattleButton>("UIEtcAutoBattleButton");
    wg::ComponentTypes::add<UIEtcBuffBar>("UIEtcBuffBar");
    wg::ComponentTypes::add<UIEtcPlaySpeedChange>("UIEtcPlaySpeedChange");
    wg::ComponentTypes::add<UIHeroBtnBattle>("UIHeroBtnBattle");
    wg::ComponentTypes::add<UIHeroBtnEx>("UIHeroBtnEx");
    wg::ComponentTypes::add<UIRootGame>("UIRootGame");
    wg::ComponentTypes::add<UIShowBaseHp>("UIShowBaseHp");
    // No include is named after this class, nor after UIShowRemainMonster or UIShowStageNumber.
    // Search for the class and not for a file.
    wg::ComponentTypes::add<UIShowBossHp>("UIShowBossHp");
    wg::ComponentTypes::add<UIShowGameResult>("UIShowGameResult");
    wg::ComponentTypes::add<UIShowMonsterLevel>("UIShowMonsterLevel");
    wg::ComponentTypes::add<UIShowRemainMonster>("UIShowRemainMonster");
    wg::ComponentTypes::add<UIShowStageNumber>("UIShowStageNumber");
    wg::ComponentTypes::add<UIShowMyWP>("UIShowMyWP");
    wg::ComponentTypes::add<UIShowPause>("UIShowPause");
    wg::ComponentTypes::add<UIShowWaveTimer>("UIShowWaveTimer");
    // The item screens: the board, its cells and slots, boxes, the detail, discard and opening popups.
    wg::ComponentTypes::add<UIItemBoard>("UIItemBoard");
    wg::ComponentTypes::add<UIItemCell>("UIItemCell");
    wg::ComponentTypes::add<UIItemRow>("UIItemRow");
    wg::ComponentTypes::add<UIItemGetCell>("UIItemGetCell");
    wg::ComponentTypes::add<UIEquipment>("UIEquipment");
    wg::ComponentTypes::add<UIItemInfoPopup>("UIItemInfoPopup");
    wg::ComponentTypes::add<UIItemRemovePopup>("UIItemRemovePopup");
    wg::ComponentTypes::add<UIItemBoxBoard>("UIItemBoxBoard");
    wg::ComponentTypes::add<UIItemBoxCell>("UIItemBoxCell");
    wg::ComponentTypes::add<UIGetItemPopup>("UIGetItemPopup");
    wg::ComponentTypes::add<UIStorageSlotAdd>("UIStorageSlotAdd");
    wg::ComponentTypes::add<UIBoxStoragePopup>("UIBoxStoragePopup");
    // Talents.
    wg::ComponentTypes::add<UITalents>("UITalents");
    wg::ComponentTypes::add<UITalentsCell>("UITalentsCell");
    wg::ComponentTypes::add<UITalentsPopup>("UITalentsPopup");
    // Energy and keys: their refills and popups.
    wg::ComponentTypes::add<UIStamina>("UIStamina");
    wg::ComponentTypes::add<UIEnergyPopup>("UIEnergyPopup");
    wg::ComponentTypes::add<UIKeyPopup>("UIKeyPopup");
    // Building, Wolf and Worker are plain words without a prefix. Since the whole game shares one
    // list of names, these words are taken for components of other screens as well.
    wg::ComponentTypes::add<Building>("Building");
    wg::ComponentTypes::add<TownClock>("TownClock");
    wg::ComponentTypes::add<UIBldgListCell>("UIBldgListCell");
    wg::ComponentTypes::add<UIRootTown>("UIRootTown");
    // PlayerStateNotices refreshes the worker display of this bar through
    // GameSceneClass::_gTownSubUi when the number of huts changes, and does nothing while there is
    // no bar.
    wg::ComponentTypes::add<UIRootTownSub>("UIRootTownSub");
    wg::ComponentTypes::add<UITownBasePopup>("UITownBasePopup");
    wg::ComponentTypes::add<UITownRewardPopup>("UITownRewardPopup");
    wg::ComponentTypes::add<UITownSidePopup>("UITownSidePopup");
    wg::ComponentTypes::add<UITownCell>("UITownCell");
    wg::ComponentTypes::add<UITownSlot>("UITownSlot");
    wg::ComponentTypes::add<Wolf>("Wolf");
    wg::ComponentTypes::add<Worker>("Worker");
    // The stage map, its popups and its tutorial.
    wg::ComponentTypes::add<UIMap>("UIMap");
    wg::ComponentTypes::add<UIStageCell>("UIStageCell");
    wg::ComponentTypes::add<UIModePopup>("UIModePopup");
    wg::ComponentTypes::add<UIStageDetail>("UIStageDetail");
    wg::ComponentTypes::add<UIStageGetBox>("UIStageGetBox");
    wg::ComponentTypes::add<UIMapTutorial>("UIMapTutorial");
    // The castle, troops, monsters, their shots, boxes and effects, and the WP pickup.
    registerUnitKindComponents();
    // The enemy champions, their skill and the enemy's player.
    registerChampionComponents();
    // It has its own line beside the champion family; its header lies in battle, not in
    // units/champions.
    wg::ComponentTypes::add<MGChampAi>("MGChampAi");
    // The towers take two calls because their code lies in two places, units/towers and
    // collection/towers. A new tower class belongs in the function of its own side.
    registerTowerComponents();
    registerTowerScreenComponents();
    // The champion and infinity popups of the lobby.
    wg::ComponentTypes::add<UIBossPopup>("UIBossPopup");
    wg::ComponentTypes::add<UIBossDiffiCell>("UIBossDiffiCell");
    wg::ComponentTypes::add<UIDifficultyPopup>("UIDifficultyPopup");
    wg::ComponentTypes::add<UIInfinityPopup>("UIInfinityPopup");
    wg::ComponentTypes::add<UIInfinityReward>("UIInfinityReward");
    // The game server's screens, the nickname, the service popups and the device services.
    registerServiceScreenComponents();
    // The shop's day check of advertisement caps runs when the game's clock is first set.
    shop::installDailyAdCheck();
    // The tutorials of the towers, the items and the town.
    wg::ComponentTypes::add<UITowerTutorial>("UITowerTutorial");
    wg::ComponentTypes::add<UIItemTutorial>("UIItemTutorial");
    wg::ComponentTypes::add<UITownTutorial>("UITownTutorial");
    wg::ComponentTypes::add<UISkinShop>("UISkinShop");
    wg::ComponentTypes::add<UISkinShopPopup>("UISkinShopPopup");
    wg::ComponentTypes::add<UISkinShopCell>("UISkinShopCell");
    wg::ComponentTypes::add<UILobbyPopupShade>("UILobbyPopupShade");
}

} // namespace game
