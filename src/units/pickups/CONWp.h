#pragma once
// The wonder-point pickup that fallen monsters leave: a small stone that hops into the field if it fell outside
// it, rises, floats, and when the player touches it (or at once under automatic mana collection) flies along a
// curve to the WP gauge and adds one WP to the player's side. Untouched, it vanishes when its life is over. Its
// states run as routines named after `eWpState`.
#include "foundation/EnumNames.h"
#include "units/core/CONEntity.h"

#include <cstdint>

#include "engine/core/Math.h"

namespace wg {
class Animator;
}

enum class eWpState : std::int32_t { None = 0, RunIntoScreen = 1, StayInSky = 2, MoveToGauge = 3, MoveToSky = 4 };
inline constexpr EnumEntry<eWpState> kWpStateNames[] = {{eWpState::None, "None"},
                                                        {eWpState::RunIntoScreen, "RunIntoScreen"},
                                                        {eWpState::StayInSky, "StayInSky"},
                                                        {eWpState::MoveToGauge, "MoveToGauge"},
                                                        {eWpState::MoveToSky, "MoveToSky"}};
constexpr EnumInfo<eWpState> enumInfo(eWpState) { return {"eWpState", kWpStateNames}; }

class CONWp final : public CONEntity {
public:
    static constexpr float _delayTimeStd = 1.0f; // seconds of flight to the gauge
    static constexpr float kLife = 5;            // seconds from the spawn
    static constexpr float kFlightExtraLife = 1; // added when the flight starts
    static constexpr float kBandHalfWidth = 10;  // the visible band around the camera's x
    static constexpr const char* kRiseClip = "WonderPoint_Up";
    static constexpr wg::Vec2 kTouchSize{1.4f, 1.4f}; // a fingertip around the stone

    void describe(wg::Describe& d) override;

    // Right after the pickup leaves the pool: the band, the life and the hop when it lies outside the band.
    void setTimer();
    void OnCustomCollision(UCCollider2D& other) override;
    // Starts the routine of the current state.
    void NextState();
    eWpState state() const { return _wpState; }

    float _lifeTime = 0;
    float _minX = 0, _maxX = 0;
    bool _bInitCol = false;
    float _delayTime = _delayTimeStd;
    eWpState _wpState = eWpState::None;
    wg::Vec3 _startPos, _bezierPos, _tragetPos;
    wg::Ref<wg::Object> _spriteTs;
    wg::Ref<wg::Animator> _myAnim;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    wg::Routine None();
    wg::Routine RunIntoScreen();
    wg::Routine StayInSky();
    wg::Routine MoveToGauge();
    wg::Routine MoveToSky();
    wg::Routine stateRoutine(eWpState state);
    bool stillIn(eWpState state) const { return _wpState == state; }
    void setBand();
    void setBezier();
    void moveWp();
    void addWpPoint();
    static bool autoMana();
};
