#!/usr/bin/env bash
# The real game against a game server that has stopped: the settings name the stand-in server's loopback address,
# and the server has gone before the game starts, so every request meets a closed port. The game must keep running,
# each screen send once per opening, and no network popup or other alert may come up, in either language.
set -euo pipefail
playtest=$1
server=$2
here=$3
settings=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "server_down: $1"; exit 1; }
source "$here/stand_in_host.sh"

# A lifetime of no seconds: it takes a port, names it and stops, so the port is known and closed.
"$server" "$work/url" 0
settings_for_stand_in "$work/url" "$settings" "$work/settings.json" || fail "no settings for the stand-in server"

shots=${SHOT_DIR:-$work}
mkdir -p "$shots"
for lang in en ko; do
    sed -e "s#SHOTDIR#$shots#" -e "s#LANG#$lang#" "$here/server_down/down.play" > "$work/down.play"
    log="$work/down-$lang.log"
    "$playtest" --seed 1 --lang "$lang" --save-dir "$work/save-$lang" --settings "$work/settings.json" \
        "$work/down.play" > "$log" 2>&1 || { grep -v '^  ' "$log" | tail -8; fail "the game did not play on ($lang)"; }
    ! grep -q "NetConnect" "$log" || fail "a network popup came up ($lang)"
    ! grep -q "UIServerNotiPopup/\|RateUs/" "$log" || fail "a notice or the rate-us came up ($lang)"
    grep -q "UIPostPopup/Panel/Body/Loading/Text" "$log" || fail "the mailbox left its loading cover ($lang)"
    grep -q "UIRankPopup/Panel/Body/Loading/Text" "$log" || fail "the ranking left its loading cover ($lang)"
    gets=$(grep -c 'Send : Protocol_message_get' "$log" || true)
    [ "$gets" = "2" ] || fail "the mailbox sent $gets times in two openings ($lang)"
    grep -q 'Send : Protocol_rank_get' "$log" || fail "the ranking sent nothing ($lang)"
done
echo "server_down: the requests failed quietly and the game played on"
