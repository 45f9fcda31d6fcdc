#!/usr/bin/env bash
# The veteran's tour on a save of its own: a player at wave 35 with every board, both modes and the town open, the
# tutorials behind them and a full purse, so that taps reach every board, tab and popup, then a stage, a champion
# and an infinity battle, and on a save of fifty stages the map's tutorial; each label is checked.
# The options after the folder (--lang, --size) go to the tour's run.
set -euo pipefail
playtest=$1
here=$2
shift 2
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to prepare the save"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "tour: $1"; exit 1; }

"$playtest" --seed 1 --save-dir "$work" "$here/modes/start.play" >/dev/null 2>&1 || fail "the start did not reach the lobby"
python3 "$here/return/progress.py" "$work/save.sqlite" 35
sqlite3 "$work/save.sqlite" "INSERT OR REPLACE INTO prefs VALUES ('_towerTutorial', 1);
  INSERT OR REPLACE INTO prefs VALUES ('_tutorialStep', 2);
  INSERT OR REPLACE INTO prefs VALUES ('_mapTutorial', 1);
  INSERT OR REPLACE INTO prefs VALUES ('_bChampModeOpen', 1);
  INSERT OR REPLACE INTO prefs VALUES ('_FirstReturn', 1);
  UPDATE prefs SET value = '5000000' WHERE key = '_myRealGold';
  UPDATE prefs SET value = 900 WHERE key IN ('_myWood', '_myJewel');"
"$playtest" --seed 1 --save-dir "$work" "$@" "$here/tour/veteran/lobby.play" || fail "a label was at fault, or a step failed"
"$playtest" --seed 1 --save-dir "$work" "$@" "$here/tour/veteran/modes.play" ||
  fail "a label of a stage, champion or infinity battle was at fault, or a step failed"
# The map's tale of HARD and its tutorial, on a save of fifty stages cleared.
fifty=$work/fifty
"$playtest" --seed 1 --save-dir "$fifty" "$here/stages/start.play" >/dev/null 2>&1 || fail "the fifty stages' start did not reach the lobby"
sqlite3 "$fifty/save.sqlite" "INSERT OR REPLACE INTO prefs VALUES ('_stageDataList', '$(cat "$here/stages/fifty-cleared.b64")')"
"$playtest" --seed 1 --save-dir "$fifty" "$@" "$here/tour/veteran/map.play" || fail "a label of the map's tutorial was at fault"
echo "tour: every label of the veteran's screens holds"
