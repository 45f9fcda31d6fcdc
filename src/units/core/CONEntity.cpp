/*
 * Carries a battle object from creation to parking. On creation it settles its kind, looks up the
 * named child boxes and adds a touch box; setTeam then hands the entity to the boxes it has. Each
 * enabling rearms the first-update step, and each late step moves the object by _myVelocity, which
 * other code such as the crowd-control runner writes. The ground height recorded by setPosition
 * limits the fall of the lower-numbered kinds. setActive(false) cleans up, hides, reparents and
 * leaves the team, in that order.
 */
#include "units/core/CONEntity.h"

#include "battle/MGGame.h"
#include "battle/MGTeam.h"
#include "battle/UCCollider2D.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/PlaySpeedChanger.h"
#include "foundation/PrefabInstance.h"
#include "units/core/MGPool.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace {

// A child box of the entity by its name, with its box component.
void findBox(wg::Object& self, std::string_view name, wg::Weak<wg::Object>& object, wg::Weak<UCCollider2D>& box) {
    // Both handles are overwritten, with null when the child is missing, so an entity may lack a
    // box and users must test the handle first.
    wg::Object* child = self.findDescendant(name);
    object = child;
    box = child ? child->getComponent<UCCollider2D>() : nullptr;
}

} // namespace

void CONEntity::describe(wg::Describe& d) { d.field("_myKind", _kindName); }

ePrefabs CONEntity::kind() {
    // A parsed name is kept in _myKind, so later calls skip the parsing. A kind that is already
    // set wins over the name, and with neither the answer stays None.
    if (_myKind == ePrefabs::None && !_kindName.empty()) {
        // The object's path is spelled out only for the error: a kind is asked for often.
        if (std::optional<ePrefabs> named = parseEnum<ePrefabs>(_kindName))
            _myKind = *named;
        else
            parseEnumOrFail<ePrefabs>(_kindName, "CONEntity._myKind on " + object().path());
    }
    return _myKind;
}

void CONEntity::awake() {
    kind();
    // Must come before addTouchBox, which copies the be-hit box found here.
    findBoxes();
    if (_myKind != ePrefabs::MyTouchCol) addTouchBox();
}

void CONEntity::findBoxes() {
    wg::Object& self = object();
    findBox(self, Environments::attackColliderName, _attackColliderObj, _attackCol);
    findBox(self, Environments::healColliderName, _healColliderObj, _healCol);
    findBox(self, Environments::beHitColliderName, _beHitColliderObj, _beHitCol);
    _shootTsAtk = self.findDescendant(Environments::shootTsAtkName);
    _shootTsAdd = self.findDescendant(Environments::shootTsAddName);
    _shootTsSkill = self.findDescendant(Environments::shootTsSkillName);
}

// Touching a unit means touching its body, so the touch box takes the be-hit box's place and size. Outside the
// battle's dictionary (a tool or a test that makes bare entities) there is no touch box to add.
void CONEntity::addTouchBox() {
    if (!hasPrefab(ePrefabs::EntityTouchCol)) return;
    wg::Object& touch = instantiatePrefab(ePrefabs::EntityTouchCol, &object());
    touch.setName(std::string(Environments::entityColliderName));
    _touchColliderObj = &touch;
    _touchCol = touch.getComponent<UCCollider2D>();
    UCCollider2D* body = _beHitCol.get();
    UCCollider2D* box = _touchCol.get();
    // If either box is missing, the touch box keeps the place and size of its template.
    if (body && box) {
        box->_colPos = body->_colPos;
        box->_colSize = body->_colSize;
    }
}

void CONEntity::onEnable() {
    _bExceptMe = false;
    // Makes update call firstUpdate again. An override of firstUpdate has to raise this flag, or
    // call the base, or it runs every frame.
    _bFirstUpdate = false;
    _myTargetLv = eTargetLevel::All;
}

