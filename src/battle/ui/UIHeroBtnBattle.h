#pragma once
// One hero's button on the battle screen: the face, HP, the WP price and the cool-downs, with a state machine over
// `eHeroBtnState` that tells whether the skill is cooling, blocked or ready, and whether a fallen hero's summon is
// cooling, unaffordable or affordable. A press goes through the battle screen to the hero manager; the button
// only hears of it afterwards (`pushedHeroBtn`). Each state is a routine named after it with "State" appended.
#include "foundation/EnumNames.h"
#include "foundation/Prefabs.h"

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

class CONHero;

enum class eHeroBtnState : std::int32_t {
    None = -1,
    SummonCooling = 0,
    SummonUnable = 1,
    SummonAble = 2,
    SkillCooling = 3,
    SkillUnable = 4,
    SkillAble = 5,
    DuringSkill = 6
};
inline constexpr EnumEntry<eHeroBtnState> kHeroBtnStateNames[] = {{eHeroBtnState::None, "None"},
                                                                  {eHeroBtnState::SummonCooling, "SummonCooling"},
                                                                  {eHeroBtnState::SummonUnable, "SummonUnable"},
                                                                  {eHeroBtnState::SummonAble, "SummonAble"},
                                                                  {eHeroBtnState::SkillCooling, "SkillCooling"},
                                                                  {eHeroBtnState::SkillUnable, "SkillUnable"},
                                                                  {eHeroBtnState::SkillAble, "SkillAble"},
                                                                  {eHeroBtnState::DuringSkill, "DuringSkill"}};
constexpr EnumInfo<eHeroBtnState> enumInfo(eHeroBtnState) { return {"eHeroBtnState", kHeroBtnStateNames}; }

class UIHeroBtnBattle : public wg::Component {
public:
    static constexpr float kHpLowRate = 0.35f; // at or below it the HP bar turns red
    static constexpr float kReadyLift = 20;    // the frame rises this far when ready
    static constexpr float kReadyTweenSeconds = 0.1f;
    static constexpr const char* kDimSuffix = "Off"; // the dimmed face is the kind's name followed by this
    static constexpr const char* kUnOff = "UnOff";   // the animator's readiness switch

    void describe(wg::Describe& d) override;

    // After a press started the hero's skill: SummonAble becomes SkillCooling, SkillAble DuringSkill.
    void pushedHeroBtn();
    // The hero's skill ended: DuringSkill becomes SkillCooling.
    void skillDone();
    // "NoneState" and so on: the routine's name of a state.
    static std::string stateRoutineName(eHeroBtnState state);
    void NextState();
    eHeroBtnState state() const { return _myStat; }
    // A kind's face on an image: its own dimmed drawing ("PaladinOff") when the library has one, else the bright
    // face drawn grey.
    static void showFace(wg::Image& image, ePrefabs kind, bool bright);

    eHeroBtnState _myStat = eHeroBtnState::None;
    std::string _sb, _sbImg;
    wg::Weak<CONHero> _myHero;
    ePrefabs _myKind = ePrefabs::None;
    wg::Ref<wg::Object> _FrameObj, _summonCoolObj, _hpObj, _wpObj, _glowObj;
    wg::Ref<wg::Text> _summonText, _wpCostText;
    wg::Ref<wg::Image> _SkillCoolTime, _heroImg, _wpIcon;
    wg::Weak<wg::Image> _hpBarImg, _glowImg;
    wg::Weak<wg::Slider> _mySlider;
    float _summonCost = 0;
    float _skillCost = 0;
    wg::Color _imgGrey = wg::Color::rgb(0xb6b6b6);
    wg::Color _hpGreen = wg::Color::rgb(0x4fff1b);
    wg::Color _hpRed = wg::Color::rgb(0xbd1d1d);
    wg::Color _wpIconReady = wg::Color::rgb(0x3fd7ff);
    wg::Weak<wg::Animator> _myAni;
    wg::Vec3 _myPosition;
    float _endValueScale = 1.1f;
    float _startValueScale = 0.9f;
    // The glow frame's drawing while the skill, or a summon, is ready.
    std::string skillGlow = "ui/glow-gold";
    std::string summonGlow = "ui/glow-blue";
    static constexpr const char* kCoolForm = "{0}s"; // the seconds a fallen hero has left

protected:
    void awake() override;
    void start() override;
    void update() override;

    // The state routines, started only by `NextState`; a subclass replaces a state by overriding it.
    virtual wg::Routine NoneState();
    virtual wg::Routine SummonCoolingState();
    virtual wg::Routine SummonUnableState();
    virtual wg::Routine SummonAbleState();
    virtual wg::Routine SkillCoolingState();
    virtual wg::Routine SkillUnableState();
    virtual wg::Routine SkillAbleState();
    virtual wg::Routine DuringSkillState();

private:
    wg::Routine stateRoutine(eHeroBtnState state);
    CONHero* hero() const;
    bool heroCanUseSkill() const;
    static float playerWp();
    void showFace(bool bright);
    void showPrice(float price);
    void greyPrice();
    void raiseFrame();
    void lowerFrame();
    void showGlow(const std::string& sprite);
    void showSummonSeconds(float seconds);
};

// A plain label of a hero kind's summon price; the kind is its object's name.
class UIHeroBtnEx : public wg::Component {
public:
    static constexpr float kIconY = -38;
    static constexpr float kIconXOneDigit = 14; // beside a one-digit price
    static constexpr float kIconXTwoDigits = 0;

    void describe(wg::Describe& d) override;
    // Where the WP icon stands beside a price.
    static wg::Vec3 iconPosition(float price);

    wg::Ref<wg::Object> _wpObj;
    wg::Ref<wg::Text> _wpCostText;
    wg::Ref<wg::Image> _wpIcon;

protected:
    void start() override;
};
