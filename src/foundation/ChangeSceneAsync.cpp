#include "foundation/ChangeSceneAsync.h"

#include "engine/core/Numbers.h"
#include "engine/scene/World.h"

#include <algorithm>

void ChangeSceneAsync::describe(wg::Describe& d) { d.ref("loadingText", loadingText); }

void ChangeSceneAsync::onEnable() {
    if (loadingText) loadingText->setText(kLoading);
    startRoutine(load());
}

std::string ChangeSceneAsync::progressText(float p) {
    float shown = std::min(std::max(p / LOAD_READY_PERCENTAGE, 0.0f), 1.0f) * 100;
    return std::string(kLoading) + wg::formatNumber(shown) + "%";
}

// The scene loads whole at the end of the frame that asks for it: it reports done at once, past the ready mark.
wg::Routine ChangeSceneAsync::load() {
    co_await wg::seconds(kWaitSeconds);
    sceneAO = world().loadScene(kScene);
    while (!sceneAO->done) co_await wg::nextFrame();
    if (loadingText) loadingText->setText(progressText(1));
}
