#!/usr/bin/env bash
# Random play from a fresh, a mid-game and a late save, on several seeds: every run must end without an error or a
# sanitizer report and within its time, then find its way back to the lobby by the back key and visible controls
# and go into a battle, leave no currency below zero, and leave a save that still reaches the lobby and a battle.
# Build the playtest of the sanitize preset to run it under the sanitizers.
# Usage: monkey_runs.sh PLAYTEST SCRIPTS_FOLDER [SEEDS] [ACTIONS]
set -euo pipefail
playtest=$1
here=$2
seeds=${3:-20}
actions=${4:-20000}
name=monkey
source "$here/common.sh"
# The saves to start from (all three unless MONKEY_SAVES names some) and the first seed (MONKEY_FIRST_SEED), so
# that long runs can share the machine.
saves=${MONKEY_SAVES:-fresh mid late}
reports='runtime error|ERROR: (Address|Leak)Sanitizer' # how the sanitizers' reports begin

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

# One run of ACTIONS actions on a save. When a tap on the quit button ends the game part way, the game starts
# again on the same save, with the next seed of the run, for the actions still to make. Every part must end
# without a sanitizer report and within its time, and the last one must find its way back to the lobby and into
# a battle (left to the new start that follows when the last action quit the game).
play_run() {
    local kind=$1 seed=$2 save=$3 left=$actions part=0 log made status limit
    while :; do
        part=$((part + 1))
        log="$work/$kind-$seed-$part.log"
        sed "s/ACTIONS/$left/" "$here/monkey.play" >"$work/monkey.play"
        # A generous bound, half a second an action under the sanitizers: a hang shows as a part that outlives it.
        limit=$((180 + left / 2))
        status=0
        timeout "$limit" "$playtest" --seed "$((seed + 1000 * (part - 1)))" --save-dir "$save" "$work/monkey.play" \
            >"$log" 2>&1 || status=$?
        ! grep -qE "$reports" "$log" ||
            { grep -m5 -E 'runtime error|Sanitizer' "$log"; fail "$kind save, seed $seed: a sanitizer report"; }
        [ "$status" -ne 124 ] || fail "$kind save, seed $seed: a part outlived $limit s (a hang)"
        made=$(sed -n 's/^monkey: \([0-9]*\) of .*/\1/p' "$log")
        [ -n "$made" ] || { tail -n 30 "$log"; fail "$kind save, seed $seed: the run failed before its random play"; }
        left=$((left - made))
        echo "monkey: $kind save, seed $seed, start $part: $made actions made$(sed -n 's/^monkey: .* made\( in [0-9.]* s\).*/\1/p' "$log"), $left to go"
        grep -q '^monkey: .*then the game ended' "$log" || break
        [ "$left" -gt 0 ] && continue
        status=0 # the last action quit the game: the new start below finds the way instead
        break
    done
    [ "$status" -eq 0 ] ||
        { tail -n 40 "$log"; fail "$kind save, seed $seed: afterwards the lobby or a battle could not be reached"; }
    parts=$((parts + part))
}

parts=0
first=${MONKEY_FIRST_SEED:-1} # a later first seed lets two runs share the seeds of one save
for kind in $saves; do
    for ((seed = first; seed < first + seeds; ++seed)); do
        started=$SECONDS
        save="$work/$kind-$seed"
        make_save "$kind" "$save"
        play_run "$kind" "$seed" "$save"
        negative=$(sqlite3 "$save/save.sqlite" "SELECT key FROM prefs WHERE key IN ('_myRealGold', '_myWood',
            '_myJewel', '_myRealEnhanceStone') AND CAST(value AS REAL) < 0")
        [ -z "$negative" ] || fail "$kind save, seed $seed: below zero: $negative"
        "$playtest" --save-dir "$save" "$here/battle.play" >"$work/again.log" 2>&1 &&
            ! grep -qE "$reports" "$work/again.log" ||
            { tail -n 40 "$work/again.log"; fail "$kind save, seed $seed: a new start did not reach the lobby and a battle"; }
        rm -rf "$save"
        echo "monkey: $kind save, seed $seed: sound, $actions actions in $(awk "BEGIN { printf \"%.1f\", ($SECONDS - $started) / 60 }") minutes"
    done
done
echo "monkey: $actions actions on each of $seeds seeds from the saves: $saves ($parts starts of the game), all sound"
