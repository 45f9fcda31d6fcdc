#!/usr/bin/env bash
# The skin shop on a save at wave 25 with gold to spend: a bowman skin bought for gold and worn, the bowmen on the
# castle re-dressed, and after a new start the skin still owned and worn.
set -euo pipefail
playtest=$1
here=$2
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to prepare the save"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "skins: $1"; exit 1; }
value() { sqlite3 "$work/save/save.sqlite" "SELECT value FROM prefs WHERE key = '$1'"; }

"$playtest" --seed 1 --save-dir "$work/save" "$here/town/start.play" >/dev/null 2>&1 || fail "the start did not reach the lobby"
python3 "$here/return/progress.py" "$work/save/save.sqlite" 25
sqlite3 "$work/save/save.sqlite" "UPDATE prefs SET value = '50000' WHERE key = '_myRealGold';"

(cd "$work" && "$playtest" --seed 1 --save-dir "$work/save" "$here/skins/buy.play" > buy.log 2>&1) ||
    { grep -v '^  ' "$work/buy.log" | tail -5; fail "the Ranger was not bought and worn"; }
grep -q 'skins: kind 1 wears skin 2001 (Level2)' "$work/buy.log" || fail "the bowmen were not dressed as Rangers"
# The gold and the skin reach the store together.
[ "$(value SKIN_BUY_2001)" = 1 ] || fail "the Ranger is not stored as bought"
[ "$(value _myRealGold)" = 30000 ] || fail "the gold stored is $(value _myRealGold), not 30000"

(cd "$work" && "$playtest" --seed 1 --save-dir "$work/save" "$here/skins/again.play" > again.log 2>&1) ||
    { grep -v '^  ' "$work/again.log" | tail -5; fail "the Ranger was not owned and worn after a new start"; }
echo "skins: the Ranger bought for gold, worn, and still owned and worn after a new start"
