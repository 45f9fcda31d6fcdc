/*
 * Enters the hero, skill and projectile component classes into the engine's type table, each under
 * its class name as text. One call does it all, and it has to run before any of these names is
 * looked up.
 */
#include "units/heroes/HeroKinds.h"

#include "units/heroes/MeleeHeroes.h"
#include "units/heroes/RangedHeroes.h"
#include "units/projectiles/HeroProjectiles.h"
#include "units/skills/AreaSkills.h"
#include "units/skills/OwnSkills.h"

#include "engine/scene/ComponentTypes.h"

// The Paladin and his hammer are listed with the game's first units.
void registerHeroComponents() {
    using wg::ComponentTypes;
    // Type and text are two separate arguments that the compiler does not compare, so a renamed
    // class needs both changed.
    ComponentTypes::add<CONHeroAnne>("CONHeroAnne");
    ComponentTypes::add<CONHeroArcher>("CONHeroArcher");
    ComponentTypes::add<CONHeroBlackmask>("CONHeroBlackmask");
    ComponentTypes::add<CONHeroChacara>("CONHeroChacara");
    ComponentTypes::add<CONHeroDrock>("CONHeroDrock");
    ComponentTypes::add<CONHeroFogeye>("CONHeroFogeye");
    ComponentTypes::add<CONHeroFrostMage>("CONHeroFrostMage");
    ComponentTypes::add<CONHeroHunter>("CONHeroHunter");
    ComponentTypes::add<CONHeroIonmask>("CONHeroIonmask");
    ComponentTypes::add<CONHeroJamega>("CONHeroJamega");
    ComponentTypes::add<CONHeroMage>("CONHeroMage");
    ComponentTypes::add<CONHeroMonk>("CONHeroMonk");
    ComponentTypes::add<CONHeroNewbury>("CONHeroNewbury");
    ComponentTypes::add<CONHeroRangus>("CONHeroRangus");
    ComponentTypes::add<CONHeroTuteo>("CONHeroTuteo");
    ComponentTypes::add<CONHeroWarrior>("CONHeroWarrior");
    // Archer, Hunter, Mage, Monk and Warrior have no skill class of their own name in this list. A
    // hero that asks for its class through skillAs fails the check if its object carries another.
    ComponentTypes::add<CONSkillAnne>("CONSkillAnne");
    ComponentTypes::add<CONSkillBlackmask>("CONSkillBlackmask");
    ComponentTypes::add<CONSkillChacara>("CONSkillChacara");
    ComponentTypes::add<CONSkillDrock>("CONSkillDrock");
    ComponentTypes::add<CONSkillFogeye>("CONSkillFogeye");
    ComponentTypes::add<CONSkillFrostMage>("CONSkillFrostMage");
    ComponentTypes::add<CONSkillIonmask>("CONSkillIonmask");
    ComponentTypes::add<CONSkillJamega>("CONSkillJamega");
    ComponentTypes::add<CONSkillNewbury>("CONSkillNewbury");
    ComponentTypes::add<CONSkillRangus>("CONSkillRangus");
    ComponentTypes::add<CONSkillTuteo>("CONSkillTuteo");
    // CONHero casts what the pool makes to CONProjectile, and a shot whose object lacks such a
    // component is silently dropped.
    ComponentTypes::add<CONArcherArrow>("CONArcherArrow");
    ComponentTypes::add<CONHeroGrenade>("CONHeroGrenade");
    ComponentTypes::add<CONChacaraArrowSkill>("CONChacaraArrowSkill");
}
