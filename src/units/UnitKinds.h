#pragma once
// The component types of the castle, the troops, the monsters, their shots, area boxes and effects and the WP
// pickup, by the names that their templates use.
void registerUnitKindComponents();
