#pragma once
// The HP bars of the top of the battle screen: the player's castle and the boss on the field. Each frame the bar
// follows the hit points; the number is rebuilt only when its whole part changes.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

class UIShowHpBar : public wg::Component {
public:
    void describe(wg::Describe& d) override;

    wg::Ref<wg::Text> _bpText;
    wg::Ref<wg::Slider> _bpSlider;
    float _prevBpInt = 0, _curBpInt = 0; // whole numbers
    std::string _mySb;

protected:
    void onEnable() override;
    void update() override;
    virtual float currentHp() const = 0;
    virtual float maxHp() const = 0;

private:
    void showRate();
};

class UIShowBaseHp final : public UIShowHpBar {
protected:
    float currentHp() const override;
    float maxHp() const override;
};

class UIShowBossHp final : public UIShowHpBar {
protected:
    float currentHp() const override;
    float maxHp() const override;
};
