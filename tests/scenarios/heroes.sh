#!/usr/bin/env bash
# A full deck of five heroes in battle: the save is given the deck, and the battle's tray must hold the five hero
# buttons side by side, none covered, none overlapping another or the speed and auto buttons at the right.
# Screenshots go to SHOT_DIR when it is set.
set -euo pipefail
playtest=$1
here=$2
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to prepare the save"; exit 1; }
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
shots=${SHOT_DIR:-$save}
mkdir -p "$shots"
fail() { echo "heroes: $1"; exit 1; }

"$playtest" --save-dir "$save" "$here/towers/start.play" || fail "the first start did not reach the lobby"
sqlite3 "$save/save.sqlite" "INSERT OR REPLACE INTO prefs VALUES ('_myHeroDeckList', '$(cat "$here/heroes/deck.b64")')"
sed "s|@SHOTS@|$shots|" "$here/heroes/battle.play" >"$save/battle.play"
"$playtest" --save-dir "$save" "$save/battle.play" >"$save/battle.log" ||
  { cat "$save/battle.log"; fail "the battle with five heroes did not play as it should"; }
# The controls' rectangles at the moment the heroes stand ready (left, bottom, width, height on the canvas).
rects=$(sed -n 's|^  UIRoot/UIRootGame/\(Tray/Heroes/[A-Za-z]*\) \[Button\] at (\(-*[0-9]*\), \(-*[0-9]*\)) \([0-9]*\)x\([0-9]*\)\(.*\)$|\1 \2 \3 \4 \5 \6|p' "$save/battle.log")
speed=$(sed -n 's|^  UIRoot/UIRootGame/Speed/Button \[Button\] at (\([0-9]*\), .*|\1|p' "$save/battle.log" | head -1)
[ "$(echo "$rects" | grep -c Heroes)" -eq 5 ] || fail "the tray did not show five hero buttons: $rects"
echo "$rects" | grep -q covered && fail "a hero button is covered: $rects"
[ -n "$speed" ] || fail "the speed button was not shown"
echo "$rects" | sort -n -k2 | awk -v speed="$speed" '
  { if (NR > 1 && $2 < right) bad = bad " " $1 " overlaps its left neighbour;"; right = $2 + $4 }
  END { if (right > speed) bad = bad " the last hero button reaches under the speed button;"
        if (bad != "") { print bad; exit 1 } }' || fail "the hero buttons do not stand clear"
echo "heroes: five hero buttons stand side by side in the tray, clear of the other controls"
