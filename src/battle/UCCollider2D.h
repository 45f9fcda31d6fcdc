#pragma once
// A hit box: an axis-aligned box on a child object of a battle entity, named after its role ("AttackCollider",
// "BeHitCollider", "HealCollider", "EntityTouchCol", "MyTouchCol"). When its entity takes a side it registers
// with the collision manager under a tag of role and side; a box that acts (attack, heal, the player's touch)
// then runs a contact pass once a frame against the boxes of the tag it targets and tells both entities when a
// contact starts and ends. Switching the box off forgets its contacts on both sides, so that a pooled unit that
// comes back can be hit again.
#include "foundation/BattleEnums.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class CONEntity;

class UCCollider2D final : public wg::Component {
public:
    void describe(wg::Describe& d) override;

    // Binds, tags and registers the box, and starts its contact pass when it acts and is switched on.
    void initCol(CONEntity& entity);
    // Binds, tags and registers the box only.
    void addEntityCol(CONEntity& entity);
    // Own and target tag from the role name and the entity's side.
    void setTags();
    // Forgets every contact (on both sides, telling both entities), switches the box off and leaves the
    // manager's list at the end of the frame. Runs whenever the box's object is disabled.
    void RemoveData();

    // Contact bookkeeping: true when the box was not yet in contact (and is now recorded) ...
    bool addColList(UCCollider2D& box);
    // ... true when it was in contact (and is now forgotten).
    bool removeColList(UCCollider2D& box);
    bool bColWithMe(const UCCollider2D& box) const;
    std::size_t contactCount() const;

    // The box's centre in the world: its reference object's position plus the offset (not mirrored).
    wg::Vec2 worldCenter() const;
    CONEntity* entity() const { return _myEn.get(); }

    std::string _colName;    // the role; the box object's name unless the template sets it
    wg::Vec2 _colPos;        // offset of the centre from the reference position, world units
    wg::Vec2 _colSize{1, 1}; // full width and height
    bool _bOnOff = false;    // true while the box's object is enabled
    wg::Weak<CONEntity> _myEn;
    wg::Weak<wg::Object> _positionStdTs; // the reference position: the entity's object unless set otherwise
    eCollisionTag _myColTag = eCollisionTag::None;
    eCollisionTag _myTargetTag = eCollisionTag::None;
    bool _bCheckStart = false; // this box runs a contact pass

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class MGUCCollider2D;
    wg::Routine contactPass();
    void checkContact(UCCollider2D& other);
    void startPass();

    std::vector<wg::Weak<UCCollider2D>> _colTargetDic; // the boxes in contact with this one
    // The manager's bookkeeping: the tag under which the box should stay listed (None once switched off), and
    // the tag lists that still hold it until the end of the frame.
    eCollisionTag _registeredTag = eCollisionTag::None;
    unsigned _listedMask = 0;
    wg::RoutineScheduler::Id _passId = 0;
};
