#pragma once
// The map tutorial: an overlay with a text panel that rises, speaks and sinks, then a highlight over the control
// it talks of; a tap on the highlight does that control's work and goes on. Made once on the root canvas and
// shown again by later starts; while it is up the game is in its tutorial state.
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

enum class eMapTutorial : std::int32_t { First = 0, BowMan = 1, Boss = 2, Infinity = 3 };

class UIMapTutorial final : public wg::Component {
public:
    static constexpr float kSlideSeconds = 0.7f;
    static constexpr float kReadSeconds = 2.5f;
    static constexpr float kSinkCallSeconds = 0.5f;
    // Where the texts stand beside a picture.
    static constexpr float kDescBesidePicture = 100, kTitleBesidePicture = 66;

    void describe(wg::Describe& d) override;

    void Init(eMapTutorial type);
    void OnClickBtn();
    void SetTutorial();
    void MainMove(float callBackTime, float pos, std::function<void()> callback);
    void IconOff();

    eMapTutorial _type = eMapTutorial::First;
    std::int32_t _step = 0;
    wg::Ref<wg::RectTransform> _mainObj;
    wg::Ref<wg::Text> _txtTitle, _txtDesc;
    float openPosY = 11;
    float hidePosY = -350;
    wg::Ref<wg::Object> _bttleIcon, _bowManIcon;
    wg::Ref<wg::Object> _btnBattle, _btnBall, _btnBattleStart, _btnInfinity;

protected:
    void awake() override;
    void onDisable() override;

private:
    // Shows a step's text beside its picture (if any), and runs `then` once the panel has sunk again.
    void speak(wg::Object* picture, const char* textId, std::function<void()> then);
    void firstStep();
    void infinityStep();
    void hide();
    wg::Sequence _move;
    wg::Sequence _read;
};
