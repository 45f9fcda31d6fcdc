#!/usr/bin/env bash
# A tower's life over two starts on one save: it is built, placed, levelled and reinforced; after a new start it
# still has all of that, and the save holds it in the deck; then it is taken down, which frees the slot.
set -euo pipefail
playtest=$1
here=$2
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to read the save"; exit 1; }
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
fail() { echo "towers: $1"; exit 1; }

"$playtest" --save-dir "$save" "$here/towers/start.play" || fail "the first start did not reach the lobby"
# The towers tab opens at the third wave and stones come later still: the save is given both at once.
sqlite3 "$save/save.sqlite" "UPDATE prefs SET value = 1 WHERE key = '_towerTutorial';
                             UPDATE prefs SET value = '500' WHERE key = '_myRealEnhanceStone';"
"$playtest" --save-dir "$save" "$here/towers/build.play" || fail "the tower was not built, placed and reinforced"
"$playtest" --save-dir "$save" "$here/towers/again.play" || fail "the tower did not come back as bought, or was not removed"
echo "towers: built, placed, levelled, reinforced, kept and removed"
