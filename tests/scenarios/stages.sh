#!/usr/bin/env bash
# The stage map by taps: a new player clears the first stage and finds the second open; a player with ten stages
# cleared (the first nine and the eleventh) takes the seventh stage's chest and the page's first star box, each once;
# a player with fifty stages cleared is told of HARD and led to the champion and infinity entries.
set -euo pipefail
playtest=$1
here=$2
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to prepare the save"; exit 1; }
fresh=$(mktemp -d)
save=$(mktemp -d)
fifty=$(mktemp -d)
trap 'rm -rf "$fresh" "$save" "$fifty"' EXIT
fail() { echo "stages: $1"; exit 1; }
put() { sqlite3 "$1/save.sqlite" "INSERT OR REPLACE INTO prefs VALUES ('$2', $3)"; }

"$playtest" --save-dir "$fresh" "$here/stages/clear.play" || fail "the first stage's win did not open the second"

"$playtest" --save-dir "$save" "$here/stages/start.play" || fail "the first start did not reach the lobby"
put "$save" _stageDataList "'$(cat "$here/stages/ten-cleared.b64")'"
"$playtest" --save-dir "$save" "$here/stages/claim.play" || fail "the chest and the star box were not taken"
if out=$("$playtest" --save-dir "$save" "$here/stages/again.play" 2>&1); then
  fail "the taken star box opened its popup again"
fi
grep -q "GetBox/Panel/Body/Claim" <<<"$out" || { echo "$out" | tail -5; fail "the second star box tap failed otherwise"; }
"$playtest" --save-dir "$fifty" "$here/stages/start.play" || fail "the first start of the fifty stages did not reach the lobby"
put "$fifty" _stageDataList "'$(cat "$here/stages/fifty-cleared.b64")'"
"$playtest" --save-dir "$fifty" "$here/stages/tutorial.play" || fail "the map tutorial did not lead through its two steps"
echo "stages: the first win opened the next stage; the chest and the star box were each taken once; the map tutorial led to the modes once"
