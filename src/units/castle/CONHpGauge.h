#pragma once
// The small health bar over every character. It stays invisible while its character is at full HP, shows when
// the character first loses HP, and hides again once healing brings it back to full or the character falls.
// The bar is scaled along x by the share of HP left; a player's unit shows green, an enemy red.
#include "units/core/CONEntity.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Describe.h"

class CONCharacter;

class CONHpGauge : public CONEntity {
public:
    void describe(wg::Describe& d) override;

    // Binds the gauge to its character and draws its present HP.
    void InitHp(CONCharacter& owner);
    // Draws the bar at current / max, shown below full and hidden at full.
    void setHp(float maxHp, float curHp);

    wg::Weak<CONCharacter> _parentChar;
    float _pPrevHp = 0;
    wg::Weak<wg::Object> _myGaugeTs;
    wg::Ref<wg::SpriteRenderer> _myGaugeSp;
    wg::Ref<wg::SpriteRenderer> _myGaugeBgSp;

protected:
    void awake() override;
    void update() override;
};
