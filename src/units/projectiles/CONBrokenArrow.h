#pragma once
// What a landed arrow leaves where it fell: its sprite, fading out over one second.
#include "units/core/CONEntity.h"

#include "engine/render/SpriteRenderer.h"

class CONBrokenArrow final : public CONEntity {
public:
    static constexpr float kLife = 1; // seconds

    void describe(wg::Describe& d) override;

    float _myLifeTime = kLife;
    wg::Ref<wg::SpriteRenderer> _mySprite;

protected:
    void onEnable() override;
    void update() override;
};