void CONEntity::setTeam(eTeam team) {
    _myTeam = team;
    // Swaps the two sides by number: 0 gives 1, and 1 gives (1 + 1) % 2 = 0.
    _myOppoTeam = static_cast<eTeam>((enumValue(team) + 1) % 2);
    for (auto* box : {&_attackCol, &_beHitCol, &_touchCol, &_healCol})
        if (UCCollider2D* b = box->get()) b->initCol(*this);
}

void CONEntity::setActive(bool active) {
    cleanUpOnDisable();
    object().setActive(active);
    if (active) return;
    if (MGPool* pool = GameSceneClass::_gMGPool.get()) object().setParent(&pool->object());
    // Goes to the object directly, so the parking spot does not become the ground height.
    object().setPosition(Environments::_deathInitPos);
    if (MGGame* game = GameSceneClass::_gMGGame.get())
        if (MGTeam* team = game->_gTeamManager.get()) team->removeTeam(*this, _myTeam);
}

bool CONEntity::isActive() const { return object().activeInHierarchy(); }

void CONEntity::setPosition(wg::Vec3 position) {
    object().setPosition(position);
    // Movement must not go through here: lateUpdate writes to the object instead, or the ground
    // would sink along with a falling unit.
    _myGeneratedYPos = position.y;
}

void CONEntity::setLocalPosition(wg::Vec3 position) { object().setLocalPosition(position); }

wg::Vec3 CONEntity::position() const { return object().position(); }

void CONEntity::firstUpdate() { _bFirstUpdate = true; }
void CONEntity::cleanUpOnDisable() {}
void CONEntity::attackSuccess() { ++_myHitCurCount; }
void CONEntity::OnCustomCollision(UCCollider2D&) {}
void CONEntity::OnCustomCollisionOut(UCCollider2D&) {}
sAttackPower CONEntity::getAttackPower() { return sAttackPower::zero; }
eHitType CONEntity::getHitType() { return _hitData ? _hitData->_hitType : eHitType::None; }
std::int32_t CONEntity::getMaxHit() { return _hitData ? _hitData->_hitMaxCount : 0; }
HitDataRef CONEntity::getHitData() { return nullptr; }

void CONEntity::update() {
    if (!_bFirstUpdate) firstUpdate();
}

// Castles and monsters come down to their ground and no further; whatever throws them adds the gravity itself.
void CONEntity::lateUpdate() {
    constexpr std::int32_t kFirstHeldAboveGround = 1300; // towers, troops and shots are not held
    wg::Vec3 p = position();
    float dt = wg::Time::delta();
    float y = p.y + _myVelocity.y * dt;
    // With ground at 2, height 2.1, speed -10 and a 0.02 s step, y would be 1.9 and is held at 2.
    // The velocity itself is left for its writer to clear.
    if (enumValue(_myKind) < kFirstHeldAboveGround && _myVelocity.y < 0 && y < _myGeneratedYPos) y = _myGeneratedYPos;
    object().setPosition(wg::Vec3{p.x + _myVelocity.x * dt, y, p.z});
}

wg::Vec3 CONEntity::getCenter() {
    wg::Vec3 p = position();
    UCCollider2D* body = _beHitCol.get();
    if (!body) return p;
    // Only the side is taken from the scale, not the size: at x 10 with an offset of 0.5 and a
    // scale of -1, the centre is 9.5.
    float side = object().localScale().x <= -1 ? -1.0f : 1.0f;
    return {p.x + side * body->_colPos.x, p.y + body->_colPos.y, p.z};
}

void CONEntity::slowExceptMe(bool on) {
    if (on) {
        if (wg::Time::timeScale() != 0) wg::Time::setTimeScale(0);
    } else if (wg::Time::timeScale() != 1) {
        // Returns to the player's last chosen speed rather than to 1; a scale already at 1 is left
        // alone.
        wg::Time::setTimeScale(PlaySpeedChanger::lastSpeed());
    }
    _bExceptMe = on;
}
