#pragma once
// The loading screen before every lobby: it frees what is no longer used, loads the main scene again (which
// rebuilds the tables, the texts and the other per-load state), waits at least a second, asks for an app-open
// advertisement and hands over to the screen manager, which makes the lobby. Meanwhile it shows a loading panel,
// a walking hero and one of its tips, the next one each time.
#include "engine/animation/SkeletonGraphic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wg {
struct SceneLoad;
}

enum class eLoadingStatus : std::int32_t { None = 0, Unload = 1, GotoScene = 2, Done = 3 };

class UIRootLoading final : public wg::Component {
public:
    static constexpr const char* kMainScene = "MainScene";
    static constexpr float kLeastSeconds = 1;

    // Which loading panel shows: 0 normal, 1 after a return.
    static inline std::int32_t _gLoadingType = 0;

    void describe(wg::Describe& d) override;
    // Starts the routine of the current state.
    void NextState();
    // The tip shown at this loading, and the count for the next one.
    static std::int32_t takeTooltip(std::int32_t tipCount);

    eLoadingStatus _myStat = eLoadingStatus::None;
    bool _unLoadDone = false;
    std::shared_ptr<wg::SceneLoad> _loadLevelDone;
    float _myTimeLimit = kLeastSeconds;
    wg::RefList<wg::Object> _loadingTypeObj;
    wg::RefList<wg::Object> _loadingTooltipObj;
    wg::Ref<wg::SkeletonGraphic> _spineImg;
    std::vector<std::string> _loadingSpineRes;
    std::string _moveAnimation = "Move";
    std::string _sb;

protected:
    void awake() override;
    void start() override;
    void onDisable() override;

private:
    wg::Routine NoneState();
    wg::Routine UnloadState();
    wg::Routine GotoSceneState();
    wg::Routine DoneState();
    void showPanels();
    void showCharacter();
    void showTooltip();
};
