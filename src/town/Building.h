#pragma once
// The map view of one placed building: its figure chosen by level, its name label, and while it is being built
// the construction site with a bar and the time left. It only shows its record; the building list's timer raises
// the level, and the view follows.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <string>

class Building final : public wg::Component {
public:
    static constexpr float kGageWidth = 230; // the bar's full width in canvas units
    static constexpr const char* kConstruction = "Construction";

    void describe(wg::Describe& d) override;
    void Init(std::int32_t bldgNo);
    void UpdateLevelText();
    void StartGage();
    void SpineSetting(const std::string& spineName, const std::string& skinName);
    void BldgAniSetting();
    void GageSetting();
    void setNameShown(bool shown);
    void showLevelLook(); // the skeleton of the building's current level

    std::int32_t _bldg = -1;
    wg::Ref<wg::SpriteRenderer> _rtGageBar;
    wg::Ref<wg::WorldText> _txtGageTime, _txtName;
    wg::Ref<wg::Object> _goGage, _goName;
    wg::Ref<wg::SkeletonAnimation> _spineBldg;

protected:
    void onEnable() override;

private:
    wg::Routine gageRoutine();
    void gageEnded();
    std::string _shownSkeleton;
};
