// What the lobby builds from the player's state at each visit: the hero and tower cards, the heroes that join,
// the hero deck's faces, the badges and tab locks, the mode entries and the notices of the town and the timed
// reward.
#include "lobby/UIRootLobby.h"

#include "foundation/EnumNames.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGScene.h"
#include "foundation/MGSound.h"
#include "foundation/PlaySpeedChanger.h"
#include "foundation/PrefabInstance.h"
#include "foundation/Util.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/player/records/LevelUpCost.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/EconomyRecords.h"
#include "gamedata/tables/WaveRecords.h"
#include "lobby/LobbyAdRules.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLoading.h"
#include "lobby/WaveCheck.h"
#include "lobby/modes/UIBossPopup.h"
#include "lobby/modes/UIInfinityPopup.h"
#include "lobby/stages/UIMapTutorial.h"
#include "services/AdNetworkManager.h"
#include "services/LocalNotifications.h"
#include "services/TimedRewards.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/render/Draw.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

#include "collection/UIPopupHeroGet.h"
#include "collection/UIShowHeroBtn.h"
#include "collection/towers/UIBuildTower.h"
#include "collection/towers/UIShowTowerBtn.h"
#include "services/UIPostPopup.h"
#include "town/UIRootTown.h"
#include "town/UIRootTownSub.h"

#include <algorithm>
#include <array>

using lobby::setShown;

namespace {

// This is the order in which InitLobbyData makes the hero cards, so it is also their order under
// the grid. A hero missing from this list gets no card from that loop, even with a record in the
// save.
constexpr std::array<ePrefabs, 6> kHeroCardOrder = {ePrefabs::Paladin, ePrefabs::Hunter, ePrefabs::Warrior,
                                                    ePrefabs::Monk,    ePrefabs::Archer, ePrefabs::FrostMage};
// The hero range is walked number by number, both ends included, in InitHerosUiData. Numbers
// without a record in _myHeroData are skipped there, so gaps in the range do no harm.
constexpr auto kFirstHeroKind = static_cast<std::int32_t>(ePrefabs::Paladin);
constexpr std::int32_t kLastHeroKind = 1507;
// Both ends are included, which makes 30 candidate numbers. A number counts only when _myTowerData
// has a record for it.
constexpr std::int32_t kFirstTowerKind = 1302, kLastTowerKind = 1331;
constexpr const char* kFacePrefix = "FaceCut_";
constexpr const char* kFaceOffSuffix = "Off";
constexpr const char* kDeckKey = "_myHeroDeckList";
constexpr const char* kBldgPushKey = "_bldgLocalPush";
constexpr const char* kHallPushKey = "_hallLocalPush";
// The hall has its own flag and its own notification. TownLocalPushCheck therefore leaves this
// number out of its search among the other buildings, and 0 stays free to mean "none scheduled" in
// _bldgLocalPush.
constexpr std::int32_t kHallBldgNo = 0;
// Constructions that end sooner than this are not worth a notification.
constexpr std::int32_t kPushMinSeconds = 1780;
constexpr wg::Color kPushAccent{0, 0.6f, 1, 1};

// The first colour of a card; saturated, as a level read from the save may be far beyond any price.
std::int32_t costOfLevel(int costRow, std::int32_t level) {
    const UpgradeDt& row = DBLoader::upgradeAt(costRow);
    // The price grows in a straight line from level 1: level 1 costs CostFirst, level 4 costs
    // CostFirst + 3 * CostIncrease. Each of the three operations saturates, so a huge level ends
    // at the integer limit instead of wrapping round to a negative price.
    return wg::saturatingAdd(row.CostFirst, wg::saturatingMul(row.CostIncrease, wg::saturatingAdd(level, -1)));
}

// Looks at direct children only. Cards carry the enum name of their kind as object name, which
// lets createHeroInGrid recognise a card that an earlier call made.
bool hasChildNamed(const wg::Object& parent, std::string_view name) {
    for (const auto& child : parent.children())
        if (child->name() == name) return true;
    return false;
}

// Writes the whole deck. It has to follow every change to the list made here, because
// InitHerosUiData replaces the list in memory with the stored one and an unsaved hero would drop
// out.
void saveDeck() { PlayerPrefEx::setList(kDeckKey, UserData::_myHeroDeckList); }

// A face by its own name in the sprite dictionary; a hero drawn without a cut of its face shows its portrait.
const wg::SpriteFrame* faceSprite(const std::string& heroName) {
    // The order matters: the cut face wins over the portrait. An entry that exists but holds no
    // sprite counts as missing, so the search goes on to the next name.
    for (const std::string& name : {kFacePrefix + heroName, heroName})
        if (auto found = Global::_sprDic.find(name); found != Global::_sprDic.end() && found->second)
            return found->second;
    return nullptr;
}

// The first argument is a delay from now in seconds, not a point in time; callers subtract the
// current time from the end time first.
void scheduleBuildingPush(double seconds, const std::string& buildingName) {
    std::string title = wg::formatText(Global::getText("LocalPush_Title"), {buildingName});
    std::string message = wg::formatText(Global::getText("LocalPush_desc"), {buildingName});
    LocalNotifications::schedule(seconds, title, message, kPushAccent);
}

std::string displayName(const Bldg& building) {
    // A building whose table row is absent is still announced, under the index name kept in its
    // own record.
    RowRef<BldgDt> row = building.GetBldgData();
    return row ? Global::getText(row->IndexName) : building._bldgIndexName;
}

} // namespace

