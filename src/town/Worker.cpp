/*
 * Runs a worker's production clock. Init() sets its look and type and, after a short delay, starts
 * loop(), which wakes twice a second and pays out once _endTime is reached. A payout goes through
 * flyGain() while the figure is visible and a main camera exists, and straight to credit()
 * otherwise. UserData::_workerSpeed holds the boost left: it affects the cycle length and the
 * animation speed, and countDownBoost() lowers and saves it.
 */
#include "town/Worker.h"

#include "town/TownRules.h"
#include "town/UIRootTown.h"
#include "town/UIRootTownSub.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/Util.h"
#include "foundation/UtilCalls.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/player/UtilStorage.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/wallet/CurrencyChange.h"
#include "gamedata/wallet/UIShowCurrency.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Tween.h"

#include <fmt/format.h>

namespace {

constexpr float kIdleDelayMin = 0.3f, kIdleDelayMax = 1.0f, kFirstStepDelay = 0.3f;
constexpr float kShowDelayMin = 0.01f, kShowDelayMax = 0.1f;
constexpr float kJumpPower = 80.0f / wg::kPixelsPerUnit, kJumpDrop = -20.0f / wg::kPixelsPerUnit;
constexpr float kJumpSeconds = 0.9f, kTextFadeSeconds = 0.35f, kFlyBase = 0.5f, kFlyPerWorker = 0.1f;
constexpr float kFadeOutSeconds = 0.3f;
// Results of Util::GetStorageMaxCheck() as pulseBar() reads them: 2 silences wood, 1 silences
// jewels, 3 silences both.
constexpr std::int32_t kWoodFull = 2, kJewelFull = 1, kBothFull = 3;

std::int32_t stageMoney() {
    RowRef<StageDt> stage = DBLoader::GetStageData(UserStageData::_bestStageIdx);
    return stage && !stage->StageRewardMoney1.empty() ? stage->StageRewardMoney1[0] : 0;
}

wg::Object* targetIcon(eWorkerType kind) {
    UIShowCurrency* bar = GameSceneClass::_gUiCurrency.get();
    if (!bar) return nullptr;
    switch (kind) {
    case eWorkerType::JewelWorker:
        return bar->jewelIcon();
    case eWorkerType::WoodWorker:
        return bar->woodIcon();
    default:
        return bar->goldIcon();
    }
}

const char* gainSprite(eWorkerType kind) {
    switch (kind) {
    case eWorkerType::JewelWorker:
        return "ui/icon-jewel";
    case eWorkerType::WoodWorker:
        return "ui/icon-wood";
    default:
        return "ui/icon-gold";
    }
}

} // namespace

void Worker::describe(wg::Describe& d) {
    d.ref("_spineWorker", _spineWorker);
    d.ref("_iconGetItem", _iconGetItem);
    d.ref("_cgGetItem", _cgGetItem);
    d.ref("_txtGetCnt", _txtGetCnt);
}

void Worker::awake() { object().setPersistent(true); }

double Worker::gain() const {
    const sItemBaseData& items = UserItemData::_itemBaseData;
    return town::workerGain(_workerType, items._itemWorkerGetAmount, stageMoney());
}

std::int32_t Worker::cycleSeconds() const {
    return town::workerCycleSeconds(DBLoader::extraValue().WorkerTime, UserItemData::_itemBaseData._itemWorkerGetSpeed,
                                    UserData::_workerSpeed != 0);
}

void Worker::Init(const std::string& name) {
    _indexName = name;
    _workerType = GlobalEnum::ReplaceWorkerType(name);
    if (wg::SkeletonAnimation* figure = _spineWorker.get()) figure->setSkeleton("town/" + name);
    if (auto* icon = _iconGetItem ? _iconGetItem->getComponent<wg::SpriteRenderer>() : nullptr)
        icon->sprite = gainSprite(_workerType);
    // The shown figure rounds halves to the even number, so 2.5 becomes 2 and 3.5 becomes 4.
    if (_txtGetCnt && _workerType != eWorkerType::None)
        _txtGetCnt->setText(fmt::format("+{}", wg::formatNumber(wg::roundHalfEven(gain()))));
    if (_cgGetItem) _cgGetItem->setActive(false);
    Util::CallFuncAfterTime(
        wg::Random::range(kIdleDelayMin, kIdleDelayMax),
        [this] {
            if (wg::SkeletonAnimation* figure = _spineWorker.get()) figure->play("Idle");
        },
        this);
    Util::CallFuncAfterTime(
        kFirstStepDelay,
        [this] {
            // _endTime must be set before loop() starts: it begins at 0, and loop() would take the
            // current time as past the end and pay at once.
            _endTime = Util::GetUnixTime() +
                       town::firstCycleSeconds(DBLoader::extraValue().WorkerTime, UserData::_workerSpeed != 0);
            startRoutine(loop(), "WorkerLoop");
        },
        this);
    Speedx2();
}

wg::Routine Worker::loop() {
    for (;;) {
        _curTime = Util::GetUnixTime();
        co_await wg::seconds(kStepSeconds);
        // _endT is the next second at which the boost ticks. A tick at 100 sets it to 101, so the
        // half-second steps still take off one per second.
        if (_speedCheck && (_curTime >= _endT || _endT == 0)) countDownBoost(_curTime);
        if (_curTime < _endTime) continue;
        // A hidden figure has nothing to fly from, and flyGain() needs the camera to place its
        // target, so in those cases the gain is added directly.
        wg::Object* figure = _spineWorker ? &_spineWorker->object() : nullptr;
        if (figure && figure->activeInHierarchy() && wg::Camera::main())
            flyGain();
        else
            credit(false);
        // Counting from the time just read, not from the old _endTime, gives one payout after a
        // long pause. With _endTime 100 and _curTime 160 the next cycle starts at 160.
        _endTime = _curTime + cycleSeconds();
    }
}

