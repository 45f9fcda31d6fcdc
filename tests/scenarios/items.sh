#!/usr/bin/env bash
# Chests to a stronger castle over starts on one save: the player reaches the lobby, finds three chests (and the
# item tab open), opens them, smelts and puts on a piece, combines and sets a jewel, and fights with it; the
# second start finds all of it kept; energy and keys refill while the game is away. Then a full store of pieces
# and jewels takes a long run of random picks, drops, page and tab changes.
set -euo pipefail
playtest=$1
here=$2
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to prepare the save"; exit 1; }
save=$(mktemp -d)
full=$(mktemp -d)
trap 'rm -rf "$save" "$full"' EXIT
fail() { echo "items: $1"; exit 1; }
put() { sqlite3 "$1/save.sqlite" "INSERT OR REPLACE INTO prefs VALUES ('$2', $3)"; }

"$playtest" --save-dir "$save" "$here/items/start.play" || fail "the first start did not reach the lobby"
# The item tab opens with the item tutorial's first step; the chests stand for three that monsters dropped.
put "$save" _tutorialStep 1
put "$save" _myRealGold "'50000'"
put "$save" _myRealEnhanceStone "'5000'"
put "$save" _myItemBoxList "'$(cat "$here/items/boxes.b64")'"
clock=2026-01-05T12:00:00
start=1767614400 # the same instant in seconds of the game clock
# The chests roll the game's dice after whatever else rolled since the start, so which seed makes the second chest
# give the iron shield depends on all of that. The seed that does so now is tried first, on a copy of the save;
# only when a change elsewhere has moved the dice does the runner search seeds 1 to 200 again, and it names the
# seed to pin. The full run then proves everything with the seed it found.
pinned=18
probe=$(mktemp -d)
trap 'rm -rf "$save" "$full" "$probe"' EXIT
seed=""
for try in $pinned $(seq 1 200); do
  rm -rf "$probe" && mkdir -p "$probe" && cp -a "$save/." "$probe/"
  if "$playtest" --seed "$try" --clock $clock --save-dir "$probe" "$here/items/draw.play" >/dev/null 2>&1; then
    seed=$try
    break
  fi
done
[ "$seed" = "$pinned" ] || echo "items: seed $pinned no longer draws the iron shield; pin seed ${seed:-(none)} instead" >&2
[ -n "$seed" ] || fail "no seed from 1 to 200 draws an iron shield from the second chest"
"$playtest" --seed "$seed" --clock $clock --save-dir "$save" "$here/items/equip.play" >"$probe/equip.log" ||
  { cat "$probe/equip.log"; fail "the chests did not make the castle stronger"; }
# The lobby's gate health after the shield is on, then the battle's castle health at its start.
health=$(sed -n 's|.*/Rows/Gate/Health/Value: "\([0-9]*\)"$|\1|p' "$probe/equip.log" | tail -1)
battle=$(sed -n 's|.*/UISubTopBars/CastleHp/Bar/Label: "\([0-9]*\)"$|\1|p' "$probe/equip.log" | tail -1)
[ -n "$health" ] && [ "$health" -gt 300 ] || fail "the shield did not raise the gate's health above 300: '$health'"
# A first blow or rounding in the battle's first tenth of a second may take a point, never the bonus.
[ -n "$battle" ] && [ "$battle" -gt 300 ] && [ "$battle" -le "$health" ] ||
  fail "the battle started with '$battle' health, not with the lobby's $health"
sed "s/@HEALTH@/$health/" "$here/items/again.play" >"$probe/again.play"
"$playtest" --clock $clock --save-dir "$save" "$probe/again.play" || fail "the second start lost what was put on"
put "$save" _staminaCnt 20
put "$save" _staminaEndTime $((start + 100))
"$playtest" --clock $clock --save-dir "$save" "$here/items/refill.play" || fail "energy and keys did not refill while away"
"$playtest" --clock $clock --save-dir "$save" "$here/items/keys-shop.play" || fail "the key popup did not lead to the shop's boxes"

"$playtest" --save-dir "$full" "$here/items/start.play" || fail "the first start of the full store did not reach the lobby"
put "$full" _tutorialStep 2
put "$full" _myItemList "'$(cat "$here/items/full-items.b64")'"
put "$full" _myGemList "'$(cat "$here/items/full-jewels.b64")'"
"$playtest" --seed 3 --save-dir "$full" "$here/items/monkey.play" || fail "random play on a full store failed"
echo "items: opened, smelted, combined and worn, and kept; refilled while away; keys lead to the shop; a full store played at random"
