/*
 * Splits leaving a list into two steps, so that the lists do not shrink while contact passes walk
 * them. A box's _registeredTag says where it belongs and its _listedMask which lists still hold
 * it; adding and removing change the tag, and applyRemovals later erases the entries where the two
 * disagree.
 */
#include "battle/MGUCCollider2D.h"

#include "battle/UCCollider2D.h"

#include <algorithm>
#include <cmath>

namespace {

std::size_t indexOf(eCollisionTag tag) { return static_cast<std::size_t>(enumValue(tag)); }
unsigned bitOf(eCollisionTag tag) { return 1u << indexOf(tag); }
bool listable(eCollisionTag tag) { return enumValue(tag) >= 0 && indexOf(tag) < MGUCCollider2D::kTagCount; }

} // namespace

void MGUCCollider2D::addColList(eCollisionTag tag, UCCollider2D& box) {
    if (!listable(tag)) {
        removeColList(tag, box);
        return;
    }
    box._registeredTag = tag;
    // Moving from tag 1 to tag 2 turns the mask from 2 into 6, and applyRemovals brings it to 4.
    if (!(box._listedMask & bitOf(tag))) {
        _colList[indexOf(tag)].emplace_back(&box);
        box._listedMask |= bitOf(tag);
    }
    if (box._listedMask & ~bitOf(tag)) _removalsPending = true; // still in the list of a former tag
}

// A box added again under its old tag before applyRemovals runs keeps its entry and its place.
void MGUCCollider2D::removeColList(eCollisionTag, UCCollider2D& box) {
    box._registeredTag = eCollisionTag::None;
    if (box._listedMask) _removalsPending = true;
}

void MGUCCollider2D::applyRemovals() {
    if (!_removalsPending) return;
    _removalsPending = false;
    for (std::size_t i = 0; i < kTagCount; ++i) {
        auto tag = static_cast<eCollisionTag>(i);
        std::erase_if(_colList[i], [&](const wg::Weak<UCCollider2D>& entry) {
            UCCollider2D* box = entry.get();
            if (!box) return true;
            if (box->_registeredTag == tag) return false;
            box->_listedMask &= ~bitOf(tag);
            return true;
        });
    }
}

bool MGUCCollider2D::isCollided(const UCCollider2D& a, const UCCollider2D& b) {
    if (!a._bOnOff || !b._bOnOff) return false;
    wg::Vec2 ca = a.worldCenter(), cb = b.worldCenter();
    // Widths 2 and 4 overlap up to a centre distance of 3.
    return std::fabs(ca.x - cb.x) <= (a._colSize.x + b._colSize.x) / 2 &&
           std::fabs(ca.y - cb.y) <= (a._colSize.y + b._colSize.y) / 2;
}

const std::vector<wg::Weak<UCCollider2D>>& MGUCCollider2D::boxes(eCollisionTag tag) const {
    static const std::vector<wg::Weak<UCCollider2D>> kNone;
    return listable(tag) ? _colList[indexOf(tag)] : kNone;
}
