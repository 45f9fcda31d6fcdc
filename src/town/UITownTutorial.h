#pragma once
// The town tutorial, on the town screen's tutorial layer: it leads a new player from the lobby into the town,
// opens the building list, picks the worker hut, builds it on the sixth plot, opens it again and hires the
// first worker, then says what workers bring. Each hand lies over the control it stands for, and a tap on it
// does what the control does. `_TownOpen` keeps the progress: 1 once the hut is built, 2 once the worker is
// hired; a tutorial left at 1 takes up again at the hut.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>

class UITownTutorial final : public wg::Component {
public:
    static constexpr const char* kHut = "bldg_workerhut";
    static constexpr std::int32_t kHutSlot = 5;
    static constexpr std::int32_t kHireRow = 1; // the gold worker, whose first hire is free
    static constexpr std::int32_t kResumeStep = 3, kLastStep = 5;
    static constexpr float kShadowAlpha = 0.5f;
    static constexpr float kTopShownY = 13, kTopHiddenY = 230;
    static constexpr float kEnterDelay = 0.75f, kResumeBarDelay = 0.1f, kResumeDelay = 0.7f;
    static constexpr float kBuildControlDelay = 1.5f, kBuiltWait = 3.0f, kBackgroundDelay = 3.0f;
    static constexpr float WAIT_TIME = 3.5f;

    void describe(wg::Describe& d) override;
    void Init(std::int32_t step);
    void Controll();
    void Step0();
    void Step1();
    void Step2();
    void Step3();
    void Step4();
    void Step5();
    void OnClickBtn();
    void OnClickBuild();
    void OnClickBackGround();
    void ShadowBgActive(bool on);
    void IconImageOn();
    // The control a hand (0 to 4) stands for, or the build control's (5); null when the screen has none now.
    wg::Object* controlOf(std::int32_t hand) const;
    static constexpr std::int32_t kBuildControl = 5;

    wg::Ref<wg::Object> _goShadow;
    wg::Ref<wg::Image> _backShadow;
    wg::Ref<wg::Object> _goBottomBg, _goTopBg;
    wg::Ref<wg::Text> _txtTitle, _txtDesc, _txtTopTitle, _txtTopDesc, _txtSucc1, _txtSucc2;
    wg::RefList<wg::Object> _btnList, _goImgList;
    wg::Ref<wg::Object> _goBuildBtn, _goBackGround;
    float _downPos = -263, _upPos = 20;
    std::int32_t _step = 0;
    bool _step3Start = false;

protected:
    void onDisable() override;
    void onDestroy() override;
    void lateUpdate() override;

private:
    void showHand(std::int32_t hand, bool shown);
    void bottomTo(bool up, std::function<void()> then);
    void topTo(float y, std::function<void()> then);
    void setBottomText(const char* titleId, const char* textId);
    void later(float seconds, std::function<void()> fn);
    void close();
    // The sixth plot, or the first free one when a building stands there already.
    std::int32_t freeSlot() const;
    wg::Tween _bottomSlide, _topSlide;
};
