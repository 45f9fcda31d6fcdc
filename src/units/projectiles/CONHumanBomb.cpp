/*
 * Throws a bomb whose sprite follows a skin name and whose arc depends on the aim's distance and
 * the bomb's own height. Flight and burst are left to `CONBomb`.
 */
#include "units/projectiles/CONHumanBomb.h"

#include "foundation/Global.h"

#include <cmath>

namespace {

constexpr float kBombTroopSpeed = 12;
constexpr float kBombNearThrow = 5;
constexpr float kLowPlace = 3;

} // namespace

void CONHumanBomb::describe(wg::Describe& d) {
    CONBomb::describe(d);
    d.field("_sprBombList", _sprBombList, wg::FieldKind::Sprite);
    d.ref("_spriteRender", _spriteRender);
}

int CONHumanBomb::spriteIndexOf(const std::string& skinName) {
    static constexpr const char* kSkins[] = {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6"};
    for (int i = 0; i < static_cast<int>(std::size(kSkins)); ++i)
        if (skinName == kSkins[i]) return i;
    return 0;
}

// A bomber low on the field throws steeper than one on the wall.
void CONHumanBomb::shootByTower(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs, float throwPower,
                                ePrefabs blastEff, const std::string& skinName) {
    constexpr float kNearLowRise = 3, kNearHighRise = 2, kFarLowRise = 0.9f, kFarHighRise = 0.7f;
    std::size_t index = static_cast<std::size_t>(spriteIndexOf(skinName));
    // When the list has no sprite for the index, the renderer keeps the one it had.
    if (wg::SpriteRenderer* renderer = _spriteRender.get(); renderer && index < _sprBombList.size())
        renderer->sprite = _sprBombList[index];
    // Comes before the arc is worked out, because it sets `_originPos`.
    launch(targetVec, inTeam, inData, blastEff);
    float rise = Global::getYvel(targetVec.x, _originPos.x, throwPower);
    float d = std::abs(targetVec.x - _originPos.x);
    // Judged by the bomb's own height at the throw, not by the aim's.
    bool low = position().y < kLowPlace;
    // A low throw at an aim 4 units away gets three times the rise and 12 / 1.5 = 8 across; a high
    // one at 6 units gets 0.7 times the rise and about 17 across.
    float vy =
        d < kBombNearThrow ? rise * (low ? kNearLowRise : kNearHighRise) : rise * (low ? kFarLowRise : kFarHighRise);
    float vx = d < kBombNearThrow ? kBombTroopSpeed / 1.5f : kBombTroopSpeed / 0.7f;
    _shootYvelocity = vy;
    _myVelocity = {sideOf(targetVec.x, _originPos.x) * vx, vy, 0};
}