// ---- the visit's data ----

void UIRootLobby::InitLobbyData() {
    // The order of these steps matters. Both grants save the deck before InitHerosUiData reads it
    // back, so a hero who joins in this visit is in the reloaded list. The face pictures the
    // grants switch on are then hidden and filled again from that list.
    for (ePrefabs kind : kHeroCardOrder) createHeroInGrid(kind);
    grantStartingHero();
    grantStageRewardHero();
    InitHerosUiData();
    // Unlike the heroes, who get a card whether owned or not, towers are shown only once owned.
    // One built later during the visit gets its card through buildTower.
    for (std::int32_t kind = kFirstTowerKind; kind <= kLastTowerKind; ++kind)
        if (const TowerData* record = UserData::_myTowerData.find(static_cast<ePrefabs>(kind));
            record && record->_bOwned)
            createTowerInGrid(static_cast<ePrefabs>(kind));
    UIRootLoading::_gLoadingType = 0;
    PlaySpeedChanger::Set(1);
    if (MGSound::exists()) MGSound::instance().playBgm("BGM_Lobby");
    applyInterstitialRules();
    NewItemCheck();
}

void UIRootLobby::createHeroInGrid(ePrefabs kind) {
    HeroData* record = UserData::_myHeroData.find(kind);
    wg::Object* grid = _gridHeroObj.get();
    // The name check makes the call repeatable: a second call for the same hero finds the first
    // card and leaves. The priest never gets a card here, even with a record.
    if (!record || kind == ePrefabs::Priest || !grid || hasChildNamed(*grid, enumName(kind))) return;
    // The price goes into the record before the template is looked for, so it is up to date even
    // when the content has no card to show it on.
    record->_levelUpCost = costOfLevel(kHeroCostRow, record->_myLv);
    if (!hasPrefab(ePrefabs::NewHeroUx)) return;
    wg::Object& card = instantiatePrefab(ePrefabs::NewHeroUx, grid);
    card.setName(std::string(enumName(kind)));
    if (UIShowHeroBtn* shown = card.getComponent<UIShowHeroBtn>()) {
        shown->InitHeroData(kind);
        // refreshHeroBtnText reaches the cards through this list, so a card left out of it would
        // keep its old texts.
        _heroBtnList.emplace_back(shown);
    }
}

