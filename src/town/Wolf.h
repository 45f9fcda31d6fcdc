#pragma once
// The wolf that roams the town map as decoration: it walks its loop of waypoints, stops now and then, and when
// tapped plays its attack a few times before it walks on. It gives nothing and changes no saved state.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

class Wolf final : public wg::Component {
public:
    static constexpr float kFigureScale = 1.75f;
    static constexpr float kSecondsPerUnit = 1.5f;
    static constexpr const char* kMoveTween = "Wolf_Move";

    void describe(wg::Describe& d) override;
    void Init(int step, bool back);
    void ActAni(const std::string& ani);
    void Controller();
    void Event(const std::string& name);
    void OnClickWolf();

    wg::Ref<wg::SkeletonAnimation> _spine;
    std::vector<wg::Vec3> _wolfPosList; // the waypoints
    std::vector<float> _wolfPath;       // as the template writes them: x, y of each waypoint
    int _step = 0;
    bool _back = false;
    int _attackCnt = 0, _attackCntMax = 2, _randomIdleCnt = 3, _moveCnt = 0;
    bool _attackIng = false;
    bool _init = false;

private:
    std::uint64_t _seenPresses = 0;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void lateUpdate() override;
};
