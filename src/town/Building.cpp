/*
 * Switches one map building between two faces: the construction site with its bar, and the
 * standing figure of its level. Init chooses by the record's end time; StartGage then runs a
 * routine that redraws the bar until the work is over and hands on to gageEnded, which brings back
 * the standing figure. The methods look the record up by number through recordOf and do without it
 * when there is none. The time left is end time minus start time, so it moves when the start time
 * is refreshed.
 */
#include "town/Building.h"
#include "gamedata/tables/DBLoader.h"

#include "town/TownLooks.h"
#include "town/TownRules.h"
#include "town/UIRootTown.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/Util.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/wallet/UIShowCurrency.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"

#include "engine/core/Numbers.h"

#include <fmt/format.h>

namespace {

constexpr float kTickSeconds = 0.2f;
constexpr std::int32_t kHallNo = 0;
constexpr const char* kGageTag = "Gage_Bldg_{0}";

Bldg* recordOf(std::int32_t bldgNo) {
    UIRootTown* town = GameSceneClass::_gTownUiRoot.get();
    return town ? town->recordOf(bldgNo) : UserData::_myBldgData.find(bldgNo);
}

std::string nameText(const Bldg& b) { return fmt::format("LV{} {}", b._upgradeCnt, Global::getText(b._bldgIndexName)); }

// Mirrors the rule in town::constructionDue: a remaining time of 0 still ticks, and
// build-instantly ends the bar at once except for the worker hut at level 0.
bool keepsTicking(const Bldg& b, std::int32_t remaining) {
    bool firstHut = b._upgradeCnt == 0 && b._bldgIndexName == "bldg_workerhut";
    return remaining >= 0 && (UserData::_buildInstantly != 1 || firstHut) && town::underConstruction(b);
}

} // namespace

void Building::describe(wg::Describe& d) {
    d.ref("_rtGageBar", _rtGageBar);
    d.ref("_txtGageTime", _txtGageTime);
    d.ref("_txtName", _txtName);
    d.ref("_goGage", _goGage);
    d.ref("_goName", _goName);
    d.ref("_spineBldg", _spineBldg);
}

void Building::onEnable() {
    if (_bldg == -1) return;
    Init(_bldg);
    UpdateLevelText();
}

void Building::Init(std::int32_t bldgNo) {
    _bldg = bldgNo;
    object().setPersistent(true);
    Bldg* b = recordOf(bldgNo);
    if (!b) return;
    setNameShown(UserTownData::_uiActive == 0);
    UpdateLevelText();
    if (town::underConstruction(*b)) {
        // The bar measures from the start time, so a stale one would show too much time left until
        // the next refresh.
        b->_startTime = Util::GetUnixTime();
        StartGage();
        return;
    }
    lobby::setShown(_goGage.get(), false);
    showLevelLook();
}

void Building::setNameShown(bool shown) { lobby::setShown(_goName.get(), shown); }

void Building::UpdateLevelText() {
    if (const Bldg* b = recordOf(_bldg); b && _txtName) _txtName->setText(nameText(*b));
}

void Building::StartGage() {
    lobby::setShown(_goGage.get(), true);
    GageSetting();
    SpineSetting(Building::kConstruction, "default");
    lobby::playSound("building");
    std::string tag = fmt::format(fmt::runtime(kGageTag), _bldg);
    // Stopping the tag first leaves one bar routine per view when StartGage runs again, as it does
    // when the view is enabled during construction; building 3 uses the tag Gage_Bldg_3.
    stopRoutines(tag);
    startRoutine(gageRoutine(), tag);
    if (UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get()) lobbyRoot->TownLocalPushCheck();
}

