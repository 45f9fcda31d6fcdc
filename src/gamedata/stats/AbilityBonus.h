#pragma once
// Where one bonus goes by its ability number: most raise a stat of the unit being computed, some an account-wide
// value (rewards, workers, mana, wave jumps, game speed). Percentages arrive in hundredths and are kept as
// fractions. A plain rule, called by the stat model and by tests.
struct sItemBaseData;
struct sItemStat;

void addAbilityBonus(sItemStat& unit, sItemBaseData& account, int ability, float value);