// Ownership is the caller's business: any tower with a record gets a card. InitLobbyData tests
// _bOwned first, and buildTower sets it before calling.
void UIRootLobby::createTowerInGrid(ePrefabs kind) {
    TowerData* record = UserData::_myTowerData.find(kind);
    wg::Object* grid = _gridTowerObj.get();
    if (!record || !grid) return;
    record->_upgradeCost = costOfLevel(kTowerCostRow, record->_myLv);
    if (!hasPrefab(ePrefabs::NewTowerUx)) return;
    wg::Object& card = instantiatePrefab(ePrefabs::NewTowerUx, grid);
    card.setName(std::string(enumName(kind)));
    if (UIShowTowerBtn* shown = card.getComponent<UIShowTowerBtn>()) shown->InitTowerData(kind);
}

// The paladin fights from the first won wave on, whatever the save says.
void UIRootLobby::grantStartingHero() {
    HeroData* paladin = UserData::_myHeroData.find(ePrefabs::Paladin);
    if (UserData::_myWaveData.idx <= 0 || !paladin || paladin->_bOwned) return;
    paladin->_bOwned = true;
    std::vector<ePrefabs>& deck = UserData::_myHeroDeckList;
    // A paladin already in the deck is not added twice, and a full deck stays as it is; in both
    // cases he only becomes owned. Only the deck is written to the save here, not the hero record.
    if (std::find(deck.begin(), deck.end(), ePrefabs::Paladin) == deck.end() &&
        deck.size() < static_cast<std::size_t>(kHeroDeckMax)) {
        deck.push_back(ePrefabs::Paladin);
        saveDeck();
        SetHeroFaceCut(std::string(enumName(ePrefabs::Paladin)), true);
    }
}

// At most one hero joins per visit: the first cleared stage whose reward hero was not handed out yet.
void UIRootLobby::grantStageRewardHero() {
    for (StageData& stage : UserStageData::_stageDataList) {
        RowRef<StageDt> row = DBLoader::GetStageData(stage._idx);
        if (!row || row->StageRewardHero.empty() || !stage._clear || stage._rewarded) continue;
        // The stage is marked and saved before its hero is looked at, so its reward is dealt with
        // once. A name that is no known kind, a hero without a record or one already owned uses up
        // the mark, and the search goes on. With three cleared stages whose first hero is already
        // owned, the first is only marked, the second hands out its hero and the third waits for
        // the next visit.
        stage._rewarded = true;
        UserStageData::SaveData();
        std::optional<ePrefabs> kind = parseEnum<ePrefabs>(row->StageRewardHero);
        const HeroData* record = kind ? UserData::_myHeroData.find(*kind) : nullptr;
        if (!kind || !record || record->_bOwned) continue;
        // This call sets _bOwned, which is why the ownership test above has to come first.
        notifyHeroGetPopup(*kind);
        // With a full deck the hero still joins the collection but takes no place in the deck and
        // shows no face.
        if (UserData::_myHeroDeckList.size() < static_cast<std::size_t>(kHeroDeckMax)) {
            UserData::_myHeroDeckList.push_back(*kind);
            saveDeck();
            SetHeroFaceCut(std::string(enumName(*kind)), true);
        }
        return;
    }
}

void UIRootLobby::notifyHeroGetPopup(ePrefabs kind) {
    HeroData* record = UserData::_myHeroData.find(kind);
    if (!record) return;
    // The popup depends on the hero not being owned yet, so it has to come before the flag is set
    // below. A repeated call shows nothing and only saves the records again.
    if (!record->_bOwned) {
        setShown(heroGetPopupObj.get(), true);
        if (wg::Object* popup = heroGetPopupObj.get())
            if (auto* joined = popup->getComponent<UIPopupHeroGet>()) joined->updateHeroGetPopup(kind);
    }
    record->_bOwned = true;
    PlayerPrefEx::setDic("_myHeroData", UserData::_myHeroData);
}

