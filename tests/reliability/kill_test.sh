#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it buys troop levels, then checks the save each time: it
# passes SQLite's integrity check, the game starts on it again, and its worth (gold plus what the levels cost)
# is what it was before any spending, so no payment stands without its level nor a level without its payment.
# Usage: kill_test.sh PLAYTEST SAVE_LEDGER SCRIPTS_FOLDER DATA_FOLDER [KILLS] [SEED]
set -euo pipefail
playtest=$1
ledger=$2
here=$3
data=$4
kills=${5:-10}
RANDOM=${6:-1}
name="kill test"
source "$here/common.sh"
save=$work/save
worth() { "$ledger" "$save" "$data" | awk '$1 == "worth" { print $2 }'; }
# The longest a run lives before its kill, in milliseconds: past the start-up and well into the buying.
max_life_ms=${KILL_MAX_LIFE_MS:-2500}

start_save "$playtest" "$here" "$save"
put "$save" _myRealGold "'2000000'"
start=$(worth)
[ -n "$start" ] || fail "the ledger could not read the first save"

for ((kill = 1; kill <= kills; ++kill)); do
    "$playtest" --save-dir "$save" --seed "$kill" "$here/spend.play" >/dev/null 2>&1 &
    pid=$!
    life_ms=$((RANDOM * RANDOM % max_life_ms))
    sleep "$(printf '%d.%03d' $((life_ms / 1000)) $((life_ms % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    verdict=$(sqlite3 "$save/save.sqlite" "PRAGMA integrity_check")
    [ "$verdict" = ok ] || fail "after kill $kill (at ${life_ms} ms) the save is damaged: $verdict"
    now=$(worth) || fail "after kill $kill the ledger could not open the save"
    [ "$now" = "$start" ] || fail "after kill $kill (at ${life_ms} ms) the save is worth $now, not $start"
    echo "until UIRootLobby 40" | "$playtest" --save-dir "$save" - >/dev/null 2>&1 ||
        fail "after kill $kill (at ${life_ms} ms) the game did not start on the save"
done
"$ledger" "$save" "$data" | tr '\n' ' '
echo
echo "kill test: $kills kills in the middle of spending, each save whole and every level paid for"
