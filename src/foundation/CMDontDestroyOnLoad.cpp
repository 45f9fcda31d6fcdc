/*
 * Detaches the object from its parent before marking it persistent.
 */
#include "foundation/CMDontDestroyOnLoad.h"

#include "engine/scene/Object.h"

void CMDontDestroyOnLoad::awake() {
    if (object().parent()) object().setParent(nullptr, true);
    object().setPersistent(true);
}
