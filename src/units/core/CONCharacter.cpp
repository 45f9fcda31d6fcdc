/*
 * Runs the life of a fighting unit, from its kind's data through its states to its blows. `awake`
 * builds what lasts, `onEnable` starts a life at level 1, the creator then refines it with
 * `initChar`, `initTower` or `initMonTypeDt`, and `firstUpdate` fills the HP and adds the gauge.
 * `setStatus` only records a permitted state; `NextState` plays its animation and starts its
 * routine. The skeleton's events come back through `Event`, which opens and closes blows, releases
 * shots and ends the attack. The model `_myCharDt` and the record `_hitData` hold the figures
 * these steps share.
 */
#include "units/core/CONCharacter.h"

#include "battle/GamePlayData.h"
#include "battle/ui/UIRootGame.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/MGRes.h"
#include "foundation/MGSound.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserSkinData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/UIRootTopBar.h"
#include "units/castle/CONHpGauge.h"
#include "units/core/CONSkillCC.h"
#include "units/core/MGPool.h"

#include "engine/animation/SkeletonComponent.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace {

constexpr float kMinWalkSpread = 0.01f; // units of one kind walk 1 to 20 per cent apart
constexpr float kMaxWalkSpread = 0.2f;
constexpr wg::Color kYellowTint{1, 0.92f, 0.016f, 1};

using S = eCharacterStatus;

// The animation each state plays, and whether it loops.
struct StateLook {
    S state;
    const char* animation;
    bool loops;
};

// States may share an animation, as Catch and Stun do. The first row also serves any state that
// has none of its own, so it must stay an idle look.
constexpr StateLook kLooks[] = {
    {S::None, "Idle", true},
    {S::Idle, "Idle", true},
    {S::Move, "Move", true},
    {S::Attack, "Attack", false},
    {S::Death, "Death", false},
    {S::SkillReady, "SkillReady", false},
    {S::Skill, "Skill", false},
    {S::Invincible, "Invincible", false},
    {S::Summon, "Summon", false},
    {S::Cure, "Cure", false},
    {S::Delay, "Delay", true},
    {S::Damage, "Damage", false},
    {S::Victory, "Victory", true},
    {S::Stun, "Stun", true},
    {S::DelayAfter, "DelayAfter", true},
    {S::DeathAway, "Damage", false},
    {S::Catch, "Stun", true},
    {S::CatchOut, "CatchOut", false},
    {S::StunOut, "StunOut", false},
    {S::DamageOut, "DamageOut", false},
    {S::SkillOut, "SkillOut", false},
    {S::AttackAdd, "AttackAdd", false},
    {S::Wait, "Idle", true},
};

const StateLook& lookOf(S status) {
    for (const StateLook& look : kLooks)
        if (look.state == status) return look;
    return kLooks[0];
}

bool oneOf(S s, std::initializer_list<S> list) { return std::find(list.begin(), list.end(), s) != list.end(); }

} // namespace

void CONCharacter::describe(wg::Describe& d) {
    CONEntity::describe(d);
    d.ref("_baseSpriteRenderer", _baseSpriteRenderer);
}

// ---- set-up ----

void CONCharacter::awake() {
    CONEntity::awake();
    // The handler is attached later, at the first animation change that finds a rig.
    _bSetAnimEvent = false;
    std::string_view name = enumName(_myKind);
    _myCharDt = MyCharacterData(name);
    _charConfigDt.reset();
    for (const CharacterGrowthDt& row : DBLoader::characterGrowthDts())
        if (row.IndexName == name) {
            // The first matching row is copied and kept. Without one the summon cool time, the
            // summon cost and the gauge's height all read 0.
            _charConfigDt = std::make_shared<const CharacterGrowthDt>(row);
            break;
        }
    _myHpControll.reset();
    _myAnimation = object().getComponentInChildren<wg::SkeletonComponent>(true);
    CONSkillCC& cc = object().addComponent<CONSkillCC>();
    cc.setOwner(*this);
    _myCC = &cc;
    _myTarget.reset();
    _myTargetChar.reset();
    // Must exist before `onEnable`, whose `initChar` writes into it.
    _hitData = makeHitData();
}

