#pragma once
// The tutorial notice of the lobby: a panel that slides up from the bottom after a first-time event and says what
// to do next, with an icon and a text per kind. Its close button appears once the panel has arrived.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Tween.h"

#include <cstdint>
#include <string>

namespace wg {
class Button;
class Object;
class RectTransform;
class Text;
} // namespace wg

enum class eTutorialKind : std::int32_t {
    HeroLvup = 0,
    PickupTower = 1,
    BowmanLvup = 2,
    BaseLvup = 3,
    TowerLvup = 4,
    Return = 5,
    AutoBattle = 6,
};

class UIPopupNotify final : public wg::Component {
public:
    static constexpr float kSlideSeconds = 0.7f;
    static constexpr const char* kTitleId = "UI_Tutorial_WaveTitle";
    static constexpr const char* kTextIdPrefix = "UI_Tutorial_WaveClear";

    void describe(wg::Describe& d) override;
    void setTutorialData(eTutorialKind kind);
    void btnClose();

    wg::Ref<wg::Text> _titleText, _detailInfoText;
    wg::RefList<wg::Object> _notifyIcons;
    wg::Ref<wg::Text> _woodNumText, oreNumText;
    wg::Ref<wg::Button> _closeBtn;
    wg::Ref<wg::RectTransform> _mainTrm;
    float openPosY = 11;
    float hidePosY = -350;
    std::string _mySb;

protected:
    void awake() override;
    void onEnable() override;

private:
    void slideTo(float y, bool closing);
    void opened();
    void closed();
    wg::Tween _slide;
};
