#!/usr/bin/env bash
# The random runs' script fails a run on each fault it is there to catch, and passes a sound one: played with a
# stand-in for the game that ends each way in turn.
# Usage: monkey_faults.sh SCRIPTS_FOLDER
set -uo pipefail
here=$1
status=0
# mode, then the words the failure must give (empty: the run is sound)
while read -r mode words; do
    out=$(STAND_IN=$mode MONKEY_SAVES=fresh "$here/monkey_runs.sh" "$here/stand-in/playtest" "$here" 1 10 2>&1)
    code=$?
    if [[ -z $words ]]; then
        [[ $code -eq 0 ]] || { echo "$mode: a sound run failed: $out"; status=1; }
    elif [[ $code -eq 0 || $out != *"$words"* ]]; then
        echo "$mode: wanted a failure with \"$words\", got $code: $out"
        status=1
    fi
done <<'CASES'
sound
lost afterwards the lobby or a battle could not be reached
quit a new start did not reach the lobby and a battle
below below zero: _myWood
report a sanitizer report
CASES
[[ $status -eq 0 ]] && echo "monkey faults: every fault fails its run"
exit $status
