/*
 * Fills the engine's component type table with one entry per class, each under a string spelled
 * like the class. Lookup goes by that string and no entry refers to another, so the order of the
 * lines does not matter, but a template can build one of these components only after
 * registerUnitKindComponents() has run. The type itself is handed over, so each class needs its
 * full definition from the includes.
 */
#include "units/UnitKinds.h"

#include "units/castle/CONBaseDeco.h"
#include "units/castle/CONBoss.h"
#include "units/castle/CONHpGauge.h"
#include "units/effects/CONEffect.h"
#include "units/monsters/Monsters.h"
#include "units/pickups/CONWp.h"
#include "units/projectiles/CONArrow.h"
#include "units/projectiles/CONBomb.h"
#include "units/projectiles/CONBouncingProjectile.h"
#include "units/projectiles/CONBrokenArrow.h"
#include "units/projectiles/CONDirectFire.h"
#include "units/projectiles/CONHumanBomb.h"
#include "units/projectiles/CONSkeletonArrow.h"
#include "units/projectiles/CONWAatk.h"
#include "units/projectiles/CONWideHeal.h"
#include "units/troops/CONMinionCatapuIt.h"
#include "units/troops/CONMinionHumanBomb.h"
#include "units/troops/CONMinionHumanBow.h"
#include "units/troops/CONMinionHumanSword.h"

#include "engine/scene/ComponentTypes.h"

// A new unit kind needs its include and a line here. Renaming a class does not rename its string;
// the two are tied only by spelling, and the string has to stay what the templates hold.
void registerUnitKindComponents() {
    // A shared base class is not enough for an entry: CONBoss and CONBaseDeco both derive from
    // CONCharacter, and each is added under its own name.
    wg::ComponentTypes::add<CONBoss>("CONBoss");
    wg::ComponentTypes::add<CONBaseDeco>("CONBaseDeco");
    wg::ComponentTypes::add<CONHpGauge>("CONHpGauge");
    wg::ComponentTypes::add<CONEffect>("CONEffect");
    wg::ComponentTypes::add<CONArrow>("CONArrow");
    wg::ComponentTypes::add<CONSkeletonArrow>("CONSkeletonArrow");
    wg::ComponentTypes::add<CONBouncingProjectile>("CONBouncingProjectile");
    wg::ComponentTypes::add<CONDirectFire>("CONDirectFire");
    wg::ComponentTypes::add<CONThrowingBomb>("CONThrowingBomb");
    wg::ComponentTypes::add<CONCatapuItBomb>("CONCatapuItBomb");
    wg::ComponentTypes::add<CONHumanCatapuItBomb>("CONHumanCatapuItBomb");
    wg::ComponentTypes::add<CONHumanBomb>("CONHumanBomb");
    wg::ComponentTypes::add<CONBrokenArrow>("CONBrokenArrow");
    wg::ComponentTypes::add<CONWAatk>("CONWAatk");
    wg::ComponentTypes::add<CONWideHeal>("CONWideHeal");
    wg::ComponentTypes::add<CONMinionHumanSword>("CONMinionHumanSword");
    wg::ComponentTypes::add<CONMinionHumanBow>("CONMinionHumanBow");
    wg::ComponentTypes::add<CONMinionHumanBomb>("CONMinionHumanBomb");
    wg::ComponentTypes::add<CONMinionCatapuIt>("CONMinionCatapuIt");
    wg::ComponentTypes::add<CONWp>("CONWp");
    // From here down the classes are the monsters, which come in through the one Monsters.h
    // include.
    wg::ComponentTypes::add<CONSlimeGreen>("CONSlimeGreen");
    wg::ComponentTypes::add<CONSlimeThief>("CONSlimeThief");
    wg::ComponentTypes::add<CONSlimeBlue>("CONSlimeBlue");
    wg::ComponentTypes::add<CONSlimeWarrior>("CONSlimeWarrior");
    wg::ComponentTypes::add<CONBat>("CONBat");
    wg::ComponentTypes::add<CONGoblin>("CONGoblin");
    wg::ComponentTypes::add<CONSkeleton>("CONSkeleton");
    wg::ComponentTypes::add<CONGrimDeath>("CONGrimDeath");
    wg::ComponentTypes::add<CONGolem>("CONGolem");
    wg::ComponentTypes::add<CONDragon>("CONDragon");
    wg::ComponentTypes::add<CONKnight>("CONKnight");
    wg::ComponentTypes::add<CONSlimeRoyal>("CONSlimeRoyal");
    wg::ComponentTypes::add<CONBatGolden>("CONBatGolden");
    wg::ComponentTypes::add<CONSkeletonChampion>("CONSkeletonChampion");
    wg::ComponentTypes::add<CONGrimDeathChained>("CONGrimDeathChained");
    wg::ComponentTypes::add<CONGolemMagic>("CONGolemMagic");
    wg::ComponentTypes::add<CONDragonRed>("CONDragonRed");
    wg::ComponentTypes::add<CONKnightDeath>("CONKnightDeath");
    wg::ComponentTypes::add<CONGoblinRange>("CONGoblinRange");
    wg::ComponentTypes::add<CONGoblinBomb>("CONGoblinBomb");
    wg::ComponentTypes::add<CONSkeletonBowman>("CONSkeletonBowman");
    wg::ComponentTypes::add<CONCatapuIt>("CONCatapuIt");
    wg::ComponentTypes::add<CONCatapultMetaled>("CONCatapultMetaled");
    wg::ComponentTypes::add<CONSkeletonHunter>("CONSkeletonHunter");
    wg::ComponentTypes::add<CONSkeletonSniper>("CONSkeletonSniper");
}
