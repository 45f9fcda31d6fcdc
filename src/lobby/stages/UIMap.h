#pragma once
// The stage map: one page of fifty stages along a winding path for the chosen difficulty (NORMAL, HARD, EXPERT),
// the bar of the page's stars with its three star boxes, the stamina count, and the entries to the champion and
// infinity modes. It lives in the lobby's template, shown by the lobby's map button; it decides which cells are
// reachable and shows, once per opened difficulty, a popup that tells of it.
#include "foundation/UIPopup.h"

#include "engine/core/Handle.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wg {
class Button;
class Image;
class Object;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
} // namespace wg

class UIStageCell;
class UIStageDetail;

class UIMap final : public UIPopup {
public:
    static constexpr float kDropStep = 48; // an entry's height, so the open list shows each whole
    static constexpr float kDropSeconds = 0.3f;
    static constexpr float kStaminaTextSeconds = 0.2f;
    static constexpr float kTutorialScrollX = -885;
    static constexpr const char* kDropDownTag = "DropDown";

    void describe(wg::Describe& d) override;
    void OnCloseFunc() override;

    void Open();
    void OnClickTestBtn(std::int32_t diff);
    void OnDropDown();
    void OnClickDiffClose();
    void Init();
    void OnClickStarBox(std::int32_t idx);
    void OnClickStamina();
    void OnClickIf();
    void OnClickBoss();
    void OnClickSound();
    void OnClickTest();
    // The cell at page position idx - 1 when openWave, else of stage idx on the page shown; null past the page.
    UIStageCell* GetStageCell(std::int32_t idx, bool openWave) const;
    // The flag sprite of the difficulty chosen.
    const std::string& flagSprite() const;

    std::int32_t _diff = 0;
    std::vector<UIStageCell*> _cellList;
    bool _dropDown = false;
    bool _first = false;
    bool _tuto = false;
    wg::Ref<wg::Object> _cellListTs;
    wg::RefList<wg::RectTransform> _tsDiff; // NORMAL, HARD, EXPERT
    wg::RefList<wg::Text> _txtDiffList;
    std::vector<std::size_t> _tsDiffList;  // the entries of `_tsDiff` in display order, the chosen one first
    wg::RefList<wg::Object> _diffLockList; // HARD, EXPERT
    wg::Ref<wg::Object> _diffCloseBtn;
    wg::RefList<wg::Image> _starRewardBoxList;
    std::vector<wg::Weak<wg::Button>> _btnList; // the star boxes' buttons, found and bound at the first refresh
    wg::RefList<wg::Object> _boxLightList, _clearList;
    wg::RefList<wg::Text> _starCntList;
    wg::RefList<wg::Image> _rewardFlagList;
    std::vector<std::string> _sprFlag;
    wg::Ref<wg::Slider> _sliderStar;
    wg::Ref<wg::Text> _txtCnt, _txtTime;
    wg::Ref<wg::Image> _btnIf, _btnChamp;
    wg::Ref<wg::Object> _ifParticle, _champParticle;
    wg::Ref<wg::Object> _infoPopup;
    wg::Ref<wg::Text> _txtTitle, _txtDesc, _txtSubDesc, _txtNextDiff;
    wg::Ref<wg::ScrollRect> _scroll;
    wg::Ref<UIStageDetail> _stageDetail;

protected:
    void awake() override;
    void onEnable() override;
    void start() override;

private:
    void collectCells();
    void showInfoPopup();
    void setDiffList();
    void paintModeButton(wg::Image* button, wg::Object* effect, bool open);
    void refreshStarBox(std::size_t i, std::int32_t stars, bool bind);
    wg::Routine UpdateTxt();
    std::vector<float> _diffRestY; // the entries' heights while the drop-down is closed
};