// The interstitial rules come from the game server; with none stored the lobby counts nothing and asks for no
// advertisement. The advertising service itself holds one back that comes too soon after the last.
void UIRootLobby::applyInterstitialRules() {
    InterstitialData& counts = UserData::_intstiData;
    // Both rules are evaluated before the loop begins, so the second is asked even when the first
    // already names a timing. Each one that names a timing makes its own request.
    for (const std::optional<std::string>& timing :
         {LobbyAdRules::afterLobbyVisit(Global::_intstConditionDic, counts._welcomeLobbyCnt),
          LobbyAdRules::afterReturns(Global::_intstConditionDic, counts._returnCnt)})
        if (timing && AdNetworkManager::exists()) AdNetworkManager::instance().ShowInterstitialAdByFixedTime(*timing);
}

// ---- the hero deck's faces ----

void UIRootLobby::InitHerosUiData() {
    // The stored list replaces the one in memory, so anything changed but not saved is lost here.
    UserData::_myHeroDeckList = PlayerPrefEx::getList<ePrefabs>(kDeckKey);
    for (std::int32_t k = kFirstHeroKind; k <= kLastHeroKind; ++k) {
        auto kind = static_cast<ePrefabs>(k);
        const HeroData* record = UserData::_myHeroData.find(kind);
        // An entry that is already there is kept; only kinds still missing from _myHeroUiData are
        // built.
        if (!record || UserData::_myHeroUiData.contains(kind)) continue;
        HeroUIData look;
        // Copies just the HeroData part of the record into the larger type; the face list stays
        // empty and is filled below. Later changes to the record do not reach this copy.
        static_cast<HeroData&>(look) = *record;
        std::string name(enumName(kind));
        // The normal face goes in before the "Off" one. A missing sprite leaves no gap in the
        // list, so its length may be 0, 1 or 2.
        for (const std::string& face : {name, name + kFaceOffSuffix})
            if (auto found = Global::_sprDic.find(face); found != Global::_sprDic.end())
                look._faceSpr.push_back(found->second);
        UserData::_myHeroUiData.insert(kind, look);
    }
    // Everything is hidden first, so places beyond the end of a short deck stay empty.
    // SetHeroFaceCut also relies on this, as it takes an inactive image for a free one.
    for (const auto& face : heroFaceImgObjs)
        if (wg::Image* image = face.get()) image->object().setActive(false);
    std::size_t shown = 0;
    for (ePrefabs kind : UserData::_myHeroDeckList) {
        if (shown >= heroFaceImgObjs.size()) break;
        // The counter moves on even when the image is gone, which keeps deck position and image
        // index paired. Heroes beyond the number of images are not drawn.
        wg::Image* image = heroFaceImgObjs[shown++];
        if (!image) continue;
        std::string name(enumName(kind));
        if (const wg::SpriteFrame* sprite = faceSprite(name)) image->setSprite(sprite->name);
        // SetHeroFaceCut finds the face to switch off by this very name, so both must build it the
        // same way.
        image->object().setName(kFacePrefix + name);
        image->object().setActive(true);
    }
}

void UIRootLobby::SetHeroFaceCut(const std::string& heroName, bool on) {
    std::string faceName = kFacePrefix + heroName;
    // Switching on takes the first inactive image; switching off hides the first image that bears
    // the hero's name. Nothing moves up to close a gap: if the second of three faces is hidden,
    // the next hero switched on appears in second place, wherever the deck has it. InitHerosUiData
    // brings the deck's order back. With no free image, switching on does nothing.
    for (const auto& face : heroFaceImgObjs) {
        wg::Image* image = face.get();
        if (!image) continue;
        if (on && !image->object().activeSelf()) {
            if (const wg::SpriteFrame* sprite = faceSprite(heroName)) image->setSprite(sprite->name);
            image->object().setName(faceName);
            image->object().setActive(true);
            return;
        }
        if (!on && image->object().name() == faceName) {
            image->object().setActive(false);
            return;
        }
    }
}

