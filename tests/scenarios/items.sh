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
"$playtest" --seed 16 --clock $clock --save-dir "$save" "$here/items/equip.play" ||
  fail "the chests did not make the castle stronger"
"$playtest" --clock $clock --save-dir "$save" "$here/items/again.play" || fail "the second start lost what was put on"
put "$save" _staminaCnt 20
put "$save" _staminaEndTime $((start + 100))
"$playtest" --clock $clock --save-dir "$save" "$here/items/refill.play" || fail "energy and keys did not refill while away"

"$playtest" --save-dir "$full" "$here/items/start.play" || fail "the first start of the full store did not reach the lobby"
put "$full" _tutorialStep 2
put "$full" _myItemList "'$(cat "$here/items/full-items.b64")'"
put "$full" _myGemList "'$(cat "$here/items/full-jewels.b64")'"
"$playtest" --seed 3 --save-dir "$full" "$here/items/monkey.play" || fail "random play on a full store failed"
echo "items: opened, smelted, combined and worn, and kept; refilled while away; a full store played at random"
