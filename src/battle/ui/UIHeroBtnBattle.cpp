/*
 * Runs each hero button as a state machine polled once a frame. `NextState` starts the routine of
 * `_myStat`; that routine sets up its look, then loops until `_myStat` names another state, undoes
 * what must not stay, calls `NextState` and ends. A state is therefore changed by assigning
 * `_myStat` alone, which the routines, `update`, `pushedHeroBtn` and `skillDone` all do.
 * `UIHeroBtnEx` stands apart and only writes a summon price once.
 */
#include "battle/ui/UIHeroBtnBattle.h"

#include "battle/GamePlayData.h"
#include "battle/MGGame.h"
#include "battle/MGHero.h"
#include "foundation/BattleEnums.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "gamedata/tables/UnitRecords.h"
#include "units/heroes/CONHero.h"

#include "engine/core/Numbers.h"
#include "engine/render/Draw.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"

#include <cmath>

namespace {

MGHero* heroManager() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gHeroManager.get() : nullptr;
}

void showButtonPart(wg::Object* object, bool shown) {
    if (object) object->setActive(shown);
}

// A kind without a growth row costs 0.
float summonCostOf(ePrefabs kind) {
    auto row = Global::_charGrowthDtDic.find(kind);
    return row != Global::_charGrowthDtDic.end() && row->second ? row->second->SummonCost : 0;
}

// The library's sprite of a face by its own name ("Paladin", "PaladinOff"); empty when there is none.
std::string faceSprite(const std::string& name) {
    auto found = Global::_sprDic.find(name);
    return found != Global::_sprDic.end() && found->second ? found->second->name : std::string();
}

} // namespace

// ---------------------------------------------------------------- UIHeroBtnBattle

void UIHeroBtnBattle::describe(wg::Describe& d) {
    d.ref("_FrameObj", _FrameObj);
    d.ref("_summonCoolObj", _summonCoolObj);
    d.ref("_hpObj", _hpObj);
    d.ref("_wpObj", _wpObj);
    d.ref("_glowObj", _glowObj);
    d.ref("_summonText", _summonText);
    d.ref("_wpCostText", _wpCostText);
    d.ref("_SkillCoolTime", _SkillCoolTime);
    d.ref("_heroImg", _heroImg);
    d.ref("_wpIcon", _wpIcon);
    d.field("skillGlow", skillGlow, wg::FieldKind::Sprite);
    d.field("summonGlow", summonGlow, wg::FieldKind::Sprite);
}

void UIHeroBtnBattle::awake() {
    _sb.clear();
    _sbImg.clear();
    if (wg::Object* hp = _hpObj.get()) {
        _mySlider = hp->getComponent<wg::Slider>();
        if (wg::Object* bar = hp->findDescendant("bar")) _hpBarImg = bar->getComponent<wg::Image>();
    }
    if (wg::Object* glow = _glowObj.get()) {
        _glowImg = glow->getComponent<wg::Image>();
        // Sliced drawing keeps the border's corners undistorted when the glow is stretched to the
        // button's size.
        if (wg::Image* image = _glowImg.get()) image->setType(wg::Image::Type::Sliced);
    }
    _imgGrey = wg::Color::rgb(0xb6b6b6);
    _hpGreen = wg::Color::rgb(0x4fff1b);
    _hpRed = wg::Color::rgb(0xbd1d1d);
    _myAni = getComponent<wg::Animator>();
    if (wg::Animator* animator = _myAni.get()) animator->setBool(kUnOff, false);
    // Taken before any tween moves the frame, as `raiseFrame` measures its lift from here.
    if (wg::Object* frame = _FrameObj.get()) _myPosition = frame->localPosition();
    _endValueScale = 1.1f;
    _startValueScale = 0.9f;
}

void UIHeroBtnBattle::start() {
    _myStat = eHeroBtnState::None;
    NextState();
}

std::string UIHeroBtnBattle::stateRoutineName(eHeroBtnState state) { return std::string(enumName(state)) + "State"; }

// To be called once, as the last act of the routine that is ending; a second call would leave two
// routines working on the same button.
void UIHeroBtnBattle::NextState() {
    _sb = stateRoutineName(_myStat);
    startRoutine(stateRoutine(_myStat), _sb);
}

