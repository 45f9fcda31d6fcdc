/*
 * Drives all the castle's child skeletons from one status. beHit() sets Damage, DamageState()
 * holds the pose and returns to Idle, and changeAnimation() plays a state's animation on the
 * parts. _myCurHP is the working value and GamePlayData gets copies of it. A fatal hit goes
 * through defeat(), and _bSendDefeat blocks a second report until onEnable() clears it.
 */
#include "units/castle/CONBoss.h"

#include "battle/GamePlayData.h"
#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "battle/MGTeam.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "lobby/UIRootLobby.h"

#include "engine/animation/SkeletonComponent.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using S = eCharacterStatus;
constexpr std::int32_t kFirstMonsterKind = 1100; // the monsters and champions, up to MonsterMax

bool loops(S status) {
    return status == S::Idle || status == S::Move || status == S::Delay || status == S::Victory ||
           status == S::DelayAfter || status == S::Stun;
}

MGGame* game() { return GameSceneClass::_gMGGame.get(); }

} // namespace

void CONBoss::awake() {
    CONCharacter::awake();
    std::vector<wg::SkeletonComponent*> found;
    object().getComponentsInChildren(found, true);
    _myAnimationArr.clear();
    for (wg::SkeletonComponent* skel : found) _myAnimationArr.emplace_back(skel);
    // The skeleton list is new, so the event handler has to be attached again by
    // changeAnimation().
    bInitEvent = false;
}

void CONBoss::onEnable() {
    CONCharacter::onEnable();
    setStatus(S::Idle);
    _bSendDefeat = false;
    checkMyDirection();
    NextState();
    curHitEff = 0;
}

void CONBoss::checkMyDirection() { object().setLocalScale(wg::Vec2{_myTeam == eTeam::Team2 ? -1.0f : 1.0f, 1}); }

void CONBoss::firstUpdate() {
    CONCharacter::firstUpdate();
    for (auto& weak : _myAnimationArr)
        if (wg::SkeletonComponent* skel = weak.get(); skel && skel->hasAnimation("Idle")) skel->play("Idle", true);
}

void CONBoss::update() {
    CONCharacter::update();
    GamePlayData::_castleCurHp = _myCurHP;
}

void CONBoss::restoreMyHp() {
    // The enhancement level must go in before getHP() is read, as the result becomes both the
    // current and the maximum HP.
    _myCharDt.initEnhanceHp(static_cast<float>(UserData::_myGateData.enhanceLv));
    _myCurHP = _myCharDt.getHP();
    GamePlayData::_castleMaxHp = _myCurHP;
    GamePlayData::_castleCurHp = _myCurHP;
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get())
        if (wg::Text* text = lobby->_gateHpText.get()) text->setText(Util::GetHpText(_myCurHP));
}

void CONBoss::defeat() {
    // Written before the match is looked up, so the HP copy reads 0 even when there is no match.
    GamePlayData::_castleCurHp = 0;
    MGGame* g = game();
    if (!g) return;
    if (MGStage* stage = g->_gStageManager.get()) stage->defeatMessage(_myTeam);
    if (MGTeam* team = g->_gTeamManager.get()) team->killDefeatedTeam(_myTeam);
}

// Up to six bursts show in one damage pose: the count is tested before it grows.
bool CONBoss::beHit(CONEntity* attacker, const HitDataRef& data) {
    if (CONCharacter::beHit(attacker, data)) {
        setStatus(S::Death);
        if (_myCurHP <= 0 && !_bSendDefeat) {
            defeat();
            _bSendDefeat = true;
        }
        return true;
    }
    if (curHitEff <= maxHitEff) {
        ++curHitEff;
        wg::Vec3 p = position();
        Global::playParticle(ePrefabs::Fx_BaseHit, {p.x + kHitEffectAhead, p.y, p.z});
    }
    setStatus(S::Damage);
    // With no attacker the kind is 0, below the monster range, so a null attacker is not
    // dereferenced further down.
    std::int32_t kind = attacker ? enumValue(attacker->kind()) : 0;
    if (kind >= kFirstMonsterKind && kind < enumValue(ePrefabs::MonsterMax))
        if (MGGame* g = game())
            if (MGTeam* team = g->_gTeamManager.get()) team->addBaseAttacker(*attacker);
    return false;
}

wg::Routine CONBoss::DamageState() {
    float playTime = kDamagePoseTime;
    // Another status, such as Death, ends the loop early, and NextState() then goes on from that
    // status.
    while (stillIn(S::Damage)) {
        playTime -= wg::Time::delta();
        if (playTime <= 0) {
            // Each pose that runs out frees one burst: from a full count of 6 it drops to 5, and
            // the next hit shows one again.
            curHitEff = std::max(0, curHitEff - 1);
            setStatus(S::Idle);
            break;
        }
        co_await wg::nextFrame();
    }
    NextState();
}

// The castle's parts are separate skeletons; a part without the state's animation ends the pass.
void CONBoss::changeAnimation(eCharacterStatus status) {
    bool loop = loops(_myStatus);
    std::string name(enumName(status));
    for (auto& weak : _myAnimationArr) {
        wg::SkeletonComponent* skel = weak.get();
        if (!skel || skel->skeleton.empty()) continue;
        if (!skel->hasAnimation(name)) return;
        skel->play(name, loop);
        // One skeleton carries the handler for the whole castle; with one on each part, an event
        // could be handled several times.
        if (!bInitEvent) {
            skel->onEvent.add(this, [this](const std::string& event) { Event(event); });
            bInitEvent = true;
        }
    }
}
