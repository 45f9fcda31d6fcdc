#pragma once
// The lobby hub, one per visit between matches: a main frame that slides over the castle view with five tabs and
// their boards, the sixteen lobby buttons and their commands (match start, gate level and enhancement, the tower
// deck, building, sorting, removal, the return), the gate's texts, the hero deck's face strip and the badges.
// Everything it shows is rebuilt at each visit from the stored player state.
#include "foundation/Prefabs.h"

#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wg {
class Button;
class Image;
class InputField;
class Object;
class RectTransform;
class SkeletonGraphic;
class Text;
class Toggle;
} // namespace wg

class UIBoard;
class UIBtnConHeroView;
class UIBtnConTowerView;
class UIShowHeroBtn;
class UILobbyMinionCell;
enum class eMapTutorial : std::int32_t;

class UIRootLobby final : public wg::Component {
public:
    enum class eLobbyBoard : std::int32_t { CastleBoard = 0, HeroBoard = 1, TowerBoard = 2, ShopBoard = 3 };
    enum class eLobbyButtons : std::int32_t {
        Battle = 0,
        UpgradeGate = 1,
        UpgradeBowman = 2,
        TowerPickClose = 3,
        PickTop1 = 4,
        PickBottom1 = 5,
        PickTop2 = 6,
        PickBottom2 = 7,
        PickTop3 = 8,
        PickBottom3 = 9,
        PickGate = 10,
        TowerBuild = 11,
        TowerSort = 12,
        Return = 13,
        GateEnhance = 14,
        TowerRemove = 15,
    };
    static constexpr std::int32_t kLobbyButtonCount = 16;
    enum class eTempMenuState : std::int32_t { None = 0, FromStart = 1, FromDeck = 2 };
    // Tab ids as the tab toggles pass them.
    enum eTab : std::int32_t { kTabBase = 1, kTabHero = 2, kTabTower = 3, kTabShop = 4, kTabItem = 5 };

    static constexpr float MAINFRM_INIT_POS = -150;
    static constexpr float kFrameInX = -5;
    static constexpr float kFrameOutX = 490;
    static constexpr float kFrameSlideSeconds = 0.1f;
    static constexpr std::int32_t kGateArtMaxLevel = 45;
    static constexpr std::int32_t kHeroDeckMax = 5;
    static inline eTempMenuState _tempMenuState = eTempMenuState::None;

    // The name of a lobby button's object in the template, and back (-1 for an unknown name).
    static const char* buttonName(eLobbyButtons value);
    static std::int32_t buttonFromName(const std::string& name);

    // Out of line, so that the includers need not know the boards and cards that the references name.
    UIRootLobby();
    ~UIRootLobby() override;
    void describe(wg::Describe& d) override;
    // The lobby button of that value; null when the template has none.
    wg::Button* button(eLobbyButtons value) const;

    // Commands and the tower deck.
    void btnClick(wg::Object* buttonObject);
    void btnClickType(eLobbyButtons value);
    void checkTowerSlots();
    void btnClickBackShadowWindow();
    void equipTower(std::int32_t slotNum);
    void buildTower(ePrefabs tower);
    void removeTower();
    void ShowCastleLvUp();
    void OnCallbackLv10();
    void OnCallbackLv100();
    void OnCallBackEnd();

    // The gate's texts and buttons.
    void refreshUpgradePrice();
    void refreshUpdateCastle();
    void CheckMinon();
    void refreshGate();

    // Tabs and the main frame.
    void moveMainFrameUi(std::int32_t tabId);
    void setAniMainFrmUi(bool out);
    void backToTheMainTab();
    void btnClickMaintabClose();
    void btnClickSubPopupShadow();
    void RefreshBoardTextColor();
    void tglBaseFunc(bool on);
    void tglHeroFunc(bool on);
    void tglTowerFunc(bool on);
    void tglShopFunc(bool on);
    void tglItemFunc(bool on);
    void heroTabTglOn();
    void towerTabTglOn();

    // Cards, faces and badges.
    void refreshHeroBtnText();
    void SetHeroFaceCut(const std::string& heroName, bool on);
    void InitHerosUiData();
    void createHeroInGrid(ePrefabs kind);
    void createTowerInGrid(ePrefabs kind);
    void notifyHeroGetPopup(ePrefabs kind);
    void NewTowerCheck();
    void NewTowerIconActive(bool on);
    void NewItemCheck();
    void btnClickPost();
    void PlayClickSound();
    // The short alert of a part of the game that is not open yet.
    void ShowComingSoon();

    // Unlocks, tutorials, mode entries and notifications of the town and timed rewards.
    void checkTabOpen();
    void checkTutorialByWave();
    void townTutorial();
    void OnClickIfStart();
    void OnClickBoss();
    void createMapTutorial(eMapTutorial type);
    void TownLocalPushCheck();
    void OnClaimPrizeTimedRewards(std::int32_t index);
    // The developer panel of test builds, each with the number typed in `_testCntInput`.
    void btnClickGold();
    void btnClickRes();
    void btnClickStone();
    void btnClickKey();
    void btnClickStamina();
    void DeleteSaveData();
    void CheckPolicyPopup() {}
    void GetMyPlayerPrefData() {}
    // Sign-out and the cloud save of a platform's game service, which this game does not use.
    void GPGSLogout() {}
    void GPGS_Save() {}
    void GPGS_Load() {}

