#pragma once
// The building popup: one building's picture at its level, its title, what it does and what its next level
// brings, the price and time of that level and the button that builds it or starts the upgrade; while a
// construction runs it shows the time left. Arrows page to the neighbouring building of the list with a slide.
// The town has two: one for the hall and the storage, one for the rest, which carries the upgrade rows.
#include "foundation/UIPopup.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UITownSidePopup;
struct Bldg;

class UITownBasePopup final : public UIPopup {
public:
    static constexpr float kGageWidth = 276;
    static constexpr float kPageDistance = 1235;
    static constexpr float kPageSeconds = 0.45f;
    static constexpr std::int32_t kFirstRow = 1, kLastRow = 8; // list positions of the first and last building

    void describe(wg::Describe& d) override;
    Bldg* record() const;

    void InitUI(std::int32_t bldgNo);
    void NeedTextSetting();
    void TextSetting();
    void CheckTextColor();
    void HallLvCheck();
    void OnClickBuy();
    void StartGage();
    void GageSetting();
    void OnClickLeft();
    void OnClickRight();
    void MoveX(std::int32_t direction);
    void InitMoveX();
    void ArrowBtnActive();
    void OnClickComplete();

    wg::Ref<UITownSidePopup> _sidePopup;
    std::int32_t _bldg = -1;
    wg::Ref<wg::Object> _goGageLayout, _goComplete, _goLeftBtn, _goRightBtn, _goCompleteBtn;
    wg::Ref<wg::RectTransform> _rtGageBar;
    wg::Ref<wg::Text> _txtGageTime, _txtBtn, _txtTitle, _txtDesc, _txtUpDesc;
    wg::Ref<wg::Text> _txtNeedGold, _txtNeedWood, _txtNeedJewel, _txtNeedStone, _txtNeedTime;
    wg::Ref<wg::Button> _btnBuy;
    bool _needCheck = false;
    bool _hallLvCheck = false;
    wg::Ref<wg::SkeletonGraphic> _uiSpine;
    bool _tweening = false;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    wg::Routine gageRoutine();
    std::string upDescription(const Bldg& b) const;
};
