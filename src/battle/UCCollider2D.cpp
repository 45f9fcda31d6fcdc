#include "battle/UCCollider2D.h"

#include "battle/MGUCCollider2D.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "units/core/CONCharacter.h"
#include "units/core/CONEntity.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace {

using Tag = eCollisionTag;

constexpr int kFirstSizedKind = 1100; // monsters up to heroes get an attack box as wide as their reach
constexpr int kLastSizedKind = 2999;
constexpr float kAttackWidthPerRange = 2.5f;

MGUCCollider2D* manager() { return GameSceneClass::_gColManager.get(); }

struct TagPair {
    Tag own, target;
};

// The role table: own and target tag for Team1, and for any other side.
TagPair tagsFor(std::string_view name, bool team1) {
    if (name == Environments::attackColliderName)
        return team1 ? TagPair{Tag::AttackTeam1, Tag::BeHitTeam2} : TagPair{Tag::AttackTeam2, Tag::BeHitTeam1};
    if (name == Environments::beHitColliderName) return {team1 ? Tag::BeHitTeam1 : Tag::BeHitTeam2, Tag::None};
    if (name == Environments::healColliderName)
        return team1 ? TagPair{Tag::HealTeam1, Tag::BeHitTeam1} : TagPair{Tag::HealTeam2, Tag::BeHitTeam2};
    if (name == Environments::entityColliderName) return {Tag::TouchEn, Tag::None};
    if (name == Environments::myColliderName) return {Tag::TouchMy, Tag::TouchEn};
    return {Tag::None, Tag::None};
}

bool acts(Tag own) {
    return own == Tag::AttackTeam1 || own == Tag::AttackTeam2 || own == Tag::TouchMy || own == Tag::HealTeam1 ||
           own == Tag::HealTeam2;
}

} // namespace

void UCCollider2D::describe(wg::Describe& d) {
    d.field("_colName", _colName);
    d.field("_colPos", _colPos);
    d.field("_colSize", _colSize);
}

void UCCollider2D::onEnable() { _bOnOff = true; }

void UCCollider2D::onDisable() { RemoveData(); }

// The role is read here rather than when the box wakes: a melee box is bound while its object is still off.
void UCCollider2D::setTags() {
    if (_colName.empty()) _colName = object().name();
    CONEntity* entity = _myEn.get();
    bool team1 = entity && entity->_myTeam == eTeam::Team1;
    TagPair tags = tagsFor(_colName, team1);
    _myColTag = tags.own;
    _myTargetTag = tags.target;
}

void UCCollider2D::addEntityCol(CONEntity& entity) {
    _myEn = &entity;
    _positionStdTs = &entity.object();
    setTags();
    if (MGUCCollider2D* colManager = manager()) colManager->addColList(_myColTag, *this);
}

void UCCollider2D::initCol(CONEntity& entity) {
    addEntityCol(entity);
    if (_myColTag == Tag::AttackTeam1 || _myColTag == Tag::AttackTeam2) {
        int kind = enumValue(entity._myKind);
        auto* character = dynamic_cast<CONCharacter*>(&entity);
        if (character && kind >= kFirstSizedKind && kind <= kLastSizedKind)
            if (UCCollider2D* attackBox = entity._attackCol.get())
                attackBox->_colSize.x = kAttackWidthPerRange * character->_attackRange;
    }
    _bCheckStart = _bCheckStart || acts(_myColTag);
    if (_bOnOff && _bCheckStart) startPass();
}

void UCCollider2D::startPass() {
    if (_passId != 0 && world().scheduler().isRunning(_passId)) return;
    _passId = startRoutine(contactPass());
}

void UCCollider2D::RemoveData() {
    if (_passId != 0) {
        stopRoutine(_passId);
        _passId = 0;
    }
    _bOnOff = false;
    // Both sides forget the contact at once; a box that ran its pass earlier in this frame would otherwise keep
    // this one in its map, and a pooled unit coming back would never be hit by it again.
    std::vector<wg::Weak<UCCollider2D>> contacts = std::move(_colTargetDic);
    _colTargetDic.clear();
    for (const auto& contact : contacts) {
        UCCollider2D* other = contact.get();
        if (!other) continue;
        other->removeColList(*this);
        if (CONEntity* mine = _myEn.get()) mine->OnCustomCollisionOut(*other);
        if (CONEntity* theirs = other->_myEn.get()) theirs->OnCustomCollisionOut(*this);
    }
    if (MGUCCollider2D* colManager = manager()) colManager->removeColList(_myColTag, *this);
}

wg::Routine UCCollider2D::contactPass() {
    for (;;) {
        MGUCCollider2D* colManager = manager();
        if (colManager && _myTargetTag != Tag::None) {
            const auto& targets = colManager->boxes(_myTargetTag);
            // By index: a contact handler may register boxes, which the list then gains at its end.
            for (std::size_t i = 0; i < targets.size() && _bOnOff; ++i) {
                UCCollider2D* other = targets[i].get();
                if (other && other != this) checkContact(*other);
            }
        }
        co_await wg::nextFrame();
    }
}

// Both maps are written before the entities hear of it, so that a handler that switches a box off finds the
// contact recorded and forgets it on both sides; the other entity is told only while the contact stands.
void UCCollider2D::checkContact(UCCollider2D& other) {
    bool overlap = MGUCCollider2D::isCollided(*this, other);
    bool inContact = bColWithMe(other);
    if (overlap && !inContact) {
        addColList(other);
        other.addColList(*this);
        if (CONEntity* mine = _myEn.get()) mine->OnCustomCollision(other);
        if (bColWithMe(other))
            if (CONEntity* theirs = other._myEn.get()) theirs->OnCustomCollision(*this);
    } else if (!overlap && inContact) {
        removeColList(other);
        other.removeColList(*this);
        if (CONEntity* mine = _myEn.get()) mine->OnCustomCollisionOut(other);
        if (CONEntity* theirs = other._myEn.get()) theirs->OnCustomCollisionOut(*this);
    }
}

bool UCCollider2D::addColList(UCCollider2D& box) {
    if (bColWithMe(box)) return false;
    std::erase_if(_colTargetDic, [](const wg::Weak<UCCollider2D>& w) { return w.expired(); });
    _colTargetDic.emplace_back(&box);
    return true;
}

bool UCCollider2D::removeColList(UCCollider2D& box) {
    auto found = std::find_if(_colTargetDic.begin(), _colTargetDic.end(),
                              [&](const wg::Weak<UCCollider2D>& w) { return w.get() == &box; });
    if (found == _colTargetDic.end()) return false;
    _colTargetDic.erase(found);
    return true;
}

bool UCCollider2D::bColWithMe(const UCCollider2D& box) const {
    return std::any_of(_colTargetDic.begin(), _colTargetDic.end(),
                       [&](const wg::Weak<UCCollider2D>& w) { return w.get() == &box; });
}

std::size_t UCCollider2D::contactCount() const {
    return static_cast<std::size_t>(std::count_if(_colTargetDic.begin(), _colTargetDic.end(),
                                                  [](const wg::Weak<UCCollider2D>& w) { return !w.expired(); }));
}

wg::Vec2 UCCollider2D::worldCenter() const {
    const wg::Object* reference = _positionStdTs.get();
    if (!reference) reference = _myEn ? &_myEn->object() : &object();
    return reference->position().xy() + _colPos;
}