void UIRootLobby::refreshHeroBtnText() {
    for (const auto& card : _heroBtnList)
        if (UIShowHeroBtn* shown = card.get()) {
            shown->updateHeroData2();
            shown->updateHeroData();
        }
}

// ---- badges ----

void UIRootLobby::NewTowerCheck() {
    if (UIBuildTower* build = GameSceneClass::_gUIBuildTower.get())
        if (build->NewTowerCheck()) NewTowerIconActive(true);
}

void UIRootLobby::NewTowerIconActive(bool on) {
    setShown(_goNewTowerBuild1.get(), on);
    setShown(_goNewTowerBuild2.get(), on);
}

void UIRootLobby::NewItemCheck() {
    // One flag at 1 is enough, and the badge goes off again when none is. checkTutorialByWave sets
    // _newBox along with the badge, so a later call here does not hide it.
    bool fresh = UserItemData::_newGem == 1 || UserItemData::_newItem == 1 || UserItemData::_newBox == 1;
    setShown(_goNewItemIcon.get(), fresh);
}

void UIRootLobby::btnClickPost() {
    if (UIPostPopup* mail = GameSceneClass::_gUIPostPopup.get()) mail->Init();
}

// ---- tab locks and the tutorials that open with a wave ----

namespace {

// The town's progress once its tutorial has hired the first worker.
constexpr std::int32_t kTownOpened = 2;

// The lock picture and the toggle's response change together, so a tab that looks locked cannot be
// pressed and an open one can.
void lockTab(wg::Object* lock, wg::Toggle* toggle, bool locked) {
    setShown(lock, locked);
    if (toggle) toggle->setInteractable(!locked);
}

// The town bar's button without its lock, under its name.
void showTownOpen() {
    UIRootTownSub* bar = GameSceneClass::_gTownSubUi.get();
    if (!bar) return;
    setShown(bar->_townText.get(), true);
    setShown(bar->_townLock.get(), false);
}

// Makes a kind's template under the root canvas at its origin; null when there is no template to make.
wg::Object* makeUnderRoot(ePrefabs kind) { return hasPrefab(kind) ? instantiateOnRootCanvas(kind) : nullptr; }

// Makes a tutorial overlay on the root canvas; false when the content has none of that kind.
bool startTutorial(ePrefabs kind) { return makeUnderRoot(kind) != nullptr; }

// Shows the popup made before, or makes it on first use: the new one, or null when it was there already.
template <class Popup> Popup* showOrMake(const wg::Weak<Popup>& existing, ePrefabs kind) {
    // The null returned for an existing popup tells the caller that there is nothing to
    // initialise. Null also comes back when there is no template or the new object lacks the
    // component, so callers must test it before use.
    if (Popup* popup = existing.get()) {
        popup->object().setActive(true);
        popup->object().setAsLastSibling();
        return nullptr;
    }
    wg::Object* made = makeUnderRoot(kind);
    return made ? made->getComponent<Popup>() : nullptr;
}

} // namespace

void UIRootLobby::checkTabOpen() {
    lockTab(_tabLockHeroObj.get(), tglHero.get(), false);
    setShown(_goReturnLock.get(), false);
    // Shop and item tab hang on the same tutorial step here, while checkTutorialByWave opens each
    // at its own wave. Running this method after that one would lock again a tab opened by its
    // wave while its tutorial progress is still 0.
    bool itemsLocked = UserItemData::_tutorialStep == 0;
    lockTab(_tabLockShopObj.get(), tglShop.get(), itemsLocked);
    lockTab(_tabLockItemObj.get(), tglItem.get(), itemsLocked);
    lockTab(_tabLockTowerObj.get(), tglTower.get(), UserData::_towerTutorial == 0);
    if (UserData::_TownOpen == kTownOpened) showTownOpen();
}