// The ranges are drawn from the stats the model holds now: level 1 for a new unit, the last life's for a reused
// one; the creator's own set-up comes after.
void CONCharacter::onEnable() {
    CONEntity::onEnable();
    _unitType = _myCharDt.getUnitType();
    _attackType = _myCharDt.getAttackType();
    // Each unit draws its own range between the two limits, so units of one kind do not all notice
    // an enemy at the same distance.
    _detectRange = wg::Random::range(_myCharDt.getRange(), _myCharDt.getRangeEnd());
    _attackRange = _myCharDt.getAttackRange();
    // A unit switched off in the middle of a blow may have left its attack box on or its hit box
    // off; a new life starts with the boxes the other way round.
    if (wg::Object* box = _attackColliderObj.get(); box && box->activeSelf()) box->setActive(false);
    if (wg::Object* box = _beHitColliderObj.get(); box && !box->activeSelf()) box->setActive(true);
    initChar(1, 0);
    _atkCount = 0;
    _deathAwayRate = 0;
    // A body that fell in an earlier life is handed out alive. Death lets a unit go only to Idle, so a class whose
    // first state is another (heroes and footmen wait in None) would otherwise lie down and be parked again.
    if (_myStatus == eCharacterStatus::Death) setStatus(eCharacterStatus::Idle);
}

void CONCharacter::firstUpdate() {
    CONEntity::firstUpdate();
    // The set-up after `onEnable` may have raised the maximum, so the HP is filled again before
    // the gauge reads the unit. Any HP set earlier is overwritten.
    _myCurHP = _myCharDt.getHP();
    addHpGauge();
}

void CONCharacter::update() {
    CONEntity::update();
    // Real time drives the animation of an excepted unit, so it moves on even while game time is
    // slowed.
    if (_bExceptMe)
        if (wg::SkeletonComponent* skel = _myAnimation.get()) skel->advance(wg::Time::unscaledDelta());
}

// Takes off what must not follow the unit into its next life: the tint, the gauge, the target and
// a search under way.
void CONCharacter::cleanUpOnDisable() {
    changeColor(eHitColor::None);
    removeHpGauge();
    clearTarget();
    _bDuringSearching = false;
}

void CONCharacter::initChar(std::int32_t level, std::int32_t enhanceLevel) {
    // First, because every figure below is read from the model it fills.
    _myCharDt.initData(level, enhanceLevel, 0, 0, _myKind);
    _myLv = level;
    _myEnhanceLv = enhanceLevel;
    _hitData->_hitMaxCount = _myCharDt.getAttackMaxCount();
    _hitData->_attackPower = {_myCharDt.getAttackDamage(), _myCharDt.getMagicDamage()};
    _myHitCurCount = 0;
    // A unit set up again is at full HP, whatever it had lost.
    _myCurHP = _myCharDt.getHP();
    // A move speed of 2 gets an extra of 0.02 to 0.4, so that units of one kind spread out instead
    // of walking in step.
    _myCharDt._myDeltaStat._deltaMoveSpeed =
        _myCharDt.getMoveSpeed() * wg::Random::range(kMinWalkSpread, kMaxWalkSpread);
    // Undoes an earlier `initMonTypeDt`, so that call has to follow this one.
    _monType = eMonType::Normal;
}