void Worker::countDownBoost(std::int32_t now) {
    // Ending takes a tick below zero: from 1, one tick stores 0 and sets the next, and that one
    // reaches -1, is put back to 0 and switches the countdown off.
    UserData::_workerSpeed -= 1;
    if (UserData::_workerSpeed < 0) {
        UserData::_workerSpeed = 0;
        _speedCheck = false;
        _endT = 0;
        if (UIRootTown* town = GameSceneClass::_gTownUiRoot.get()) town->SetWorkerSpeedX2();
    } else {
        _endT = now + 1;
    }
    PlayerPrefEx::setInt("_workerSpeed", UserData::_workerSpeed);
    if (UIRootTownSub* bar = GameSceneClass::_gTownSubUi.get()) bar->UpdateWorkerTime();
}

void Worker::credit(bool pulse) {
    UIShowCurrency* bar = GameSceneClass::_gUiCurrency.get();
    double amount = gain();
    if (bar && pulse) pulseBar(*bar);
    switch (_workerType) {
    case eWorkerType::JewelWorker:
        currency::addJewel(wg::truncToInt(amount), false);
        break;
    case eWorkerType::WoodWorker:
        currency::addWood(wg::truncToInt(amount), false);
        break;
    case eWorkerType::GoldWorker:
        currency::addGold(amount);
        break;
    default:
        break;
    }
}

// Only a gain that flew to the bar pulses it, and never into a full storage.
void Worker::pulseBar(UIShowCurrency& bar) const {
    std::int32_t full = Util::GetStorageMaxCheck();
    bool pulse = _workerType == eWorkerType::GoldWorker ||
                 (full != kBothFull && ((_workerType == eWorkerType::WoodWorker && full != kWoodFull) ||
                                        (_workerType == eWorkerType::JewelWorker && full != kJewelFull)));
    if (pulse) bar.IconScale(_workerType);
}

// Queues the whole flight and returns: jump, move to the bar, payment, fade-out, hiding. Without
// an icon or display object the gain is paid at once so that it is not lost.
void Worker::flyGain() {
    wg::Object* icon = _iconGetItem.get();
    wg::Object* display = _cgGetItem.get();
    if (!icon || !display) return credit(false);
    if (_txtGetCnt) {
        _txtGetCnt->setText(fmt::format("+{}", wg::formatNumber(wg::roundHalfEven(gain()))));
        _txtGetCnt->setColor(wg::Color::white());
    }
    display->setActive(true);
    icon->setLocalPosition(wg::Vec3{0, 0, 0});
    float facing = object().localScale().x < 0 ? -1.0f : 1.0f;
    // Taking the absolute value first keeps repeated flights from flipping the icon back and
    // forth: with a worker at x scale -1, an icon at 0.5 goes to -0.5 and stays there.
    icon->setLocalScale({std::abs(icon->localScale().x) * facing, icon->localScale().y});
    wg::Sequence fly = wg::Tween::sequence();
    fly.append(wg::Tween::jump(*icon, {0, kJumpDrop}, kJumpPower, 1, kJumpSeconds));
    if (wg::WorldText* text = _txtGetCnt.get())
        fly.appendCallback(this, [t = wg::Weak<wg::WorldText>(text)] {
            if (wg::WorldText* label = t.get())
                wg::Tween::to(label->color(), wg::Color{1, 1, 1, 0}, kTextFadeSeconds, [t](wg::Color c) {
                    if (wg::WorldText* l = t.get()) l->setColor(c);
                });
        });
    if (wg::Camera* camera = wg::Camera::main())
        if (wg::Object* target = targetIcon(_workerType)) {
            wg::Vec2 canvas = target->rect() ? target->rect()->rect().center() : wg::Vec2{};
            // A higher _no flies longer, so workers paid together arrive one after another: _no 0
            // takes 0.6 seconds, _no 4 takes 1.0.
            fly.append(wg::Tween::move(*icon, camera->canvasToWorld(canvas), kFlyBase + (_no + 1) * kFlyPerWorker));
        }
    // Payment waits for the icon to arrive; with no camera or target icon it follows the jump.
    fly.appendCallback(this, [this] { credit(true); });
    auto* sprite = icon->getComponent<wg::SpriteRenderer>();
    if (sprite) {
        // The last flight left the sprite faded out, so it is made opaque before this one.
        sprite->setAlpha(1);
        fly.append(wg::Tween::fade(*sprite, 0, kFadeOutSeconds));
    }
    fly.appendCallback(this, [this] {
        if (wg::Object* d = _cgGetItem.get()) d->setActive(false);
    });
}

// Only the figure and the gain display are switched, so loop() goes on and pays a hidden worker
// through credit().
void Worker::SetActiveWorker(bool active) {
    if (wg::Object* display = _cgGetItem.get(); display && !active) display->setActive(false);
    wg::Object* figure = _spineWorker ? &_spineWorker->object() : nullptr;
    if (!figure) return;
    if (!active) {
        figure->setActive(false);
        return;
    }
    Util::CallFuncAfterTime(
        wg::Random::range(kShowDelayMin, kShowDelayMax),
        [f = wg::Weak<wg::Object>(figure)] {
            if (wg::Object* o = f.get()) o->setActive(true);
        },
        this);
}

// Sets the speed once from the present boost, so it has to be called again when the boost starts
// or ends.
void Worker::Speedx2() {
    if (wg::SkeletonAnimation* figure = _spineWorker.get()) figure->setTimeScale(UserData::_workerSpeed != 0 ? 2 : 1);
}
