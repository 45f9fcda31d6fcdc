/*
 * Runs the automatic-skill offer through one cycle: `Init` prices it for the current wave, slides
 * the panel up and starts a countdown bar, and the panel slides away when the bar runs out or
 * `OnClickBuy` succeeds. Price and gold are read from `UserData` at both moments, so nothing is
 * carried over from showing to buying.
 */
#include "battle/ui/UIAutoSkill.h"

#include "battle/ui/UIEtcAutoSkillButton.h"
#include "battle/ui/UIRootGame.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/wallet/CurrencyChange.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"

#include <fmt/format.h>

namespace {
// A single id for the countdown, so that a new offer or a purchase can stop the one still running.
constexpr const char* kSliderTween = "AutoSkillSlider";
const wg::Color kShort = wg::Color::rgb(0xee4a45);
} // namespace

void UIAutoSkill::describe(wg::Describe& d) {
    d.ref("_slider", _slider);
    d.ref("_txtGold", _txtGold);
    d.ref("_txtTitle", _txtTitle);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_btnBuy", _btnBuy);
    d.ref("_transform", _transform);
    d.action("OnClickBuy", [this] { OnClickBuy(); });
}

void UIAutoSkill::awake() {
    if (wg::Text* title = _txtTitle.get()) title->setText(Global::getText("UI_AutoSkill_Title"));
    if (wg::Text* desc = _txtDesc.get())
        desc->setText(
            wg::formatText(Global::getText("UI_AutoSkill_Desc"), {static_cast<std::int64_t>(AUTOSKILL_WAVE_CNT)}));
    if (wg::Button* buy = _btnBuy.get()) buy->onClick.add(this, [this] { OnClickBuy(); });
}

// Whole-number arithmetic, as the offer has always priced it; a price past the range saturates.
std::int32_t UIAutoSkill::priceAt(std::int32_t waveIdx) {
    // The first reward row sets the price, and without rows it is 0. With first 100, increase 20
    // and factor 3, wave 5 costs (100 + 5 x 20) x 3 = 600.
    const auto& rewards = DBLoader::rewardDts();
    std::int32_t first = rewards.empty() ? 0 : rewards.front().GoldFirst;
    std::int32_t increase = rewards.empty() ? 0 : rewards.front().GoldIncrease;
    std::int32_t base = wg::saturatingAdd(first, wg::saturatingMul(waveIdx, increase));
    return wg::saturatingMul(base, DBLoader::extraValue().AutoSkillGold);
}

// The panel moves itself unless the template names another transform.
void UIAutoSkill::slideTo(float y) {
    wg::Object* panel = _transform ? _transform.get() : &object();
    wg::Tween::moveLocalY(*panel, y, kSlide).link(this);
}

void UIAutoSkill::Init() {
    // A countdown left from an earlier offer would otherwise keep moving the bar and slide the new
    // offer away.
    wg::Tweens::kill(kSliderTween);
    std::int32_t price = priceAt(UserData::_myWaveData.idx);
    if (wg::Text* gold = _txtGold.get()) {
        gold->setText(Util::GetNumberByKMBT(UserData::_myRealGold) + "/" + Util::GetNumberByKMBT(price));
        gold->setColor(UserData::_myRealGold < static_cast<double>(price) ? kShort : wg::Color::white());
    }
    wg::Slider* slider = _slider.get();
    if (slider) slider->setValue(1, false);
    slideTo(kShownY);
    if (!slider) return;
    wg::Weak<wg::Slider> bar(slider);
    // Scaled by the play speed: at time scale 2 the bar takes 7 seconds of game time, which is 3.5
    // real ones. The scale is read once, here.
    wg::Tween::to(slider->value(), 0, kCountdown * wg::Time::timeScale(),
                  [bar](float v) {
                      if (wg::Slider* s = bar.get()) s->setValue(v, false);
                  })
        .link(this)
        .id(kSliderTween)
        .onComplete(this, [this] { slideTo(kHiddenY); });
}

void UIAutoSkill::OnClickBuy() {
    std::int32_t price = priceAt(UserData::_myWaveData.idx);
    if (UserData::_myRealGold < static_cast<double>(price)) return;
    currency::addGold(-price);
    wg::Tweens::kill(kSliderTween);
    slideTo(kHiddenY);
    UserData::SetAutoSkill(AUTOSKILL_WAVE_CNT);
    // The payment and the waves are already settled here, so without a battle screen only the
    // switch and the label are left out.
    UIRootGame* screen = GameSceneClass::_gGameUiRoot.get();
    if (!screen) return;
    if (UIEtcAutoSkillButton* button = screen->_uiEtcAutoSkill.get()) button->ToggleAutoSkill();
    if (wg::Text* waves = screen->_txtAutoSkill.get())
        waves->setText(fmt::format("<size=17>WAVE{}</size>", UserData::_autoSkillCnt));
}
