#!/usr/bin/env bash
# The champion and infinity modes on seeded saves: a champion won opens the next champion stage, also after a
# restart, and the infinity milestones are claimed once each, by the best infinity wave, into the box list.
set -euo pipefail
playtest=$1
here=$2
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to prepare the save"; exit 1; }
champ=$(mktemp -d)
inf=$(mktemp -d)
trap 'rm -rf "$champ" "$inf"' EXIT
fail() { echo "modes: $1"; exit 1; }
put() { sqlite3 "$1/save.sqlite" "INSERT OR REPLACE INTO prefs VALUES ('$2', $3)"; }
value() { sqlite3 "$1/save.sqlite" "SELECT value FROM prefs WHERE key = '$2'"; }

"$playtest" --save-dir "$champ" "$here/modes/start.play" || fail "the first start did not reach the lobby"
# The mode is open and a return was made; the gold buys the castle that beats the first champion.
put "$champ" _bChampModeOpen 1
put "$champ" _FirstReturn 1
put "$champ" _myRealGold "'1000000000'"
"$playtest" --save-dir "$champ" "$here/modes/champion.play" || fail "the first champion was not won, or the next not opened"
"$playtest" --save-dir "$champ" "$here/modes/champion-again.play" || fail "the champion won was lost by a restart"

"$playtest" --save-dir "$inf" "$here/modes/start.play" || fail "the first start did not reach the lobby"
put "$inf" _ifBsetIdx 50
"$playtest" --save-dir "$inf" "$here/modes/infinity.play" || fail "the milestones were not claimed one after another"
[ "$(value "$inf" _ifReward)" = 100 ] || fail "the milestone progress is $(value "$inf" _ifReward), not 100"
echo "modes: a champion won opens the next, and the infinity milestones are claimed once each"
