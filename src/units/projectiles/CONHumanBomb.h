#pragma once
// The bomber's bomb: it passes over flying monsters (it touches only ground units on its way), and its look
// follows the bomber's skin level.
#include "units/projectiles/CONBomb.h"

#include "engine/render/SpriteRenderer.h"

#include <string>
#include <vector>

class CONHumanBomb final : public CONBomb {
public:
    CONHumanBomb() : CONBomb({.touches = eTargetLevel::GroundOnly, .burstBelowAim = 0.2f, .throwSpeed = 6}) {}

    void describe(wg::Describe& d) override;

    void shootByTower(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff, float throwPower,
                      ePrefabs blastEff, const std::string& skinName);
    // 0 for "Level1" up to 5 for "Level6"; 0 for any other name.
    static int spriteIndexOf(const std::string& skinName);

    std::vector<std::string> _sprBombList; // one sprite per skin level
    wg::Ref<wg::SpriteRenderer> _spriteRender;
};