    bool bMainFrameHide = false;
    std::int32_t beforeTabId = kTabBase;
    std::vector<eLobbyButtons> btnNames;
    std::vector<wg::Weak<UIShowHeroBtn>> _heroBtnList;
    std::int32_t _gateUpgradeGold = 0;
    std::int32_t enhanceNeedNum = 0;
    std::int32_t _castleBtnCnt = 0;
    std::string _sb;
    // The main frame's place among the lobby's parts as the template sets it; placing a tower puts the frame
    // under the placing shade, and the end of placing puts it back here.
    std::size_t _frameSiblingIndex = 0;

    wg::RefList<wg::Button> _myButtons;
    wg::RefList<UIBoard> _lobbyBoards;
    wg::RefList<UILobbyMinionCell> _minionCellList;
    wg::Ref<wg::Object> mainFrameObj;
    wg::Weak<wg::RectTransform> mainFrmTrm;
    wg::Ref<wg::Object> tabBtnBaseObj, tabBtnHeroObj, tabBtnTowerObj, tabBtnShopObj, tabBtnItemObj;
    wg::Weak<wg::Toggle> tglBase, tglHero, tglTower, tglShop, tglItem;
    wg::Ref<wg::Object> _tabLockHeroObj, _tabLockTowerObj, _tabLockShopObj, _tabLockItemObj;
    wg::Ref<wg::Text> _txtLockTower, _txtLockShop, _txtLockItem;
    wg::Ref<wg::Object> popupCloseScreenObj;
    wg::Ref<wg::Object> subPopupObj, subPopupShadowObj;
    wg::Ref<wg::Object> heroDetailPopupObj, towerDetailPopupObj;
    wg::Ref<wg::Object> skinShopObj; // the wardrobe, closed when the player goes to the town
    wg::Ref<wg::Object> _gridHeroObj, _gridTowerObj;
    wg::Weak<UIBtnConHeroView> heroConViewObj;
    wg::Weak<UIBtnConTowerView> towerConViewObj;
    wg::RefList<wg::Image> heroFaceImgObjs;
    wg::Ref<wg::Object> _clickBtnGroup1;
    wg::Ref<wg::SkeletonGraphic> _pickTowerImg;
    wg::Ref<wg::Text> _upgradeGateText, _gateLevelText, _gateHpText, _baseEnhanceLvText, _baseEnhanceNeedNumText;
    // The popups and the placing shade that the back key and the screen manager test for being shown.
    wg::Ref<wg::Object> notifyPopupObj, heroGetPopupObj, firstRewardPopupObj, towerEquipShadowObj;
    // The same parts under the names the boards and popups use.
    wg::Ref<wg::Object>& _notifyPopupObj = notifyPopupObj;
    wg::Ref<wg::Object>& _heroGetPopupObj = heroGetPopupObj;
    wg::Ref<wg::Object>& _firstRewardPopupObj = firstRewardPopupObj;
    wg::Ref<wg::Object>& _towerEquipShadowObj = towerEquipShadowObj;
    wg::Ref<wg::Object> _towerBuildPopupObj, _adsPopupObj, _returnPopupObj, _towerRemovePopupObj;
    wg::Ref<wg::Object> _shopPopupObj, _purchasedPopupObj, _nickEditPopupObj;
    wg::Ref<wg::Object> _goSaleIcon, _goNewItemIcon, _goNewTalIcon, _goTabTalNew, _goNewTowerBuild1, _goNewTowerBuild2;
    wg::Ref<wg::Object> _goReturnLock, _returnLockBtn, _goReturnParicle;
    wg::Ref<wg::Text> _txtNowWave, _txtReturnWave;
    wg::Ref<wg::Text> _txtIfWave, _txtChamplock;
    wg::Ref<wg::Object> _btnIfLock, _btnIfNew, _btnChampLock, _btnChampNew;
    wg::Ref<wg::Object> _tabContent;
    wg::Ref<wg::Object> _waveTestObj;
    wg::Ref<wg::InputField> _testCntInput;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    // Definitions are spread over UIRootLobby.cpp (screen, tabs, frame), UIRootLobbyCommands.cpp (the buttons and
    // the tower deck), UIRootLobbyGate.cpp (the gate), UIRootLobbyData.cpp (cards, faces, badges, unlocks) and
    // UIRootLobbyTest.cpp (the developer panel).
    void bindCloseCatchers();
    void bindTabs();
    void bindButtons();
    void writeWaveTexts();
    void InitLobbyData();
    void grantStartingHero();
    void grantStageRewardHero();
    void applyInterstitialRules();
    void showFirstFrameEntries();
    void startBattle();
    void buyGateLevel();
    void buyGateEnhance();
    void afterGateLevelChange();
    void applyGateHp(bool reinitLevel);
    void openReturnIfAllowed();
    void pickGate();
    void openTowerBuild();
    void sortTowers();
    void vacateSlot(std::int32_t slot);
};
