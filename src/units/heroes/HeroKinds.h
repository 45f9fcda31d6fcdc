#pragma once
// The component types of the hero family, their skills and the shots only heroes use, for the game's one list.
void registerHeroComponents();