void CONCharacter::initTower(std::int32_t level, std::int32_t enhanceLevel, std::int32_t reinforce1Level,
                             std::int32_t reinforce2Level) {
    // The level comes first and the reinforcements are laid over it.
    initChar(level, enhanceLevel);
    const CharacterBasicDt& row = _myCharDt.getBaseDt();
    _myCharDt.initReinforceData(row.Reinforce1, reinforce1Level);
    _myCharDt.initReinforceData(row.Reinforce2, reinforce2Level);
    // A reinforced hit limit or range reaches the fight only through the values the unit keeps.
    _hitData->_hitMaxCount = _myCharDt.getAttackMaxCount();
    // Replaces the range drawn in `onEnable`, which did not know the reinforcements. The attack
    // power needs no such copy, as `getHitData` reads it at each call.
    _detectRange = wg::Random::range(_myCharDt.getRange(), _myCharDt.getRangeEnd());
    _attackRange = _myCharDt.getAttackRange();
}

void CONCharacter::initMonTypeDt(eMonType type) {
    _monType = type;
    // An ordinary monster leaves the boss figures and the bars alone.
    if (type == eMonType::Normal) return;
    if (type == eMonType::Champ) {
        float champHp = UserData::_selectChampData ? UserData::_selectChampData->ChampHp : 0;
        // The row replaces the model's HP: 1000 with an item bonus of 0.2 gives 1200. Without a
        // selected row it is 0.
        _myCurHP = champHp * (1 + _myCharDt.itemStat()._itemHpPercent);
    }
    // Other bosses use the HP that `initChar` left, so their level must be set before this call.
    GamePlayData::_bossMaxHp = _myCurHP;
    GamePlayData::_bossCurHp = _myCurHP;
    if (UIRootGame* game = GameSceneClass::_gGameUiRoot.get())
        if (wg::Object* bar = game->_waveBarObj.get()) bar->setActive(false);
    if (UIRootTopBar* top = GameSceneClass::_gTopBarUiRoot.get())
        if (wg::Object* bar = top->_bossHpBarObj.get()) bar->setActive(true);
}

// A fraction of the model's maximum, 50 of 200 giving 0.25; it is not limited to the range 0 to 1.
float CONCharacter::getHpRate() const { return _myCurHP / _myCharDt.getHP(); }
float CONCharacter::getSummonCool() const { return _charConfigDt ? _charConfigDt->SummonCool : 0; }
float CONCharacter::getSummonWpCost() const { return _charConfigDt ? _charConfigDt->SummonCost : 0; }

void CONCharacter::addHpGauge() {
    // A second call keeps the gauge that hangs there, so a unit never carries two.
    if (_myHpControll) return;
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!pool) return;
    float lift = _charConfigDt ? _charConfigDt->HPBarPos : 0;
    CONEntity& made = pool->createObjAsChild(ePrefabs::HPGauge, {0, lift, 0}, object());
    auto* gauge = dynamic_cast<CONHpGauge*>(&made);
    WG_CHECK(gauge, "the template of HPGauge carries no CONHpGauge");
    _myHpControll = gauge;
    gauge->InitHp(*this);
}

void CONCharacter::removeHpGauge() {
    CONHpGauge* gauge = _myHpControll.get();
    if (!gauge) return;
    // The gauge leaves the unit before it is switched off; otherwise it would remain a child of a
    // body that is being put away.
    gauge->object().setParent(nullptr, true);
    gauge->setActive(false);
    _myHpControll.reset();
}

void CONCharacter::clearTarget() {
    _myTarget.reset();
    _myTargetChar.reset();
}

void CONCharacter::setTarget(CONEntity* target) {
    _myTarget = target;
    // Stays null for a target that is no character, so code using it must be ready for a target
    // without a character.
    _myTargetChar = dynamic_cast<CONCharacter*>(target);
}

sAttackPower CONCharacter::getAttackPower() { return _myCharDt.getAttackPower(); }

// Refreshes the power and hands out the unit's one record, not a copy: a shot still holding it
// sees the new figures too.
HitDataRef CONCharacter::getHitData() {
    _hitData->_attackPower = {_myCharDt.getAttackDamage(), _myCharDt.getMagicDamage()};
    return _hitData;
}

void CONCharacter::slowExceptMe(bool on) { CONEntity::slowExceptMe(on); }

// ---- the state machine ----

