#pragma once
// The popup that announces a hero who has just joined the player: a title, the hero's name, its figure and its
// skill. Five seconds after it shows, it hides itself and leads the player to the hero board.
#include "foundation/Prefabs.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

class UIPopupHeroGet final : public wg::Component {
public:
    static constexpr float kLeadAfter = 5; // seconds

    void describe(wg::Describe& d) override;
    void updateHeroGetPopup(ePrefabs kind);

    wg::Ref<wg::Text> _heroTitleText, _heroNameText;
    wg::Ref<wg::SkeletonGraphic> _sg;
    wg::Ref<wg::Image> _skillImg;
    wg::Ref<wg::Text> _skillText, _skillDetailText;
    std::string _sb;

protected:
    void awake() override;
    void onEnable() override;

private:
    void leadToHeroBoard();
};
