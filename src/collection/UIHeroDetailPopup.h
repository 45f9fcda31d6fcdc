#pragma once
// The hero detail panel of the lobby: the picked hero's name, an animated figure, its story, its fighting values at
// its level and enhancement, and its skill with icon, name, description, WP cost and cool time. The values come
// from the hero's unit: the one on the castle side when there is one, else a unit of the panel's own that stays off
// the field, registered nowhere, so that no skill turn ever picks it and it never stands in for the real hero.
#include "units/heroes/CONHero.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

class UIHeroDetailPopup final : public wg::Component {
public:
    static constexpr std::int32_t defaultMansCost = 3;

    void describe(wg::Describe& d) override;
    void refreshHeroPopupData(wg::Object* card);
    void setHeroEnDt();
    void updateHeroDetailPopup();
    void closeBtnClick();
    // The unit whose values the panel shows, if any.
    CONHero* shownHero() const { return _tmpHeroEn.get(); }

    // The panel's number forms: damage with its item bonus apart, the hit interval, the range, the cool time.
    static std::string damageText(float damage, float baseDamage);
    static std::string intervalText(float seconds);
    static std::string rangeText(float range);
    static std::string coolTimeText(float seconds);

    wg::Ref<wg::Text> nameText, detailText, manaText, _txtEnhanceLv;
    wg::Ref<wg::SkeletonGraphic> picSkelGrap;
    wg::Ref<wg::Button> closeButton;
    wg::Ref<wg::Text> _charDamageText, _charHitSpeedText, _charRangeText, _charTargetText, _txtAttackMaxCount;
    wg::Ref<wg::Image> _skillImg;
    wg::Ref<wg::Text> _skillText, _skillDetailText, _skillCooltimeText;

    std::string _sb;
    std::int32_t heroEnhanceLv = 0;
    wg::Weak<wg::Object> _heroBtnObj;
    wg::Weak<CONHero> _tmpHeroEn;

protected:
    void awake() override;
    void onEnable() override;

private:
    CONHero* heroOnField() const;
    // The panel's own unit of a kind: made once, woken, and switched off at once.
    CONHero* ownUnit(ePrefabs kind);
    void showFigures(CONHero& hero);
    void showSkill(ePrefabs kind, CONHero* hero);
    bool _created = false;
};

// The lobby's hero detail panel, shown or not; none before the lobby stands.
UIHeroDetailPopup* lobbyHeroDetailPanel();
