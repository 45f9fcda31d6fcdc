#!/usr/bin/env bash
# The start-up twice on one save: a new player, then the same player again. The first start stores the format
# version, the switches and the daily reminder's time; the second must keep all of it (no wipe, no second
# reminder within the day) and still reach the lobby.
set -euo pipefail
playtest=$1
here=$2
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to read the save"; exit 1; }
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
db="$save/save.sqlite"
value() { sqlite3 "$db" "SELECT value FROM prefs WHERE key = '$1'"; }
keys() { sqlite3 "$db" "SELECT count(*) FROM prefs"; }
fail() { echo "startup twice: $1"; exit 1; }

"$playtest" --save-dir "$save" "$here/startup.play" || fail "the first start did not reach the lobby"
[ "$(value _playerPrefEx)" = "0.0.1 " ] || fail "no format version after the first start"
[ "$(value BgmOn)" = 1 ] && [ "$(value EffOn)" = 1 ] || fail "the sound switches were not stored"
reminder=$(value _LocalPushOldTime)
[ -n "$reminder" ] || fail "the live build's first start scheduled no reminder"
before=$(keys)

"$playtest" --save-dir "$save" "$here/second-start/again.play" || fail "the second start did not reach the lobby"
[ "$(value _LocalPushOldTime)" = "$reminder" ] || fail "a start within the day moved the reminder"
[ "$(keys)" -ge "$before" ] || fail "the second start lost keys: $(keys) of $before"
echo "startup twice: both starts reached the lobby on one save"
