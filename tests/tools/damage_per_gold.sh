#!/bin/sh
# One short measured fight for a hero, a troop and a tower: each must deal damage at the low level and more at the
# higher one, at a price. A kind that never reaches the field (a deck or barrack the lobby did not take up) reads
# nothing, and a level that does not reach the unit reads no more. No kind can take more health than the monsters
# brought: a unit counted before the pool set it up again would.
set -eu
out=$("$1" --only Archer --only MinionHumanSword --only RedCannon1 --seeds 1 --seconds 30 2>/dev/null)
echo "$out"
echo "$out" | awk '
    NR > 2 { rows++; if (!($3 > 0 && $4 > $3 && $5 > 0 && $7 <= 100)) { print "wrong: " $0; bad = 1 } }
    END { if (rows != 3) { print "expected 3 rows, got " rows; bad = 1 }; exit bad }'
