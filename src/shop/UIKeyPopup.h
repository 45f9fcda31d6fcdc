#pragma once
// The key popup: keys held and their refill time, the key advertisement, the key packs and the extension of the
// key maximum. It lives with the refills, whose counters it shows.
#include "shop/UIStamina.h"
