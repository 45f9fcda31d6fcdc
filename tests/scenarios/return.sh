#!/usr/bin/env bash
# The return on a save at wave 25 with the gate and the bowmen levelled: once plainly, once doubled through the
# advertisements, each on its own copy. Each pays once, and the save holds the first wave (the best one kept), the
# first levels with the enhancement kept, one return made and the infinity index back at the first wave.
set -euo pipefail
playtest=$1
here=$2
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to prepare the save"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "return: $1"; exit 1; }
value() { sqlite3 "$1/save.sqlite" "SELECT value FROM prefs WHERE key = '$2'"; }

"$playtest" --seed 1 --save-dir "$work/base" "$here/town/start.play" >/dev/null 2>&1 || fail "the start did not reach the lobby"
python3 "$here/return/progress.py" "$work/base/save.sqlite" 25

check() { # save, stones
    [ "$(value "$1" _myRealEnhanceStone)" = "$2" ] || fail "$1 holds $(value "$1" _myRealEnhanceStone) stones, not $2"
    [ "$(value "$1" _FirstReturn)" = 1 ] || fail "$1 counts $(value "$1" _FirstReturn) returns"
    [ "$(value "$1" _GateLevel)" = 1 ] || fail "$1 keeps the gate at level $(value "$1" _GateLevel)"
    [ "$(value "$1" _ifIdx)" = 1 ] || fail "$1 keeps the infinity index at $(value "$1" _ifIdx)"
    python3 - "$1/save.sqlite" <<'PY' || fail "$1 holds the wrong wave or bowmen"
import base64, sqlite3, struct, sys
db = sqlite3.connect(sys.argv[1])
def tail(key, size, fmt):
    data = base64.b64decode(db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()[0]).rstrip(b"\0")
    return struct.unpack(fmt, data[-1 - size:-1 - size + struct.calcsize(fmt)])
wave = tail("_myWaveData", 33, "<iifiiiii?")
bowmen = tail("_BowManData", 12, "<iii")
assert wave[0] == 1 and wave[7] == 25, wave
assert bowmen[0] == 1 and bowmen[1] == 2, bowmen
PY
}

for run in plain doubled; do
    rm -rf "$work/$run" && cp -r "$work/base" "$work/$run"
    (cd "$work" && "$playtest" --seed 1 --save-dir "$work/$run" "$here/return/$run.play" > "$run.log" 2>&1) ||
        { grep -v '^  ' "$work/$run.log" | tail -5; fail "the $run return"; }
    [ "$(grep -c '^info return: wave 25' "$work/$run.log")" = 1 ] || fail "the $run return was not made once"
done
check "$work/plain" 3600
check "$work/doubled" 7100
[ "$(value "$work/doubled" _AdsReturnCnt)" = 3 ] || fail "the advertisement count did not start over"
echo "return: plain and doubled, each paid once, the waves and levels started again and the rest kept"