wg::Routine UIHeroBtnBattle::stateRoutine(eHeroBtnState state) {
    switch (state) {
    case eHeroBtnState::SummonCooling:
        return SummonCoolingState();
    case eHeroBtnState::SummonUnable:
        return SummonUnableState();
    case eHeroBtnState::SummonAble:
        return SummonAbleState();
    case eHeroBtnState::SkillCooling:
        return SkillCoolingState();
    case eHeroBtnState::SkillUnable:
        return SkillUnableState();
    case eHeroBtnState::SkillAble:
        return SkillAbleState();
    case eHeroBtnState::DuringSkill:
        return DuringSkillState();
    case eHeroBtnState::None:
        break;
    }
    return NoneState();
}

// Only the two ready states react, so a call in any other state changes nothing. The routine of
// the old state notices the change at its next step and does the switch.
void UIHeroBtnBattle::pushedHeroBtn() {
    if (_myStat == eHeroBtnState::SummonAble)
        _myStat = eHeroBtnState::SkillCooling;
    else if (_myStat == eHeroBtnState::SkillAble)
        _myStat = eHeroBtnState::DuringSkill;
}

void UIHeroBtnBattle::skillDone() {
    // The check matters when the hero fell during its skill: the button is then in SummonCooling
    // and must not be pulled back to SkillCooling.
    if (_myStat == eHeroBtnState::DuringSkill) _myStat = eHeroBtnState::SkillCooling;
}

CONHero* UIHeroBtnBattle::hero() const {
    MGHero* heroes = heroManager();
    return heroes ? heroes->getHero(_myKind, eTeam::Team1) : nullptr;
}

// Asks the hero cached by `SkillCoolingState`, and answers false once that hero is gone.
bool UIHeroBtnBattle::heroCanUseSkill() const {
    CONHero* cached = _myHero.get();
    return cached && cached->ableToUseSkill();
}

float UIHeroBtnBattle::playerWp() {
    auto wp = GamePlayData::_wpDic.find(eTeam::Team1);
    return wp == GamePlayData::_wpDic.end() ? 0 : wp->second;
}

// Every frame before the state routines step: the WP, a fallen hero and the HP bar.
void UIHeroBtnBattle::update() {
    // The way back, when there is WP enough again, is in `SummonUnableState`.
    if (_myStat == eHeroBtnState::SummonAble && playerWp() < _summonCost) _myStat = eHeroBtnState::SummonUnable;
    CONHero* onField = hero();
    if (!onField) return;
    // Death overrides whatever state is running, and the HP bar is left untouched.
    if (onField->getStatus() == eCharacterStatus::Death) {
        _myStat = eHeroBtnState::SummonCooling;
        return;
    }
    wg::Slider* slider = _mySlider.get();
    if (!slider) return;
    // The manager is not null here, since `hero` found someone on the field through it.
    float rate = heroManager()->getHeroHpRate(_myKind, eTeam::Team1);
    slider->setValue(rate, false);
    if (wg::Image* bar = _hpBarImg.get()) bar->setColor(rate <= kHpLowRate ? _hpRed : _hpGreen);
}

// ---------------------------------------------------------------- looks

void UIHeroBtnBattle::showFace(wg::Image& image, ePrefabs kind, bool bright) {
    std::string name(enumName(kind));
    std::string sprite = faceSprite(bright ? name : name + kDimSuffix);
    // Decided before the fallback below fills `sprite`. A dimmed Paladin uses "PaladinOff"
    // ungreyed if it exists, else "Paladin" greyed; with neither, the image keeps its sprite and
    // is greyed.
    bool greyed = !bright && sprite.empty();
    if (sprite.empty()) sprite = faceSprite(name);
    if (!sprite.empty()) image.setSprite(sprite);
    image.setGrey(greyed);
}

void UIHeroBtnBattle::showFace(bool bright) {
    if (wg::Image* face = _heroImg.get()) showFace(*face, _myKind, bright);
}

void UIHeroBtnBattle::showPrice(float price) {
    if (wg::Text* text = _wpCostText.get()) text->setText(wg::formatNumber(price));
}

