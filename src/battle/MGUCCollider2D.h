#pragma once
// The collision manager of a match: a list of hit boxes per tag, which the acting boxes scan in their contact
// passes. A box is listed once under its tag; a box switched off leaves its list only late in the frame, so that
// every pass of one frame walks the same lists. Made by the match manager and reached through the registry.
#include "foundation/BattleEnums.h"

#include "engine/core/Handle.h"

#include <array>
#include <cstddef>
#include <vector>

class UCCollider2D;

class MGUCCollider2D final : public wg::Tracked {
public:
    static constexpr std::size_t kTagCount = static_cast<std::size_t>(eCollisionTag::Count);

    // Lists the box under the tag at once (a box already listed there stays listed once); a box listed under
    // another tag leaves that list at the end of the frame.
    void addColList(eCollisionTag tag, UCCollider2D& box);
    // Asks for the box to leave its list at the end of the frame (the tag is not needed: the box knows it).
    void removeColList(eCollisionTag tag, UCCollider2D& box);
    // Late in each frame: the boxes switched off, or moved to another tag, leave their old lists.
    void applyRemovals();

    // Both boxes switched on and overlapping; touching edges overlap.
    static bool isCollided(const UCCollider2D& a, const UCCollider2D& b);

    // The boxes of a tag, in the order they joined (entries may read empty once their object is gone).
    const std::vector<wg::Weak<UCCollider2D>>& boxes(eCollisionTag tag) const;
    std::size_t count(eCollisionTag tag) const { return boxes(tag).size(); }

private:
    std::array<std::vector<wg::Weak<UCCollider2D>>, kTagCount> _colList;
    bool _removalsPending = false;
};
