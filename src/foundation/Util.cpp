#include "foundation/Util.h"

#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/TextLoader.h"
#include "foundation/UIRoot.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/player/records/Item.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/wallet/Wallet.h"
#include "services/NetworkEntityData.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/platform/Device.h"
#include "engine/platform/Links.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <fmt/format.h>

namespace {

constexpr std::int32_t kDay = 86'400, kHour = 3'600, kMinute = 60, kHoursPerDay = 24;
constexpr const char* kSharedTag = "Util.shared";
constexpr std::size_t kStage50 = 49, kStage100 = 99;
constexpr float kCameraZ = -10;
constexpr const char* kSupportAddressKey = "support.mail";
constexpr const char* kLinkNotSetTextId = "UI_Link_NotSet";

struct UnitWords {
    const char *day, *hour, *minute, *second;
};
constexpr UnitWords kEnglishUnits{"d", "h", "m", "s"};
constexpr UnitWords kKoreanUnits{"일", "시간", "분", "초"};

// The clock of the parts: days (only from a day on), hours (only when there are any), minutes, seconds.
struct ClockParts {
    std::int32_t days, hours, minutes, seconds;
};
ClockParts clockParts(std::int32_t s) {
    return {s / kDay, s / kHour - kHoursPerDay * (s / kDay), (s % kHour) / kMinute, s % kMinute};
}

std::string clockText(std::int32_t s, const char* numberForm) {
    ClockParts p = clockParts(s);
    std::string text;
    if (s >= kDay) text += fmt::format(fmt::runtime(numberForm), p.days) + ":";
    if (p.hours > 0) text += fmt::format(fmt::runtime(numberForm), p.hours) + ":";
    text += fmt::format(fmt::runtime(numberForm), p.minutes) + ":";
    text += fmt::format(fmt::runtime(numberForm), p.seconds);
    return text;
}

wg::Routine callAfter(double seconds, std::function<void()> action) {
    co_await wg::seconds(seconds);
    action();
}

wg::Routine callAfterAnimEnd(wg::Weak<wg::Animator> animator, std::function<void()> action) {
    if (animator) {
        std::string noted = animator->currentState();
        while (animator && animator->currentState() == noted) co_await wg::nextFrame();
        while (animator && animator->normalizedTime() < 1) co_await wg::nextFrame();
    }
    action();
}

wg::Vec3 insideUnitSphere() {
    for (;;) {
        wg::Vec3 p{wg::Random::range(-1.0f, 1.0f), wg::Random::range(-1.0f, 1.0f), wg::Random::range(-1.0f, 1.0f)};
        if (p.length() <= 1) return p;
    }
}

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

} // namespace

// ---- clock ----

std::int32_t Util::GetUnixTime() { return wg::saturate<std::int32_t>(wg::App::current().clock().now()); }

int Util::GetTimeHour() {
    std::int64_t now = wg::App::current().clock().now();
    return static_cast<int>(((now % kDay) + kDay) % kDay / kHour);
}

// ---- durations ----

std::string Util::GetReplaceTime(std::int32_t seconds) { return GetReplaceTime(seconds, TextLoader::isKorean()); }

std::string Util::GetReplaceTime(std::int32_t s, bool korean) {
    const UnitWords& words = korean ? kKoreanUnits : kEnglishUnits;
    if (s < 0) return {};
    if (s == 0) return std::string("0") + words.second;
    ClockParts p = clockParts(s);
    std::string text;
    if (s >= kDay) text += fmt::format("{}{}", p.days, words.day);
    if (p.hours > 0) text += fmt::format("{}{}", p.hours, words.hour);
    if (s % kHour >= kMinute) text += fmt::format("{}{}", p.minutes, words.minute);
    if (p.seconds > 0) text += fmt::format("{}{}", p.seconds, words.second);
    return text;
}

std::string Util::GetReplaceTime2(std::int32_t s) { return s <= 0 ? "0:0" : clockText(s, "{}"); }

std::string Util::GetReplaceTime3(std::int32_t s) { return s <= 0 ? "MAX" : clockText(s, "{:02}"); }

// ---- numbers ----

