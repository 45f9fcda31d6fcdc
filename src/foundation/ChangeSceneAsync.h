#pragma once
// Loads the main scene behind a "LOADING..." label that turns into a percentage once the load has begun. The
// percentage reaches 100 when the load is ready to be let in, which it then is.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace wg {
struct SceneLoad;
}

class ChangeSceneAsync final : public wg::Component {
public:
    static constexpr float LOAD_READY_PERCENTAGE = 0.9f;
    static constexpr const char* kLoading = "LOADING...";
    static constexpr const char* kScene = "MainScene";
    static constexpr float kWaitSeconds = 1;

    void describe(wg::Describe& d) override;
    // The label at a load progress of p (0 to 1).
    static std::string progressText(float p);

    std::shared_ptr<wg::SceneLoad> sceneAO;
    wg::Ref<wg::Text> loadingText;

protected:
    void onEnable() override;

private:
    wg::Routine load();
};
