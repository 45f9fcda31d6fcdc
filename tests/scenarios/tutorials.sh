#!/usr/bin/env bash
# The tower, item and town tutorials. First one run by taps from a fresh save through all three, each hand
# checked over the control it stands for. Then each tutorial is broken off by a restart before every one of its
# steps: the game started again either takes the tutorial up (the tower tutorial before its build, the town
# tutorial from its start or from the built hut) and finishes it, or shows none; either way the next wave is
# fought and won. Lines "# step" in the tutorials' scripts mark the places to break off.
set -euo pipefail
playtest=$1
here=$2/tutorials
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to read the save"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "tutorials: $1"; exit 1; }
value() { sqlite3 "$1/save.sqlite" "SELECT value FROM prefs WHERE key = '$2'"; }
# Runs scripts one after another in one start of the game; a failure prints the end of its log.
play() {
  local save=$1 log=$2; shift 2
  cat "$@" > "$work/run.play"
  (cd "$work" && "$playtest" --seed 1 --save-dir "$save" run.play > "$log" 2>&1) ||
    { grep -v '^  ' "$log" | tail -5; return 1; }
}
# The script up to its step number $2 (0: before the first), as if the game were closed there.
upto() { awk -v k="$2" '/^# step/ { n++ } n > k { exit } { print }' "$1" > "$work/part.play"; echo "$work/part.play"; }
keep() { rm -rf "$work/$2"; cp -r "$work/$1" "$work/$2"; }

# The whole walk in one start, saving the start of each tutorial for the restarts below.
play "$work/full" "$work/full.log" "$here/to-tower.play" "$here/tower.play" "$here/to-items.play" \
  "$here/items.play" "$here/to-town.play" "$here/town.play" "$here/town-resumed.play" "$here/play-on.play" ||
  fail "the walk through the three tutorials"
[ "$(value "$work/full" _towerTutorial)" = 1 ] && [ "$(value "$work/full" _tutorialStep)" = 2 ] &&
  [ "$(value "$work/full" _TownOpen)" = 2 ] || fail "the tutorials' progress was not saved"
# The item and town tutorials start at the first frame of their lobby, so each break-off run plays its way
# there from the lobby before. A lobby after an even number of matches offers gold for an advertisement unless
# a tutorial starts in it.
play "$work/tower0" "$work/base.log" "$here/to-tower.play" || fail "the way to the tower tutorial"
keep tower0 items0 && play "$work/items0" "$work/base.log" "$here/tower.play" || fail "the tower tutorial"
keep items0 town0 && play "$work/town0" "$work/base.log" "$here/decline-ads.play" "$here/to-items.play" "$here/items.play" ||
  fail "the item tutorial"
keep town0 hut0 && play "$work/hut0" "$work/base.log" "$here/decline-ads.play" "$here/to-town.play" "$here/town.play" ||
  fail "the town tutorial's build"

for k in 0 1 2 3 4 5; do
  keep tower0 t; play "$work/t" "$work/t.log" "$(upto "$here/tower.play" $k)" || fail "tower tutorial to step $k"
  if [ "$(value "$work/t" _towerTutorial)" = 0 ]; then again=("$here/tower.play"); else again=("$here/decline-ads.play"); fi
  play "$work/t" "$work/t.log" "${again[@]}" "$here/play-on.play" || fail "tower tutorial broken off at step $k"
done
# With the build's wood and jewels spent elsewhere, the tutorial builds nothing and ends without a card.
keep tower0 t
sqlite3 "$work/t/save.sqlite" "UPDATE prefs SET value = 0 WHERE key IN ('_myWood', '_myJewel')"
play "$work/t" "$work/t.log" "$here/tower-unpaid.play" "$here/play-on.play" ||
  fail "the tower tutorial with no means to build"
[ "$(value "$work/t" _towerTutorial)" = 1 ] || fail "the unpaid build did not count as the tutorial seen"
for k in 0 1 2 3 4 5; do
  keep items0 t; play "$work/t" "$work/t.log" "$here/decline-ads.play" "$here/to-items.play" "$(upto "$here/items.play" $k)" ||
    fail "item tutorial to step $k"
  [ "$(value "$work/t" _tutorialStep)" != 0 ] || fail "the item tutorial did not give its chest at step $k"
  play "$work/t" "$work/t.log" "$here/decline-ads.play" "$here/play-on.play" || fail "item tutorial broken off at step $k"
done
town() {
  local base=$1 script=$2 k=$3; shift 3
  keep "$base" t; play "$work/t" "$work/t.log" "$@" "$(upto "$here/$script" "$k")" || fail "$script to step $k"
  case "$(value "$work/t" _TownOpen)" in
    0 | "") again=("$here/town.play" "$here/town-resumed.play") ;;
    1) again=("$here/town-resumed.play") ;;
    *) again=("$here/town-open.play") ;;
  esac
  play "$work/t" "$work/t.log" "${again[@]}" "$here/play-on.play" || fail "$script broken off at step $k"
  [ "$(value "$work/t" _TownOpen)" = 2 ] || fail "$script broken off at step $k did not open the town"
}
for k in 0 1 2 3; do town town0 town.play $k "$here/decline-ads.play" "$here/to-town.play"; done
# Started again after the build, the tutorial takes up at the hut by itself.
for k in 0 1 2; do town hut0 town-resumed.play $k; done
echo "tutorials: walked through by taps, and each broken off at every step plays on after a restart"
