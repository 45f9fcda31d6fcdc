#pragma once
// What the tutorial overlays of the towers, the items and the town share: a pointing hand laid over the control
// it stands for, so that a tap there lands on the hand; one picture or hand shown among its kind; the text
// panel's slides; and the game status that a tutorial holds while it runs. The lobby's tutorials of the towers and
// the items share the overlay itself as a base, `UITutorialOverlay`.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Tween.h"

#include <cstdint>
#include <functional>

namespace wg {
class Object;
class RectTransform;
class Text;
} // namespace wg

namespace tutorial {

constexpr float kSlideSeconds = 0.7f;

// Gives the hand the control's place and size. A missing or hidden control hides the hand: a hand never points
// at nothing.
void coverWith(wg::Object* hand, const wg::Object* control);
// Lays each shown hand of the list over the control of its index; the hands follow controls that slide or are
// laid out again while a step waits.
void followControls(const wg::RefList<wg::Object>& hands, const std::function<wg::Object*(std::int32_t)>& controlOf);
// Moves a text of the panel sideways to `x` in its own position, keeping its height.
void placeX(wg::Text* text, float x);
// Shows entry `index` of the list and hides the others; an index out of the list hides them all.
void showOnly(const wg::RefList<wg::Object>& list, std::int32_t index);
// Slides the panel to a height; `then` runs when it arrives, or at once when there is no panel.
wg::Tween slideY(wg::RectTransform* panel, float y, wg::Ease ease, const wg::Tracked* owner,
                 std::function<void()> then);
// While a tutorial runs the game status says so; its end gives the game back to play.
void hold(bool running);

} // namespace tutorial

// A tutorial overlay over the lobby: a tip panel with a title and a text that slides between a shown and a hidden
// height, and a closing panel. Shown, the overlay stands over every other part of the lobby; it holds the game
// from its start until it is switched off, and its end takes it away.
class UITutorialOverlay : public wg::Component {
public:
    // Shows the step the tutorial has come to; past the last step the tutorial ends.
    virtual void Controller() = 0;

    wg::Ref<wg::RectTransform> _mainTrm;
    wg::Ref<wg::Text> _txtDesc, _txtTitle;
    wg::Ref<wg::Object> _panel;
    float openPosY = 11;
    float hidePosY = -350;
    // Whether the step waits for the player's tap now.
    bool _touch = false;

protected:
    // The fields every overlay's template fills; an overlay adds its own after these.
    void describeOverlay(wg::Describe& d);
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Slides the tip panel to `y`, in place of a slide under way; `then` runs when it arrives.
    void slideTip(float y, std::function<void()> then);
    void showTip(const char* textId);
    void end();

    wg::Tween _slide, _later;
};