void UIHeroBtnBattle::greyPrice() {
    if (wg::Text* text = _wpCostText.get()) text->setColor(_imgGrey);
    if (wg::Image* icon = _wpIcon.get()) icon->setColor(_imgGrey);
}

void UIHeroBtnBattle::raiseFrame() {
    wg::Object* frame = _FrameObj.get();
    if (!frame) return;
    // The target is counted from the resting height, not the present one, so raising again in
    // mid-tween does not climb further.
    wg::Tween::moveLocalY(*frame, _myPosition.y + kReadyLift, kReadyTweenSeconds).ease(wg::Ease::OutQuad).link(this);
    wg::Tween::scale(*frame, _endValueScale, kReadyTweenSeconds).ease(wg::Ease::OutQuad).link(this);
}

void UIHeroBtnBattle::lowerFrame() {
    // Clears the flag that `showGlow` sets, so leaving a ready state needs only this one call.
    if (wg::Animator* animator = _myAni.get()) animator->setBool(kUnOff, false);
    wg::Object* frame = _FrameObj.get();
    if (!frame) return;
    wg::Tween::moveLocalY(*frame, 0, kReadyTweenSeconds).ease(wg::Ease::OutQuad).link(this);
    wg::Tween::scale(*frame, _startValueScale, kReadyTweenSeconds).ease(wg::Ease::OutQuad).link(this);
}

void UIHeroBtnBattle::showGlow(const std::string& sprite) {
    if (wg::Animator* animator = _myAni.get()) animator->setBool(kUnOff, true);
    if (wg::Image* glow = _glowImg.get()) glow->setSprite(sprite);
}

// The house style shows a cooling hero's seconds in its corner ring.
void UIHeroBtnBattle::showSummonSeconds(float seconds) {
    wg::Text* text = _summonText.get();
    // Rounded up, so 2.1 seconds read "3s" and the label does not reach 0 while time is left. At 0
    // the text stays as it was, and `SummonCoolingState` hides the ring as it leaves.
    if (text && seconds > 0)
        text->setText(wg::formatText(kCoolForm, {std::int64_t{static_cast<std::int64_t>(std::ceil(seconds))}}));
}

// ---------------------------------------------------------------- states

wg::Routine UIHeroBtnBattle::NoneState() {
    // The frame's wait gives `_myKind`, which is None by default, time to be set before its cost
    // is read; the later WP checks all use this cost.
    co_await wg::nextFrame();
    _summonCost = summonCostOf(_myKind);
    for (;;) {
        if (_myStat != eHeroBtnState::None) {
            NextState();
            co_return;
        }
        // Skipped if something else, such as a fallen hero in `update`, has already chosen a
        // state.
        _myStat = eHeroBtnState::SkillCooling;
        co_await wg::nextFrame();
    }
}

wg::Routine UIHeroBtnBattle::SkillCoolingState() {
    showFace(false);
    showButtonPart(_SkillCoolTime ? &_SkillCoolTime->object() : nullptr, true);
    // Looked up on each entry, because the hero cached last time may have fallen and been
    // replaced. With no hero yet, the previous skill cost stays on show.
    _myHero = hero();
    if (CONHero* cached = _myHero.get()) _skillCost = cached->getSkillWp();
    showPrice(_skillCost);
    for (;;) {
        if (_myStat != eHeroBtnState::SkillCooling) {
            showButtonPart(_SkillCoolTime ? &_SkillCoolTime->object() : nullptr, false);
            NextState();
            co_return;
        }
        if (MGHero* heroes = heroManager(); heroes && _SkillCoolTime)
            _SkillCoolTime->setFillAmount(heroes->getHeroSkillCoolRate(_myKind, eTeam::Team1));
        // The hero may reach the field only after this state began, so the search goes on each
        // frame until one is found.
        if (!_myHero) _myHero = hero();
        // Cooling leads straight to SkillAble; SkillUnable is set only from there, when a ready
        // skill becomes blocked.
        if (heroCanUseSkill()) _myStat = eHeroBtnState::SkillAble;
        co_await wg::nextFrame();
    }
}