std::string Util::GetNumberByKMBT(double value) {
    _nSb.clear();
    auto scaled = [&](double unit, char suffix) {
        _nSb += wg::formatFixed(wg::roundHalfEven(value / unit * 10) / 10, 1);
        _nSb += suffix;
    };
    if (value > B_NUM)
        scaled(B_NUM, 'B');
    else if (value > M_NUM)
        scaled(M_NUM, 'M');
    else
        _nSb += wg::formatFixed(wg::roundHalfEven(value), 0);
    return _nSb;
}

std::string Util::GetThousandCommaText(double value) { return value == 0 ? "0" : GetNumberByKMBT(value); }

std::string Util::GetHpText(double hp) { return GetNumberByKMBT(std::max(std::floor(hp), 0.0)); }

std::string Util::GetSystemLanguage() { return TextLoader::isKorean() ? "KOR" : "ENG"; }

// ---- delayed calls ----

void Util::CallFuncAfterTime(float seconds, std::function<void()> action, wg::Component* component) {
    if (component)
        component->startRoutine(callAfter(seconds, std::move(action)));
    else
        startShared(callAfter(seconds, std::move(action)));
}

void Util::CallFuncAfterChangedAnimEnd(wg::Component& component, wg::Animator* animator, std::function<void()> action) {
    component.startRoutine(callAfterAnimEnd(wg::Weak<wg::Animator>(animator), std::move(action)));
}

void Util::CallStopAllCoroutine(wg::Component& component) {
    component.stopAllRoutines();
    component.world().scheduler().stopTag(kSharedTag);
}

void Util::startShared(wg::Routine routine) { wg::routines().start(std::move(routine), kSharedTag); }

// ---- storage and items ----

std::int32_t Util::GetBoxStorageCnt() {
    std::int32_t extension = wg::saturatingMul(UserItemData::_boxStorageUpCnt, DBLoader::etcValues().BoxUpCnt);
    return wg::saturatingAdd(UserItemData::_boxStorageCnt, extension);
}

std::int32_t Util::storageFullBits(std::int32_t wood, std::int32_t jewel, std::int32_t capacity) {
    return (wood >= capacity ? 2 : 0) | (jewel >= capacity ? 1 : 0);
}

// The capacity is the wallet's, so that "full" here is exactly when the wallet starts refusing wood and jewels.
std::int32_t Util::GetStorageMaxCheck() {
    return storageFullBits(UserData::_myWood, UserData::_myJewel, Wallet::storageCapacity());
}

std::int32_t Util::GetItemSlotNo(const std::vector<Item>& items) {
    std::bitset<kItemSlotCount> used;
    for (const Item& item : items)
        if (item._slotIdx >= 0 && item._slotIdx < kItemSlotCount) used.set(static_cast<std::size_t>(item._slotIdx));
    for (std::size_t slot = 0; slot < used.size(); ++slot)
        if (!used.test(slot)) return static_cast<std::int32_t>(slot);
    return 0;
}

std::vector<float> Util::GetItemEqStatRange(const Item& item) {
    RowRef<EquipmentDt> row = DBLoader::GetEquipmentData(item._iNo);
    if (!row) return {};
    switch (static_cast<eRating>(item._rating)) {
    case eRating::Normal:
        return row->StatRangeNormal;
    case eRating::Magic:
        return row->StatRangeMagic;
    case eRating::Rare:
        return row->StatRangeRare;
    case eRating::Unique:
        return row->StatRangeUnique;
    }
    return {};
}

wg::Color Util::GetRatingTextColor(eRating rating, bool whiteNormal, int tier) {
    constexpr int kTopTier = 4;
    constexpr wg::Color green = rgba8(21, 161, 25), blue = rgba8(26, 138, 255), yellow = rgba8(255, 206, 0);
    constexpr wg::Color purple = rgba8(128, 65, 217), grey{0.5f, 0.5f, 0.5f, 1};
    bool top = tier == kTopTier;
    switch (rating) {
    case eRating::Normal:
        return whiteNormal ? wg::Color::white() : top ? green : grey;
    case eRating::Magic:
        return top ? blue : green;
    case eRating::Rare:
        return top ? yellow : blue;
    case eRating::Unique:
        return top ? purple : yellow;
    }
    return wg::Color::white();
}

std::int32_t Util::nextStageLimit(const std::vector<std::int32_t>& limits, bool clear50, bool clear100) {
    std::size_t pick = !clear50 ? 0 : !clear100 ? 1 : 2;
    return pick < limits.size() ? limits[pick] : 0;
}

