#pragma once
// The item tutorial: an overlay over the lobby that gives a new player a first box and walks through the item
// tab, opening the box, combining two equal jewels by dragging one onto the other, and the combined jewel's
// detail. Like the tower tutorial it has a sliding text panel, pictures and hands that lie over the control to
// use; while it exists the item board lets only jewel combining through. A player with no pair to combine goes
// on with the drag panel's own button.
#include "lobby/TutorialOverlay.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Tween.h"

#include <cstdint>

namespace wg {
class Object;
} // namespace wg

class UIItemTutorial final : public UITutorialOverlay {
public:
    static constexpr std::int32_t kBoxNo = 11;
    static constexpr std::int32_t kCombinedJewel = 50002;
    static constexpr std::int32_t kDragHand = 3;
    static constexpr float kTouchDelay = 1.0f;
    static constexpr float kDragDistance = 100, kDragSeconds = 1.5f, kDragDelay = 0.5f;
    static constexpr float kSideTextX = 100, kSideTitleX = 66;
    // The closing step's tip and the jewel's detail stand side by side, the tip to the left and the detail over
    // the item board, so that neither covers the lower part of the other; the tip rises a little, so that at the
    // left edge it stays clear of the supply ship's button.
    static constexpr float kClosingTipShiftX = -155, kClosingDetailShiftX = 305, kClosingTipRiseY = 80;
    enum eStep : std::int32_t { Welcome = 0, OpenBox = 1, Combine = 2, Detail = 3, Closing = 4, Done = 5 };

    void describe(wg::Describe& d) override;
    // Adds the tutorial box unless it was given before; true when it was added now.
    static bool GiveBox();
    void Controller() override;
    void Step0();
    void Step1();
    void Step2();
    void Step3();
    void Step4();
    void Step5();
    void MoveOn();
    void HandActive(bool active);
    void ImgActive(bool active);
    void OnGemDrag();
    void OffGemDrag();
    void OnClickBtn();
    void OnClickPanel();
    // The control a hand stands for now; null when the screen has none.
    wg::Object* controlOf(std::int32_t hand) const;

    wg::RefList<wg::Object> _imgList, _btnList;
    wg::Ref<wg::Object> _pnGemDrag, _mainBgImage;
    std::int32_t _step = Welcome;
    std::int32_t _imgStep = 0, _handStep = 0;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    void lateUpdate() override;

private:
    void setStepText(const char* textId, bool side);
    void act(std::int32_t step);
    void leaveStep();
    void standAside();
    // Moves the jewel's detail sideways and keeps count, so that it goes back to where it stood.
    void shiftDetail(float dx);
    float _detailShiftX = 0;
    float _tipRiseY = 0; // how far over its open place the tip stands
    wg::Tween _dragLoop;
};
