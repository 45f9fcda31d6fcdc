/*
 * Runs the boot when the component wakes, and plans the daily reminder at its end. initBasicData
 * rebuilds the angle tables and the character maps on each load, then returns early once the
 * static bInitGame is set. The first pass goes on to the asset dictionaries, the storage, the
 * managers and the player state, in that order, since later steps use what earlier ones filled.
 * The reminder is split in two: planReminder decides from plain values, and callFirstProtocol
 * carries the plan out.
 */
#include "app/UIGameAwake.h"

#include "battle/MGTouch.h"
#include "foundation/AssetDics.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGLayer.h"
#include "foundation/MGRes.h"
#include "foundation/MGScene.h"
#include "foundation/MGSound.h"
#include "foundation/Trigonometric.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserSkinData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/tables/DBLoader.h"
#include "services/AdNetworkManager.h"
#include "services/LocalNotifications.h"

#include "engine/platform/App.h"
#include "engine/render/Draw.h"

#include <charconv>
#include <ctime>

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsFromYearOneTo1970 = 62'135'596'800;
constexpr std::uint64_t kLocalMark = 1ull << 63;
const wg::Color kReminderAccent{0, 0.6f, 1, 1};

// Fills a map from unit kind to row. The map holds shared copies, so its entries do not point into
// the table's vector.
template <class Row, class Dic> void byKind(const std::vector<Row>& rows, Dic& dic, const char* table) {
    // Emptied first because the boot comes here on each load; rows of the previous load would trip
    // the duplicate check below.
    dic = {};
    for (const Row& row : rows) {
        ePrefabs kind = parseEnumOrFail<ePrefabs>(row.IndexName, table);
        // emplace keeps the first row of a kind and reports the second, which stops the boot with
        // the table and the kind named.
        bool added = dic.emplace(kind, std::make_shared<const Row>(row)).second;
        if (!added) wg::fail(std::string(table) + ": the kind \"" + row.IndexName + "\" has two rows");
    }
}

// The stored reminder time is a UTC one; the game's clock shows local time.
std::int64_t utcOffsetSeconds() { return wg::WallClock::localNow() - static_cast<std::int64_t>(std::time(nullptr)); }

} // namespace

void UIGameAwake::initBasicData() {
    _sb.clear();
    // Set before the dictionary loads, which pass it to each folder pattern.
    _folderSlash = "/";
    Trigonometric::genData();
    generateCharDtsDic();
    // The flag is static, so it outlives this component and the scene.
    if (bInitGame) return;
    setGameOptionsOnce();
    initValuesOnce();
    readPlayerState();
    Environments::_WAVE_DELAY_TIME = DBLoader::extraValue().WaveSpawnDelay;
    Environments::_WP_RATE_TIME = DBLoader::extraValue().WpRateTime;
    bInitGame = true;
    callFirstProtocol();
}

void UIGameAwake::generateCharDtsDic() {
    byKind(DBLoader::characterBasicDts(), Global::_charBasicDtDic, "CharacterBasicDt");
    byKind(DBLoader::characterGrowthDts(), Global::_charGrowthDtDic, "CharacterGrowthDt");
}

// The desktop keeps its display's rate and never sleeps the screen anyway; the interface is laid out on the
// canvas, so the canvas is the screen.
void UIGameAwake::setGameOptionsOnce() { GameSceneClass::_screenSize = {wg::kCanvasWidth, wg::kCanvasWidth * 9 / 16}; }

// The dictionaries and the storage come before the managers, because making the screen manager
// already asks for the title.
void UIGameAwake::initValuesOnce() {
    loadUIPrefDic();
    loadSprDic();
    loadSSdDic();
    PlayerPrefEx::init();
    createManagers();
}

void UIGameAwake::loadUIPrefDic() {
    Global::_prefabDic = {};
    DBLoader::setPrefabDic(AssetDics::templatesIn(AssetDics::folder(AssetDics::kUIPrefabFolder, _folderSlash)));
}

void UIGameAwake::loadSprDic() {
    // Cleared once ahead of the loop and not inside it, since three folders feed this dictionary.
    Global::_sprDic = {};
    for (const char* format : kSpriteFolders)
        DBLoader::setSpriteDic(AssetDics::spritesIn(AssetDics::folder(format, _folderSlash)));
}

