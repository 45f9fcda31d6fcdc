#!/usr/bin/env bash
# Random play from a fresh, a mid-game and a late save, on several seeds: every run must end without an error or a
# sanitizer report and within its time, leave no currency below zero, and leave a save that still reaches the
# lobby and a battle. Build the playtest of the sanitize preset to run it under the sanitizers.
# Usage: monkey_runs.sh PLAYTEST SCRIPTS_FOLDER [SEEDS] [ACTIONS]
set -euo pipefail
playtest=$1
here=$2
seeds=${3:-20}
actions=${4:-20000}
name=monkey
source "$here/common.sh"
# A generous bound per run, also on a loaded machine under the sanitizers: a hang shows as a run that outlives it.
limit=$((300 + actions / 5))
sed "s/ACTIONS/$actions/" "$here/monkey.play" >"$work/monkey.play"

# The start of each save: none, a player some way in, and a player far in with every mode open.
make_save() {
    local kind=$1 save=$2
    mkdir -p "$save"
    [ "$kind" = fresh ] && return
    start_save "$playtest" "$here" "$save"
    if [ "$kind" = mid ]; then
        put "$save" _myRealGold "'50000'"
        put "$save" _myWood 600
        put "$save" _myJewel 400
    else
        put "$save" _myRealGold "'900000000'"
        put "$save" _myRealEnhanceStone "'500000'"
        put "$save" _myWood 1000
        put "$save" _myJewel 1000
        put "$save" _towerTutorial 1
        put "$save" _bChampModeOpen 1
        put "$save" _FirstReturn 1
    fi
}

for kind in fresh mid late; do
    for ((seed = 1; seed <= seeds; ++seed)); do
        save="$work/$kind-$seed"
        make_save "$kind" "$save"
        log="$work/$kind-$seed.log"
        timeout "$limit" "$playtest" --seed "$seed" --save-dir "$save" "$work/monkey.play" >"$log" 2>&1 ||
            { tail -n 30 "$log"; fail "$kind save, seed $seed: the run failed or hung"; }
        ! grep -qE 'runtime error|ERROR: (Address|Leak)Sanitizer' "$log" ||
            { grep -m5 -E 'runtime error|Sanitizer' "$log"; fail "$kind save, seed $seed: a sanitizer report"; }
        negative=$(sqlite3 "$save/save.sqlite" "SELECT key FROM prefs WHERE key IN ('_myRealGold', '_myWood',
            '_myJewel', '_myRealEnhanceStone') AND CAST(value AS REAL) < 0")
        [ -z "$negative" ] || fail "$kind save, seed $seed: below zero: $negative"
        "$playtest" --save-dir "$save" "$here/battle.play" >/dev/null 2>&1 ||
            fail "$kind save, seed $seed: afterwards the lobby or a battle could not be reached"
        rm -rf "$save"
    done
done
echo "monkey: $actions actions on each of $seeds seeds from a fresh, a mid-game and a late save, all sound"