void UIRootLobby::checkTutorialByWave() {
    lobby::setText(_txtLockItem.get(), lobby::textWith("UI_Stage_09", checkWave(eWaveCheck::Item)));
    lobby::setText(_txtLockShop.get(), lobby::textWith("UI_Stage_09", checkWave(eWaveCheck::Shop)));
    lobby::setText(_txtLockTower.get(), lobby::textWith("UI_Stage_09", checkWave(eWaveCheck::Tower)));
    // The best wave opens the tower and item tabs for good, while the current wave decides when
    // their tutorials start. If the tower wave were 5, a player at wave 3 with a best of 9 would
    // have the tab open but see no tutorial until standing exactly on 5.
    std::int32_t current = UserData::_myWaveData.idx, best = UserData::_myWaveData._myBestWaveIdx;
    wg::log().warn("lobby: wave {}, the town opens at {}", current, checkWave(eWaveCheck::Town));
    bool tutorialStarted = false;
    if (best >= checkWave(eWaveCheck::Tower)) lockTab(_tabLockTowerObj.get(), tglTower.get(), false);
    if (current == checkWave(eWaveCheck::Tower) && UserData::_towerTutorial == 0) {
        lockTab(_tabLockTowerObj.get(), tglTower.get(), false);
        // The |= does not short-circuit, so the tutorial is made whatever the flag already holds.
        // The flag stays false when the content has no such overlay.
        tutorialStarted |= startTutorial(ePrefabs::UITowerTutorial);
    }
    if (best >= checkWave(eWaveCheck::Item)) lockTab(_tabLockItemObj.get(), tglItem.get(), false);
    if (current == checkWave(eWaveCheck::Item) && UserItemData::_tutorialStep == 0) {
        lockTab(_tabLockItemObj.get(), tglItem.get(), false);
        setShown(_goNewItemIcon.get(), true);
        // Saved at once, so the badge shown above has a flag behind it.
        UserItemData::_newBox = 1;
        UserItemData::SaveData();
        tutorialStarted |= startTutorial(ePrefabs::UIItemTutorial);
    }
    if (current >= checkWave(eWaveCheck::Shop)) lockTab(_tabLockShopObj.get(), tglShop.get(), false);
    // A town tutorial left after its build (_TownOpen 1) takes up again where it stopped.
    if (current >= checkWave(eWaveCheck::Town) && UserData::_TownOpen <= 1) {
        townTutorial();
        if (wg::Toggle* tower = tglTower.get()) tower->setInteractable(true);
    }
    // Only the tower and item overlays count here; a town tutorial does not set the flag and
    // leaves the popup alone.
    if (tutorialStarted) setShown(_adsPopupObj.get(), false);
}

// The town opens through its tutorial, which starts at the hut once the hut was built.
void UIRootLobby::townTutorial() {
    constexpr std::int32_t kResumeAtHut = 3;
    // Comes before the progress test, so the bar's button is unlocked even when the tutorial is
    // already over.
    showTownOpen();
    if (UserData::_TownOpen >= kTownOpened) return;
    if (UIRootTown* town = GameSceneClass::_gTownUiRoot.get())
        town->InitTutorial(UserData::_TownOpen == 1 ? kResumeAtHut : 0);
}

// ---- mode entries ----

void UIRootLobby::OnClickIfStart() {
    // The "new" mark goes away at the first press made while the entry is not locked. A press
    // under the lock keeps the mark for later, but the popup opens in both cases.
    if (!lobby::isShown(_btnIfLock.get()) && UserStageData::_newIcon == 0) {
        setShown(_btnIfNew.get(), false);
        UserStageData::_newIcon = 1;
    }
    UserStageData::SaveData();
    lobby::playSound("NEW_Infinite_Popup");
    // Init runs for a freshly made popup only; one made earlier is just shown again and brought to
    // the end of its siblings.
    if (UIInfinityPopup* made = showOrMake(GameSceneClass::_gUIInfinityPopup, ePrefabs::UIInfinityPopup)) made->Init();
}

