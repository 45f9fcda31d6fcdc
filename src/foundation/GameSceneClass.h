#pragma once
// The registry: every screen root, shared popup and scene manager stores itself in its slot when it is created,
// and the others reach it here instead of being handed it. Slots are weak: the registry owns nothing, and a slot
// whose object is gone reads empty (a reader that may run before the owner exists tests the slot first). A new
// owner overwrites its slot. This header declares its types only, so that every screen may include it.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace wg {
class Camera;
class Object;
} // namespace wg

class IRVManager;
class MGAutoSkill;
class MGBg;
class MGChampAi;
class MGGame;
class MGNetwork;
class MGPool;
class MGUCCollider2D;
class TimedRewards;
class UIBossPopup;
class UIBoxPackage;
class UIBoxStoragePopup;
class UIBuildTower;
class UIEnergyPopup;
class UIGetItemPopup;
class UIInfinityPopup;
class UIItemBoard;
class UIItemBoxBoard;
class UIItemInfoPopup;
class UIItemRemovePopup;
class UIItemTutorial;
class UIKeyPopup;
class UILevelUp;
class UIMap;
class UIMapTutorial;
class UIPolicyPopup;
class UIPopupRank;
class UIPostPopup;
class UIRewardPopup;
class UIRoot;
class UIRootGame;
class UIRootLobby;
class UIRootTopBar;
class UIRootTown;
class UIRootTownSub;
class UIServerNotiPopup;
class UIShopPackagePopup;
class UIShowCurrency;

class GameSceneClass {
public:
    GameSceneClass() = delete;

    // Managers of the match and of the lobby's scene.
    static inline wg::Weak<MGGame> _gMGGame;
    static inline wg::Weak<MGPool> _gMGPool;
    static inline wg::Weak<MGUCCollider2D> _gColManager;
    static inline wg::Weak<MGAutoSkill> _gMGAutoSkill;
    static inline wg::Weak<MGChampAi> _gMGChampAi;
    static inline wg::Weak<MGBg> _mgBg;
    static inline wg::Weak<IRVManager> _gIRVManager;
    static inline wg::Weak<MGNetwork> _gNetworkManager;
    // Nothing stores into it: readers of the meta game's clock fall back to the device's clock.
    static inline wg::Weak<TimedRewards> _gTimeRewards;

    // Screens and their bars.
    static inline wg::Weak<UIRoot> _gUiRoot;
    static inline wg::Weak<UIShowCurrency> _gUiCurrency;
    static inline wg::Weak<UIRootLobby> _gLobbyUiRoot;
    static inline wg::Weak<UIRootTown> _gTownUiRoot;
    static inline wg::Weak<UIRootTownSub> _gTownSubUi;
    static inline wg::Weak<UIRootGame> _gGameUiRoot;
    static inline wg::Weak<UIRootTopBar> _gTopBarUiRoot;
    static inline wg::Weak<UILevelUp> _gLevelUpBtn;

    // Shared popups and boards.
    static inline wg::Weak<UIRewardPopup> _gUIRewardPopup;
    static inline wg::Weak<UIPolicyPopup> _gUIPolicyPopup;
    static inline wg::Weak<UIServerNotiPopup> _gUIServerNotiPopup;
    static inline wg::Weak<UIShopPackagePopup> _gUIShopPackagePopup;
    static inline wg::Weak<UIPostPopup> _gUIPostPopup;
    static inline wg::Weak<UIPopupRank> _gUIRankPopup;
    static inline wg::Weak<UIItemBoard> _gUIItemBoard;
    static inline wg::Weak<UIItemInfoPopup> _gUIItemInfoPopup;
    static inline wg::Weak<UIGetItemPopup> _gUIGetItemPopup;
    static inline wg::Weak<UIItemRemovePopup> _gUIItemRemovePopup;
    static inline wg::Weak<UIKeyPopup> _gUIKeyPopup;
    static inline wg::Weak<UIItemBoxBoard> _gUIItemBoxBoard;
    static inline wg::Weak<UIItemTutorial> _gUIItemTutorial;
    static inline wg::Weak<UIBoxStoragePopup> _gUIBoxStoragePopup;
    static inline wg::Weak<UIBuildTower> _gUIBuildTower;
    static inline wg::Weak<UIMap> _gUIMap;
    static inline wg::Weak<UIMapTutorial> _gUIMapTutorial;
    static inline wg::Weak<UIInfinityPopup> _gUIInfinityPopup;
    static inline wg::Weak<UIBossPopup> _gUIBossPopup;
    static inline wg::Weak<UIEnergyPopup> _gUIEnergyPopup;
    static inline wg::Weak<UIBoxPackage> _gUIBoxPackage;

    // The main camera's object (its transform) and the camera, published when the castle side is prepared.
    static inline wg::Weak<wg::Object> _gMainCamTs;
    static inline wg::Weak<wg::Camera> _mainCam;

    // (screen width, screen width x 9 / 16) in pixels, set by the boot.
    static inline wg::Vec2 _screenSize;
};
