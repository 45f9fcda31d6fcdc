#!/usr/bin/env bash
# The real game against the stand-in game server on loopback: a settings file that names it as the live host,
# then the mailbox and the ranking played by taps. The gold of the gift is in the save once, after a restart too.
set -euo pipefail
playtest=$1
server=$2
here=$3
settings=$4
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to read the save"; exit 1; }
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "mailbox: $1"; exit 1; }
source "$here/stand_in_host.sh"

"$server" "$work/url" 120 &
pid=$!
for _ in $(seq 100); do [ -s "$work/url" ] && break; sleep 0.05; done
settings_for_stand_in "$work/url" "$settings" "$work/settings.json" || fail "the stand-in server did not start"

shots=${SHOT_DIR:-$work}
mkdir -p "$shots"
sed "s#SHOTDIR#$shots#" "$here/mailbox/claim.play" > "$work/claim.play"
"$playtest" --seed 1 --save-dir "$work/save" --settings "$work/settings.json" "$work/claim.play" > "$work/claim.log" 2>&1 ||
    { grep -v '^  ' "$work/claim.log" | tail -8; fail "the mailbox and the ranking"; }
gold=$(sqlite3 "$work/save/save.sqlite" "SELECT value FROM prefs WHERE key = '_myRealGold'")
[ "$gold" = "1250" ] || fail "the gold is $gold after one gift of 250"
sends=$(grep -c 'Send : Protocol_message_receive' "$work/claim.log" || true)
[ "$sends" = "1" ] || fail "the gift was reported $sends times"
echo "mailbox: the gift was listed, taken once and kept"