void UIRootLobby::OnClickBoss() {
    // While the mode is closed the press ends here, without a sound and without touching the "new"
    // mark.
    if (UserData::_bChampModeOpen == 0) return;
    lobby::playSound("NEW_Champ_Popup");
    if (!lobby::isShown(_btnChampLock.get()) && UserStageData::_champNewIcon == 0) {
        setShown(_btnChampNew.get(), false);
        UserStageData::_champNewIcon = 1;
    }
    showOrMake(GameSceneClass::_gUIBossPopup, ePrefabs::UIBossPopup);
}

void UIRootLobby::createMapTutorial(eMapTutorial type) {
    UIMapTutorial* tutorial = GameSceneClass::_gUIMapTutorial.get();
    if (!tutorial)
        if (wg::Object* made = makeUnderRoot(ePrefabs::UIMapTutorial)) tutorial = made->getComponent<UIMapTutorial>();
    // Init runs on every call, for a tutorial already present as well, since the type may differ
    // from the last one.
    if (tutorial) tutorial->Init(type);
}

// ---- notifications ----

void UIRootLobby::TownLocalPushCheck() {
    std::int32_t now = Util::GetUnixTime();
    // A value other than 0 means a building's notification was already scheduled, and no second
    // one is made while it stands.
    if (UserData::_bldgLocalPush == 0) {
        const Bldg* soonest = nullptr;
        // Finds the construction that ends first among those far enough away. With 600, 4000 and
        // 9000 seconds left, the 600 is passed over and the 4000 is chosen; exactly 1780 still
        // counts. An end time of 0 is left out.
        for (const auto& [number, building] : UserData::_myBldgData)
            if (building._bldgNo != kHallBldgNo && building._endTime > 0 &&
                building._endTime - now >= kPushMinSeconds && (!soonest || building._endTime < soonest->_endTime))
                soonest = &building;
        if (soonest) {
            wg::log().debug("lobby: notification for the building {}", soonest->_bldgIndexName);
            // The building's number doubles as the flag. It cannot be 0, as the search skips the
            // hall, and it is stored so that the next start of the game still knows of it.
            UserData::_bldgLocalPush = soonest->_bldgNo;
            PlayerPrefEx::setInt(kBldgPushKey, UserData::_bldgLocalPush);
            scheduleBuildingPush(soonest->_endTime - now, displayName(*soonest));
        }
    }
    // The hall is handled apart from the search above, so one call can schedule two notifications.
    // It needs no test for an end time of 0, as the difference is then far below the minimum.
    const Bldg* hall = UserData::_myBldgData.find(kHallBldgNo);
    if (UserData::_hallLocalPush != 0) {
        wg::log().debug("lobby: the town hall's notification is already scheduled");
    } else if (hall && hall->_endTime - now >= kPushMinSeconds) {
        scheduleBuildingPush(hall->_endTime - now, displayName(*hall));
        UserData::_hallLocalPush = 1;
        PlayerPrefEx::setInt(kHallPushKey, UserData::_hallLocalPush);
    }
}

void UIRootLobby::OnClaimPrizeTimedRewards(std::int32_t index) {
    if (TimedRewards::exists()) TimedRewards::instance().giveReward(index);
    wg::log().info("lobby: timed reward {} claimed", index);
    // The delay counts from this claim. The reminder, the sound and the final check follow even
    // when the reward service does not exist.
    LocalNotifications::schedule(Environments::LocalPushRewardTime, Global::getText("Alarm_Reward_Title"),
                                 Global::getText("Alarm_Reward_Script"), kPushAccent);
    lobby::playSound("effect_tower_build");
    CheckMinon();
}
