#!/usr/bin/env bash
# The main road over two starts on one save: a new player wins wave 1 with no upgrade, is paid and buys a bowman
# level; the game started again finds the wallet, the level and the next wave as they were left.
set -euo pipefail
playtest=$1
here=$2
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to read the save"; exit 1; }
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
value() { sqlite3 "$save/save.sqlite" "SELECT value FROM prefs WHERE key = '$1'"; }
fail() { echo "road restart: $1"; exit 1; }

"$playtest" --save-dir "$save" "$here/road/first-win.play" || fail "the first start did not win wave 1 and buy a level"
[ "$(value _myRealGold)" = 990 ] || fail "the saved gold is $(value _myRealGold), not 990"
[ "$(value _myWood)" = 110 ] && [ "$(value _myJewel)" = 110 ] || fail "the wave's wood and jewels were not saved"
"$playtest" --save-dir "$save" "$here/road/first-win-again.play" || fail "the second start did not find the first one's gains"
echo "road restart: the win, its pay and the bowman level outlive a restart"
