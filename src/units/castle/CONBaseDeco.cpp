/*
 * Picks the look once on waking, after the CONCharacter set-up.
 */
#include "units/castle/CONBaseDeco.h"

void CONBaseDeco::awake() {
    CONCharacter::awake();
    changeAnimationWithBase();
}