bool CONCharacter::statusChangeAllowed(eCharacterStatus from, eCharacterStatus to) {
    switch (from) {
    case S::Death:
        // Idle is the only way out of death, and `onEnable` takes it for a reused body.
        return to == S::Idle;
    case S::SkillReady:
        // No way back to Idle or Attack: once ready, the unit either casts or is caught.
        return oneOf(to, {S::Skill, S::Invincible, S::Summon, S::Cure, S::Catch});
    case S::Skill:
    case S::Invincible:
    case S::Summon:
    case S::Cure:
        // A cast ends through SkillOut or is broken by Catch; a stun or a blow does not interrupt
        // it.
        return oneOf(to, {S::Catch, S::SkillOut});
    case S::Damage:
        return oneOf(to, {S::Idle, S::DamageOut});
    case S::Stun:
        // A stunned unit may not walk off, but every other state is open to it.
        return to != S::Move;
    case S::Catch:
        // A caught unit is held until CatchOut, so nothing else can free it.
        return to == S::CatchOut;
    default:
        return true;
    }
}

// A refused change is dropped without a word; a caller that depends on it must read the status
// afterwards. Neither the animation nor the routine changes here.
void CONCharacter::setStatus(eCharacterStatus status) {
    if (statusChangeAllowed(_myStatus, status)) _myStatus = status;
}

std::string CONCharacter::stateRoutineName(eCharacterStatus status) { return std::string(enumName(status)) + "State"; }

// Nothing stops the routine that ran: it ends by itself at its next step, its state being no longer its own.
void CONCharacter::NextState() {
    // Both lines read the recorded status, so it must be set before this call.
    changeAnimation(_myStatus);
    startRoutine(stateRoutine(_myStatus), stateRoutineName(_myStatus));
}

wg::Routine CONCharacter::stateRoutine(eCharacterStatus status) {
    switch (status) {
    case S::None:
        return NoneState();
    case S::Idle:
        return IdleState();
    case S::Move:
        return MoveState();
    case S::Attack:
        return AttackState();
    case S::Death:
        return DeathState();
    case S::SkillReady:
        return SkillReadyState();
    case S::Skill:
        return SkillState();
    case S::Invincible:
        return InvincibleState();
    case S::Summon:
        return SummonState();
    case S::Cure:
        return CureState();
    case S::Delay:
        return DelayState();
    case S::Damage:
        return DamageState();
    case S::Victory:
        return {}; // no unit enters it
    case S::Stun:
        return StunState();
    case S::DelayAfter:
        return DelayAfterState();
    case S::DeathAway:
        return DeathAwayState();
    case S::Catch:
        return CatchState();
    case S::CatchOut:
        return CatchOutState();
    case S::StunOut:
        return StunOutState();
    case S::DamageOut:
        return DamageOutState();
    case S::SkillOut:
        return SkillOutState();
    case S::AttackAdd:
        return AttackAddState();
    case S::Wait:
        return WaitState();
    }
    return {};
}

// ---- look ----

void CONCharacter::bindSkeletonEvents() {
    // Bound once only: with a second handler each event would reach `Event` twice, and every shot
    // would be fired twice. Without a skeleton the mark stays unset, so a later call tries again.
    if (_bSetAnimEvent) return;
    if (wg::SkeletonComponent* skel = _myAnimation.get()) {
        skel->onEvent.add(this, [this](const std::string& name) { Event(name); });
        _bSetAnimEvent = true;
    }
}

void CONCharacter::changeAnimation(eCharacterStatus status) {
    wg::SkeletonComponent* skel = _myAnimation.get();
    if (!skel || skel->skeleton.empty()) return;
    bindSkeletonEvents();
    const StateLook& look = lookOf(status);
    // An attack speed of 0.5 plays the attack at 1.5 times the pace, which also brings its hit and
    // end events sooner. Most other states return to 1; DeathAway, Catch, Wait and None keep the
    // pace they find.
    if (status == S::Attack)
        skel->setTimeScale(1 + _myCharDt.getAttackSpeed());
    else if (!oneOf(status, {S::DeathAway, S::Catch, S::Wait, S::None}))
        skel->setTimeScale(1);
    // A rig without the animation goes on with the one it is playing.
    if (skel->hasAnimation(look.animation)) skel->play(look.animation, look.loops);
}

