#pragma once
// One worker of the town: it stands at its fixed spot beside the hut, works, and at the end of each cycle hands
// its gain to the wallet; while the town is shown the gain first jumps out of it and flies to the currency bar.
// The first worker also counts the double-speed boost down. Workers live for the rest of the process.
#include "foundation/GameEnums.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <string>

class UIShowCurrency;

class Worker final : public wg::Component {
public:
    static constexpr float kStepSeconds = 0.5f;

    void describe(wg::Describe& d) override;
    void Init(const std::string& name);
    void SetActiveWorker(bool active);
    void Speedx2();
    // The gain of one cycle with the player's bonuses now.
    double gain() const;

    std::int32_t _no = 0;
    wg::Ref<wg::SkeletonAnimation> _spineWorker;
    wg::Ref<wg::Object> _iconGetItem;
    wg::Ref<wg::Object> _cgGetItem;
    wg::Ref<wg::WorldText> _txtGetCnt;
    std::string _indexName;
    eWorkerType _workerType = eWorkerType::None;
    std::int32_t _curTime = 0, _endTime = 0;
    bool _speedCheck = false;
    std::int32_t _endT = 0;
    float _workerGoldVal = 0.05f;

protected:
    void awake() override;

private:
    wg::Routine loop();
    void countDownBoost(std::int32_t now);
    // Hands the gain to the wallet; `pulse` when it arrives by the flying icon.
    void credit(bool pulse);
    void pulseBar(UIShowCurrency& bar) const;
    void flyGain();
    std::int32_t cycleSeconds() const;
};
