#pragma once
// The base of every object that takes part in a battle: units, shots and area boxes, effects, pickups, gauges and
// the touch box. It is pooled by kind and never destroyed in play: the pool hands it out, and `setActive(false)`
// parks it off the field under the pool again. There is no physics: an entity moves by its own velocity in its
// late step, and meets other entities only through the hit boxes on its children.
#include "foundation/BattleEnums.h"
#include "foundation/GameEnums.h"
#include "foundation/Prefabs.h"
#include "gamedata/stats/sAttackPower.h"
#include "units/core/BaseHitData.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

class CONCharacter;
class UCCollider2D;

class CONEntity : public wg::Component {
public:
    void describe(wg::Describe& d) override;

    // Shows it, or parks it: off the field, under the pool, out of its team's list. The only way out of play.
    void setActive(bool active);
    bool isActive() const;
    // Places it in the world; the height becomes its ground height.
    void setPosition(wg::Vec3 position);
    // Places it under its parent; the ground height stays.
    void setLocalPosition(wg::Vec3 position);
    wg::Vec3 position() const;

    // The kind, named in the template by its `ePrefabs` name (known before the creation hook has run).
    ePrefabs kind();

    // Sets the side (the opposing one follows) and binds every box that the entity has to it.
    virtual void setTeam(eTeam team);
    // The first frame after each enabling.
    virtual void firstUpdate();
    // The first step of every `setActive`: release what the entity holds while it is still active.
    virtual void cleanUpOnDisable();
    // On the attacker, each time one of its hits lands.
    virtual void attackSuccess();
    // One of this entity's boxes started, or stopped, overlapping `other`.
    virtual void OnCustomCollision(UCCollider2D& other);
    virtual void OnCustomCollisionOut(UCCollider2D& other);
    virtual sAttackPower getAttackPower();
    virtual eHitType getHitType();
    virtual std::int32_t getMaxHit();
    // What a box of this entity deals on touching a unit; empty for an entity that deals nothing.
    virtual HitDataRef getHitData();
    // The middle of the be-hit box, mirrored with the facing; the position without one.
    virtual wg::Vec3 getCenter();
    // The unit this entity is, or null for a shot, an effect or a pickup: the target searches ask it of every
    // entity on the field each frame, which a cast would make costly.
    virtual CONCharacter* character() { return nullptr; }
    const CONCharacter* character() const { return const_cast<CONEntity*>(this)->character(); }
    // Freezes game time while this entity alone keeps animating, or ends the freeze.
    virtual void slowExceptMe(bool on);

    wg::Vec3 _myVelocity;
    ePrefabs _myKind = ePrefabs::None;
    eTeam _myTeam = eTeam::None;
    eTeam _myOppoTeam = eTeam::None;
    HitDataRef _hitData;
    eTargetLevel _myTargetLv = eTargetLevel::All;
    std::int32_t _myHitCurCount = 0;
    wg::Weak<wg::Object> _attackColliderObj, _beHitColliderObj, _touchColliderObj, _healColliderObj;
    wg::Weak<UCCollider2D> _attackCol, _beHitCol, _touchCol, _healCol;
    wg::Weak<wg::Object> _shootTsAtk, _shootTsAdd, _shootTsSkill;
    bool _bFirstUpdate = false;
    float _myGeneratedYPos = 0; // the ground height
    bool _bExceptMe = false;
    std::int32_t _myId = 0;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void lateUpdate() override;

private:
    void findBoxes();
    void addTouchBox();
    std::string _kindName;
};
