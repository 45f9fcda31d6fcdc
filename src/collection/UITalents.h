#pragma once
// The talents screen: the talent level and its experience, the unspent points, a grid of talents in rows that
// open one after another, the selected talent's bonus now and after the next step, the spend button and the
// reset popup, whose reset is paid by a rewarded video. The rules are the talent rules; this draws them.
#include "foundation/UIPopup.h"

#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

class UITalentsCell final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void UpdateCell(std::int32_t idx);
    wg::Button* button() const { return _btnIcon.get(); }

    wg::Ref<wg::Text> _txtUpgradeCnt;
    wg::Ref<wg::Object> _goLock, _goComplete, _goLine;
    wg::Ref<wg::Button> _btnIcon;
    wg::Ref<wg::Image> _imgIcon;
    std::int32_t _idx = 0;

protected:
    void awake() override;
};

class UITalents final : public wg::Component {
public:
    static constexpr wg::Color kMuted{0.85882354f, 0.8f, 0.7607843f, 1};

    void describe(wg::Describe& d) override;
    void Init();
    void MakeCell();
    void UpdateUI();
    void OnClickCell(std::int32_t idx);
    void OnClickUpgrade();
    void OnClickReset();
    void RewardDone();
    void SetResetUI();
    void AddExp();
    void LabelActive(bool shown);

    wg::RefList<UITalentsCell> _cellList;
    wg::Ref<wg::Object> _selectOutLine, _resetPopup;
    wg::Ref<wg::Text> _txtLv, _txtExp, _txtPoint, _txtBeforeDesc, _txtNextDesc, _txtNeedStone, _txtNextStone;
    wg::RefList<wg::Text> _lblDesc;
    wg::Ref<wg::Slider> _slider;
    wg::Ref<wg::Image> _plusBtn;
    wg::Ref<wg::Button> _btnPlus, _btnReset;
    std::string _greenBtn = "ui/button-green";
    std::int32_t _selectIdx = 0;

protected:
    void start() override;
    void onEnable() override;
};

// The popup that holds the talents screen over the lobby; its shade sends both bars behind while it is open.
class UITalentsPopup final : public UIPopup {};
