#!/usr/bin/env bash
# The town on a save of its own: a new player whose town is open and who has the means to build. It builds the
# barracks and trains footmen, hires workers and is paid once for three hours away, finishes a construction in
# the middle of a battle, and finds one finished that ran out while the game was closed.
set -euo pipefail
playtest=$1
here=$2
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to prepare the save"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "town: $1"; exit 1; }
value() { sqlite3 "$1/save.sqlite" "SELECT value FROM prefs WHERE key = '$2'"; }

# A fresh save in the lobby, then a town that is open (its tutorial opens it) and a full purse.
"$playtest" --seed 1 --save-dir "$work/base" "$here/town/start.play" >/dev/null 2>&1 || fail "the start did not reach the lobby"
sqlite3 "$work/base/save.sqlite" "INSERT OR REPLACE INTO prefs VALUES ('_TownOpen', 1);
  UPDATE prefs SET value = '50000' WHERE key = '_myRealGold';
  UPDATE prefs SET value = 900 WHERE key IN ('_myWood', '_myJewel');
  UPDATE prefs SET value = '500' WHERE key = '_myRealEnhanceStone';"
fresh() { rm -rf "$work/$1"; cp -r "$work/base" "$work/$1"; }

fresh barrack
(cd "$work" && "$playtest" --seed 1 --save-dir "$work/barrack" "$here/town/barrack.play" > barrack.log 2>&1) ||
    { grep -v '^  ' "$work/barrack.log" | tail -5; fail "the barracks and the footmen"; }

fresh workers
"$playtest" --seed 1 --save-dir "$work/workers" "$here/town/workers.play" > "$work/workers.log" 2>&1 ||
    { grep -v '^  ' "$work/workers.log" | tail -5; fail "the workers and the away reward"; }
# 900 - 100 - 100 spent on the jewel and wood workers, 180 for three hours (capped by the periods), plus what the
# workers gathered live: the reward was paid once, so the wood stays below a second payment.
wood=$(value "$work/workers" _myWood)
[ "$wood" -ge 880 ] && [ "$wood" -lt 1060 ] || fail "the wood is $wood after one away reward"

fresh battle
(cd "$work" && "$playtest" --seed 1 --save-dir "$work/battle" "$here/town/battle.play" > battle.log 2>&1) ||
    { grep -v '^  ' "$work/battle.log" | tail -5; fail "a construction through a battle"; }
order=$(grep -o 'battle-start.png\|town: bldg_workerhut reached level 1\|battle-end.png' "$work/battle.log" | tr '\n' '|')
[ "$order" = "battle-start.png|town: bldg_workerhut reached level 1|battle-end.png|" ] ||
    fail "the hut did not finish during the battle: $order"

fresh closed
"$playtest" --seed 1 --save-dir "$work/closed" "$here/town/build.play" > "$work/closed1.log" 2>&1 || fail "the construction before closing"
later=$(date -d '+2 hours' +%Y-%m-%dT%H:%M:%S)
"$playtest" --seed 1 --save-dir "$work/closed" --clock "$later" "$here/town/return.play" > "$work/closed2.log" 2>&1 ||
    { grep -v '^  ' "$work/closed2.log" | tail -5; fail "the construction that ended while the game was closed"; }
[ "$(grep -c 'town: bldg_barrack reached level 1' "$work/closed2.log")" = 1 ] || fail "the level was not raised once"
fresh guild
sqlite3 "$work/guild/save.sqlite" "UPDATE prefs SET value = 2000 WHERE key IN ('_myWood', '_myJewel');
  INSERT OR REPLACE INTO prefs VALUES ('_buildInstantly', 1);"
"$playtest" --seed 1 --save-dir "$work/guild" "$here/town/guild.play" > "$work/guild.log" 2>&1 ||
    { grep -v '^  ' "$work/guild.log" | tail -5; fail "a hero hired at the guild"; }
echo "town: barracks and footmen, workers paid once, a construction through a battle one while closed, and a hero hired at the guild"