std::int32_t Util::GetNextStageRimitIdx() {
    const auto& stages = UserStageData::_stageDataList;
    bool clear50 = stages.size() > kStage50 && stages[kStage50]._clear;
    bool clear100 = stages.size() > kStage100 && stages[kStage100]._clear;
    return nextStageLimit(DBLoader::etcValues().RimitList, clear50, clear100);
}

double Util::GetSumNfromM(double n, double m) {
    auto fn = static_cast<float>(n), fm = static_cast<float>(m);
    return (fm + 1) * fm * 0.5f - (fn - 1) * (fn * 0.5f);
}

std::int32_t Util::GetSumNfromM(std::int32_t n, std::int32_t m) {
    return wg::truncToInt(GetSumNfromM(static_cast<double>(n), static_cast<double>(m)));
}

std::string Util::GetFileName(std::string_view description) {
    return std::string(description.substr(0, description.find(' ')));
}

// ---- chance ----

std::int32_t Util::GetRandomRange(const std::vector<float>& weights) {
    return GetRandomRange(weights, wg::Random::value());
}

std::int32_t Util::GetRandomRange(const std::vector<float>& weights, float r) {
    if (weights.empty() || weights[0] > r) return 0;
    float before = weights[0];
    for (std::size_t i = 1; i < weights.size(); ++i) {
        if (before < r && r < before + weights[i]) return static_cast<std::int32_t>(i);
        before += weights[i];
    }
    return 0;
}

// ---- camera shake ----

wg::Routine Util::earthQuake(float duration, float wait) {
    co_await wg::seconds(wait);
    wg::Weak<wg::Object> camera = GameSceneClass::_gMainCamTs;
    if (!camera) co_return;
    wg::Vec3 remembered = camera->position();
    float factor = 1;
    for (float remaining = duration; remaining > 0 && camera; co_await wg::nextFrame()) {
        remaining -= wg::Time::delta();
        factor -= 2 * wg::Time::delta();
        wg::Vec3 r1 = insideUnitSphere(), r2 = insideUnitSphere();
        camera->setPosition(wg::Vec3{r1.x * factor, remembered.y + r2.y * factor, kCameraZ});
    }
    if (camera) camera->setPosition(remembered);
}

// ---- support mail ----

std::string Util::percentEncode(std::string_view text) {
    std::string out;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (unreserved(c))
            out += ch;
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

std::string Util::supportMailLink(std::string_view address, bool bReviewType, const SupportMailFacts& facts) {
    std::string subject = bReviewType ? "Review by RATE US" : Global::getText("UI_Inquiry_Popup_Text01");
    const std::string rule = "________";
    std::string body = Global::getText("UI_Inquiry_Popup_Text02") + ".\n\n\n\n" + rule;
    body += "\n\nDevice Model : " + facts.deviceModel;
    body += "\n\nDevice OS : " + facts.deviceOs;
    body += "\n\nGame Version : " + facts.gameVersion;
    body += "\n\nZrUID : " + facts.userId;
    body += "\n\nAdsID : " + facts.adsId;
    body += "\n\nNickname : " + facts.nickname;
    body += "\n\n" + rule;
    return "mailto:" + std::string(address) + "?subject=" + percentEncode(subject) + "&body=" + percentEncode(body);
}

// The advertising id is its own figure, empty on a desktop; the machine's id is never sent in its place.
SupportMailFacts Util::supportMailFacts() {
    wg::App& app = wg::App::current();
    wg::DeviceInfo device = wg::device::read(wg::paths::saveFolder(app.options().saveDir));
    const auto& versions = DBLoader::gameVersionDts();
    return {device.model,
            device.os,
            versions.empty() ? std::string{} : versions.front().GameVer,
            UserData::_ZrUId,
            NetworkEntityData::AdvertisingID,
            UserData::_nickName};
}

void Util::SendMailEvent(bool bReviewType) {
    std::string address = wg::App::current().settings().getString(kSupportAddressKey);
    if (address.empty()) {
        wg::log().warn("no support address is set ({}); the mail is not opened", kSupportAddressKey);
        ShowLinkNotSet();
        return;
    }
    wg::links::open(supportMailLink(address, bReviewType, supportMailFacts()));
}

void Util::ShowLinkNotSet() {
    if (UIRoot* root = GameSceneClass::_gUiRoot.get()) root->ShowSimpleAlert(Global::getText(kLinkNotSetTextId));
}