void UIGameAwake::loadSSdDic() {
    Global::_SSdDic = {};
    Global::_skelBldgDic = {};
    DBLoader::setSSDataAssetDic(AssetDics::skeletonsIn(AssetDics::folder(kUnitSkeletonFolder, _folderSlash)));
    DBLoader::setSkelBldgAssetDic(AssetDics::skeletonsIn(AssetDics::folder(kTownSkeletonFolder, _folderSlash)));
}

// The screen manager first: making it builds the root canvas and puts the title up before the others exist.
void UIGameAwake::createManagers() {
    MGScene::instance();
    MGTouch::instance().generate();
    MGLayer::instance();
    MGRes::instance();
    MGSound::instance().init();
    AdNetworkManager::instance().Init();
}

// Has to precede callFirstProtocol, which reads the stored reminder flag and time from UserData.
void UIGameAwake::readPlayerState() {
    UserData::init();
    UserTownData::Init();
    UserItemData::Init();
    UserSkinData::Init();
    UserStageData::Init();
}

void UIGameAwake::callFirstProtocol() {
    const std::string& title = Global::getText(kAlarmTitle);
    const std::string& script = Global::getText(kAlarmScript);
    std::int64_t old = 0;
    bool hasOld = fromStoredTime(UserData::_LocalPushOldTime, old);
    // The clock gives local seconds. In a zone two hours ahead the offset is 7200, and taking it
    // off gives UTC, which can be compared with the stored time.
    std::int64_t now = wg::App::current().clock().now() - utcOffsetSeconds();
    ReminderPlan plan =
        planReminder(DBLoader::gameVersion().BuildType == kLiveBuild, UserData::_LocalPushCheck, hasOld, old, now);
    // Cancelling comes before scheduling; the other way round, the new reminder would be cancelled
    // too.
    if (plan.cancelAll) LocalNotifications::cancelAll();
    if (plan.schedule) LocalNotifications::schedule(Environments::LocalPushDayTime, title, script, kReminderAccent);
    if (plan.storePushCheck) {
        UserData::_LocalPushCheck = 1;
        PlayerPrefEx::setInt("_LocalPushCheck", 1);
    }
    if (plan.storeTime) {
        UserData::_LocalPushOldTime = toStoredTime(now);
        PlayerPrefEx::setString("_LocalPushOldTime", UserData::_LocalPushOldTime);
    }
}

// A first live start, with flag 0 and no stored time, sets all four steps. A later one with flag 1
// does nothing until more than LocalPushDayTime seconds have passed; exactly that many is still
// too early.
ReminderPlan UIGameAwake::planReminder(bool liveBuild, std::int32_t pushCheck, bool hasOldTime, std::int64_t oldTime,
                                       std::int64_t now) {
    ReminderPlan plan;
    if (!liveBuild) return plan;
    if (pushCheck == 0) plan.cancelAll = plan.storePushCheck = true;
    if (!hasOldTime) {
        plan.cancelAll = plan.schedule = plan.storeTime = true;
    } else if (now - oldTime > Environments::LocalPushDayTime) {
        plan.schedule = plan.storeTime = true;
    }
    return plan;
}

// For 0 seconds the ticks are 621355968000000000. The top bit then makes the signed number
// negative, so the stored text is "-8602016068854775808".
std::string UIGameAwake::toStoredTime(std::int64_t utcSeconds) {
    auto ticks = static_cast<std::uint64_t>((utcSeconds + kSecondsFromYearOneTo1970) * kTicksPerSecond);
    return std::to_string(static_cast<std::int64_t>(ticks | kLocalMark));
}

bool UIGameAwake::fromStoredTime(const std::string& text, std::int64_t& utcSeconds) {
    std::int64_t stored = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
    // The whole text must be one number; trailing characters fail it, and utcSeconds is then left
    // untouched.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return false;
    // Clearing the mark turns the negative number back into plain ticks; the division drops
    // fractions of a second.
    auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) & ~kLocalMark);
    utcSeconds = ticks / kTicksPerSecond - kSecondsFromYearOneTo1970;
    return true;
}
