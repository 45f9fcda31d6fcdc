#pragma once
// The infinity popup: the best infinity wave, the wave that a start plays from and its stamina cost, and the start
// button, which runs the endless series of waves from there. Its milestone widget offers the boxes of the infinity
// rewards one after another, each claimed once the best infinity wave reaches the milestone claimed before it.
#include "foundation/UIPopup.h"
#include "gamedata/tables/WaveRecords.h"

#include "engine/core/Handle.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class UIInfinityReward final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    // Shows the milestone on offer and whether it may be claimed.
    void Init();
    void OnClick();

    InfinityRewardDt _gdeData;
    wg::Ref<wg::Text> _txtNextWave, _txtBoxCnt;
    wg::Ref<wg::Image> _imgBox;
    wg::Ref<wg::Button> _btn;

protected:
    void onEnable() override { Init(); }
};

class UIInfinityPopup final : public UIPopup {
public:
    void describe(wg::Describe& d) override;
    void Init();
    void OnClickStart();
    void OnClose() override;

    wg::Ref<wg::Text> _txtBestWave, _txtWave, _txtStamina;
    wg::RefList<wg::Toggle> _tgl;
    wg::Ref<wg::Button> _btnStart;
    wg::Ref<wg::Image> _btnStartImg;
    wg::Ref<wg::Object> _goReturnLock;

protected:
    void awake() override;
    void onEnable() override;
};