wg::Routine UIHeroBtnBattle::SkillUnableState() {
    showFace(false);
    for (;;) {
        if (_myStat != eHeroBtnState::SkillUnable) {
            NextState();
            co_return;
        }
        if (heroCanUseSkill()) _myStat = eHeroBtnState::SkillAble;
        co_await wg::nextFrame();
    }
}

wg::Routine UIHeroBtnBattle::SkillAbleState() {
    showFace(true);
    showGlow(skillGlow);
    raiseFrame();
    for (;;) {
        if (_myStat != eHeroBtnState::SkillAble) {
            lowerFrame();
            NextState();
            co_return;
        }
        // With no cached hero the state is left alone, since `heroCanUseSkill` would be false
        // merely for lack of one.
        if (_myHero && !heroCanUseSkill()) _myStat = eHeroBtnState::SkillUnable;
        co_await wg::nextFrame();
    }
}

// Only waits: `skillDone` ends this state, or `update` when the hero falls.
wg::Routine UIHeroBtnBattle::DuringSkillState() {
    for (;;) {
        if (_myStat != eHeroBtnState::DuringSkill) {
            NextState();
            co_return;
        }
        co_await wg::nextFrame();
    }
}

wg::Routine UIHeroBtnBattle::SummonCoolingState() {
    showFace(false);
    showPrice(_summonCost);
    greyPrice();
    for (;;) {
        if (_myStat != eHeroBtnState::SummonCooling) {
            showButtonPart(_summonCoolObj.get(), false);
            NextState();
            co_return;
        }
        MGHero* heroes = heroManager();
        float coolTime = heroes ? heroes->getHeroSummonCoolTime(_myKind, eTeam::Team1) : 0;
        // Activated only while inactive, so the ring is not switched on anew each frame.
        if (std::ceil(coolTime) > 0 && _summonCoolObj && !_summonCoolObj->activeSelf())
            showButtonPart(_summonCoolObj.get(), true);
        showSummonSeconds(coolTime);
        if (coolTime <= 0)
            _myStat = playerWp() >= _summonCost ? eHeroBtnState::SummonAble : eHeroBtnState::SummonUnable;
        co_await wg::nextFrame();
    }
}

wg::Routine UIHeroBtnBattle::SummonUnableState() {
    showFace(false);
    greyPrice();
    for (;;) {
        if (_myStat != eHeroBtnState::SummonUnable) {
            NextState();
            co_return;
        }
        if (playerWp() >= _summonCost) _myStat = eHeroBtnState::SummonAble;
        co_await wg::nextFrame();
    }
}

wg::Routine UIHeroBtnBattle::SummonAbleState() {
    // Undoes `greyPrice`, which both other summon states apply on entry.
    if (wg::Text* text = _wpCostText.get()) text->setColor(wg::Color::white());
    if (wg::Image* icon = _wpIcon.get()) icon->setColor(_wpIconReady);
    showGlow(summonGlow);
    raiseFrame();
    for (;;) {
        if (_myStat != eHeroBtnState::SummonAble) {
            lowerFrame();
            NextState();
            co_return;
        }
        // Nothing is tested here: a press leaves this state through `pushedHeroBtn`, and `update`
        // takes it away when WP falls short.
        co_await wg::nextFrame();
    }
}

// ---------------------------------------------------------------- UIHeroBtnEx

void UIHeroBtnEx::describe(wg::Describe& d) {
    d.ref("_wpObj", _wpObj);
    d.ref("_wpCostText", _wpCostText);
    d.ref("_wpIcon", _wpIcon);
}

// A price of 9 puts the icon at x 14 and a price of 10 at x 0, to suit the wider number.
wg::Vec3 UIHeroBtnEx::iconPosition(float price) { return {price > 9 ? kIconXTwoDigits : kIconXOneDigit, kIconY, 0}; }

void UIHeroBtnEx::start() {
    // An object whose name is no kind shows a price of 0.
    std::optional<ePrefabs> kind = parseEnum<ePrefabs>(object().name());
    float price = kind ? summonCostOf(*kind) : 0;
    if (wg::Text* text = _wpCostText.get()) text->setText(wg::formatNumber(price));
    if (wg::Image* icon = _wpIcon.get()) icon->object().setLocalPosition(iconPosition(price));
}