// A skin that the rig does not have leaves the one it wears, so that one skin list can serve every rig.
void CONCharacter::changeSkin(const std::string& skin) {
    wg::SkeletonComponent* skel = _myAnimation.get();
    if (!skel || skel->skeleton.empty()) return;
    if (!skin.empty() && !wg::SkeletonData::get(skel->skeleton).findSkin(skin)) {
        wg::log().debug("{}: the rig {} has no skin {}", object().path(), skel->skeleton, skin);
        return;
    }
    skel->setSkin(skin);
}

void CONCharacter::changeColor(eHitColor color) {
    wg::SkeletonComponent* skel = _myAnimation.get();
    if (!skel) return;
    switch (color) {
    case eHitColor::None:
        // White is the untinted look, so None takes off any earlier colour.
        skel->setColor(wg::Color::white());
        break;
    case eHitColor::Red:
        skel->setColor(Environments::_colorRed);
        break;
    case eHitColor::Blue:
        skel->setColor(Environments::_colorIceBlue);
        break;
    case eHitColor::Purple:
        skel->setColor(Environments::_colorPurple);
        break;
    case eHitColor::Yellow:
        skel->setColor(kYellowTint);
        break;
    }
}

float CONCharacter::getAniTime(const std::string& name) const {
    wg::SkeletonComponent* skel = _myAnimation.get();
    // Without a rig the time is 0, so a wait built on it ends at once.
    return skel && !skel->skeleton.empty() ? skel->duration(name) : 0;
}

void CONCharacter::changeAnimationWithBase(const std::string&) {
    wg::SpriteRenderer* renderer = _baseSpriteRenderer.get();
    if (!renderer || UserSkinData::_eqDataList.empty()) return;
    // The base follows the first entry of the equipped skins; the name passed in is not used.
    RowRef<SkinShopDt> skin = DBLoader::GetSkinData(UserSkinData::_eqDataList[0]);
    if (skin) renderer->sprite = MGRes::Instance().GetBaseSprite(skin->SkelName);
}

void CONCharacter::playAttackSound(const std::string& clip, float volume) {
    if (!MGSound::exists()) return; // no sound manager: a test or a tool
    MGSound& sound = MGSound::Instance();
    if (sound.hasClip(clip)) sound.playEff(clip, volume);
}

// ---- the skeleton's events ----

void CONCharacter::Event(const std::string& name) {
    // Attack events count only while the unit is still attacking: an "AniEnd_Attack" that arrives
    // after a stun changes nothing.
    if (_myStatus == S::Attack) {
        if (name == "AniEnd_Attack") afterAttack();
        if (name == "Attack_Start")
            MeleeAttack(true);
        else if (name == "Attack_End")
            MeleeAttack(false);
        if (name == "Attack_Shoot") {
            if (CONEntity* t = target()) {
                wg::Vec3 c = t->getCenter();
                // The target's centre at the shooter's own depth: a centre of (4, 1, 7) seen from
                // z 2 is stored as (4, 1, 2). It is stored before the shot, and with no target the
                // previous aim stays.
                _targetPos = {c.x, c.y, position().z};
            }
            RangeAttack();
        }
    } else if (_myStatus == S::AttackAdd) {
        if (name == "AniEnd_Attack") afterAttack();
        if (name == "Attack_Start")
            attackAddMelee(true);
        else if (name == "Attack_End")
            attackAddMelee(false);
        // The additional attack leaves `_targetPos` as the last normal shot stored it.
        if (name == "Attack_Shoot") attackAddRange();
    }
}

// Reached from both attack states; a subclass may override it to do more once a blow is over.
void CONCharacter::afterAttack() { setStatus(S::DelayAfter); }