void Building::GageSetting() {
    const Bldg* b = recordOf(_bldg);
    if (!b) return;
    std::int32_t remaining = b->_endTime - b->_startTime;
    if (_txtGageTime) _txtGageTime->setText(Util::GetReplaceTime(std::max(remaining, 0)));
    Bldg copy = *b;
    float share = town::constructionShare(remaining, copy.GetNeedTime());
    if (wg::SpriteRenderer* bar = _rtGageBar.get()) {
        float full = bar->worldSize().x; // the sprite's own width: its scale is the share, not part of it
        bar->object().setLocalScale({share, bar->object().localScale().y});
        // Shifts the shrunken bar so that its left edge stays put: with a width of 200 and a share
        // of 0.25 the centre moves to -75 and the edge stays at -100.
        bar->object().setLocalPosition(wg::Vec2{-full * (1 - share) / 2, bar->object().localPosition().y});
    }
}

// Follows the record, whose start time the list's timer refreshes; the timer, not the view, raises the level.
wg::Routine Building::gageRoutine() {
    for (;;) {
        // Looked up again on each pass because the record can change during the wait; if it is
        // gone, the routine ends without gageEnded.
        Bldg* b = recordOf(_bldg);
        if (!b) co_return;
        GageSetting();
        if (!keepsTicking(*b, b->_endTime - b->_startTime)) break;
        co_await wg::seconds(kTickSeconds);
    }
    gageEnded();
}

void Building::gageEnded() {
    // 0 stands for no building here, so the hall, whose number is 0, has its own flag below. Both
    // are cleared before TownLocalPushCheck runs.
    if (UserData::_bldgLocalPush != 0 && UserData::_bldgLocalPush == _bldg) {
        UserData::_bldgLocalPush = 0;
        PlayerPrefEx::setInt("_bldgLocalPush", 0);
    }
    if (_bldg == kHallNo && UserData::_hallLocalPush != 0) {
        UserData::_hallLocalPush = 0;
        PlayerPrefEx::setInt("_hallLocalPush", 0);
    }
    if (UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get()) lobbyRoot->TownLocalPushCheck();
    const Bldg* b = recordOf(_bldg);
    if (b && b->_bldgIndexName == "bldg_storage")
        if (UIShowCurrency* bar = GameSceneClass::_gUiCurrency.get()) {
            bar->UpdateJewel(0, true, false);
            bar->UpdateWood(0, true, false);
        }
    lobby::setShown(_goGage.get(), false);
    UpdateLevelText();
    showLevelLook();
}

void Building::showLevelLook() {
    const Bldg* b = recordOf(_bldg);
    if (b) SpineSetting(b->_bldgIndexName, town::levelSkin(b->_upgradeCnt));
}

void Building::SpineSetting(const std::string& spineName, const std::string& skinName) {
    wg::SkeletonAnimation* spine = _spineBldg.get();
    Bldg* b = recordOf(_bldg);
    if (!spine || !b) return;
    bool site = spineName == kConstruction;
    std::string skeleton = site ? town::constructionLook().skeleton : town::skeletonOf(spineName);
    // Loading is skipped while the skeleton stays the same, so a level change within it just swaps
    // skin and animation.
    if (skeleton != _shownSkeleton) {
        spine->skin = site ? "default" : skinName; // the new skeleton wears its own skin from the start
        spine->setSkeleton(skeleton);
        _shownSkeleton = skeleton;
    }
    RowRef<BldgDt> row = b->GetBldgData();
    // Lowers a level above the row's maximum in the record itself; -1 means the row sets no
    // maximum.
    if (row && row->UpgradeCnt != -1 && b->_upgradeCnt >= row->UpgradeCnt) b->_upgradeCnt = row->UpgradeCnt;
    spine->setSkin(site ? "default" : skinName);
    spine->object().setActive(false);
    spine->object().setActive(true);
    if (site) {
        spine->scale = 1;
        spine->play("Idle");
        return;
    }
    BldgAniSetting();
}

void Building::BldgAniSetting() {
    wg::SkeletonAnimation* spine = _spineBldg.get();
    const Bldg* b = recordOf(_bldg);
    if (!spine || !b) return;
    RowRef<BldgDt> row = b->GetBldgData();
    town::BuildingLook look = town::standingLook(b->_bldgIndexName, b->_upgradeCnt, row ? row->UpgradeCnt : -1);
    spine->scale = look.scale;
    spine->play(spine->hasAnimation(look.animation) ? look.animation : "Idle");
}
