#pragma once
// The tower tutorial: an overlay over the lobby that leads a new player to the first tower in five taps (the
// tower tab, the build popup, the build, the new card, the castle's first slot) and a closing word. A sliding
// panel tells each step, a picture shows it, and a hand lies over the control to use; a tap on the hand does
// what the control does. The build step saves that the tutorial was seen, so it is not started again.
#include "lobby/TutorialOverlay.h"

#include "engine/scene/Describe.h"

#include <cstdint>

namespace wg {
class Object;
} // namespace wg

class UITowerTutorial final : public UITutorialOverlay {
public:
    static constexpr std::int32_t kSteps = 6;
    static constexpr std::int32_t kBuildStep = 3;
    static constexpr float kCallbackDelay = 1.0f;
    static constexpr float kBuildHideDelay = 3.0f, kLastHideDelay = 6.0f;

    void describe(wg::Describe& d) override;
    void Controller() override;
    void Step1();
    void Step2();
    void Step3();
    void Step4();
    void Step5();
    void Step6();
    void MoveOn(bool active);
    void OnClickHandle();
    // The closing panel's button: the tutorial is over.
    void OnClickClose();
    // The control the hand of a step stands for; null when the screen has none now.
    wg::Object* controlOf(std::int32_t step) const;

    wg::RefList<wg::Object> _thumList, _handleList;
    std::int32_t _step = 0;

protected:
    void lateUpdate() override;

private:
    void beginStep(std::int32_t step, const char* textId, bool handNow);
    void showHand(std::int32_t step);
    void act(std::int32_t step);
    void slideDownLater(float delay, bool showBuildHand);
    bool hasCard() const;
};
