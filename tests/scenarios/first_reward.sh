#!/usr/bin/env bash
# The welcome gift over two starts on one save: the first start claims it and spends it, the second finds the
# gift received and the purchases kept, and the save holds the reward as paid once.
set -euo pipefail
playtest=$1
here=$2
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to read the save"; exit 1; }
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
value() { sqlite3 "$save/save.sqlite" "SELECT value FROM prefs WHERE key = '$1'"; }
fail() { echo "first reward: $1"; exit 1; }

"$playtest" --save-dir "$save" "$here/first-reward/claim.play" || fail "the first start did not claim and spend the gift"
[ "$(value _FirstReward)" = 1 ] || fail "the gift was not marked received"
"$playtest" --save-dir "$save" "$here/first-reward/again.play" || fail "the second start did not find what was bought"
[ "$(value _myRealGold)" = 850 ] || fail "the gold is $(value _myRealGold), not 850"
echo "first reward: paid once, and what it bought is kept"
