#pragma once
// The energy popup: energy held and its refill time, the energy advertisement and the three energy packs. It
// lives with the refills, whose counters it shows.
#include "shop/UIStamina.h"
