#!/usr/bin/env bash
# The veteran's tour on a save of its own: a player at wave 35 with every board, both modes and the town open, the
# tutorials behind them and a full purse, so that taps reach every board, tab and popup, then a stage, a champion
# and an infinity battle and a return, on a copy with a strong wall a champion beaten for its chest, and on a save
# of fifty stages the map's tutorial and a star chest; each label is checked.
# A second run on a copy with three chests, fifty stages cleared, the build-instantly perk and the stand-in game
# server as its host reaches the popups that need those: the hero who joins, the chests opened, the item infos, a
# tower's detail, the shop's purchases, a mail, the nickname editor, the guild and the away reward. The options
# after the settings (--lang, --size) go to the tours' runs; SHOT_DIR keeps the second run's shots.
set -euo pipefail
playtest=$1
here=$2
server=$3
settings=$4
shift 4
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to prepare the save"; exit 1; }
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "tour: $1"; exit 1; }
source "$here/stand_in_host.sh"

# The fifty cleared stages with the tenth one's hero not handed out yet, so that he joins on the lobby's opening.
# A stage is stored as its index (four bytes, little-endian) and the two flags cleared and handed out.
hunter_not_yet_handed_out() {
  python3 -c 'import base64, sys
data = bytearray(base64.b64decode(open(sys.argv[1]).read()))
at = data.find(bytes([10, 0, 0, 0, 1, 1]), data.find(b"_rewarded"))
assert at > 0, "the tenth stage is not stored cleared and handed out"
data[at + 5] = 0
print(base64.b64encode(bytes(data)).decode())' "$here/stages/fifty-cleared.b64"
}

"$playtest" --seed 1 --save-dir "$work" "$here/modes/start.play" >/dev/null 2>&1 || fail "the start did not reach the lobby"
python3 "$here/return/progress.py" "$work/save.sqlite" 35
sqlite3 "$work/save.sqlite" "INSERT OR REPLACE INTO prefs VALUES ('_towerTutorial', 1);
  INSERT OR REPLACE INTO prefs VALUES ('_tutorialStep', 2);
  INSERT OR REPLACE INTO prefs VALUES ('_mapTutorial', 1);
  INSERT OR REPLACE INTO prefs VALUES ('_bChampModeOpen', 1);
  INSERT OR REPLACE INTO prefs VALUES ('_FirstReturn', 1);
  UPDATE prefs SET value = '5000000' WHERE key = '_myRealGold';
  UPDATE prefs SET value = 900 WHERE key IN ('_myWood', '_myJewel');"
cp -r "$work" "$work.popups"
cp -r "$work" "$work.champion"
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work" "$work.popups" "$work.champion"' EXIT
"$playtest" --seed 1 --save-dir "$work" "$@" "$here/tour/veteran/lobby.play" || fail "a label was at fault, or a step failed"
"$playtest" --seed 1 --save-dir "$work" "$@" "$here/tour/veteran/modes.play" ||
  fail "a label of a stage, champion or infinity battle was at fault, or a step failed"
# A champion beaten for its chest, on a copy whose bowmen stand at level 400 and whose gate is as high.
strong_wall() {
  python3 -c 'import base64, sqlite3, struct, sys
db = sqlite3.connect(sys.argv[1])
(text,) = db.execute("SELECT value FROM prefs WHERE key = ?", ("_BowManData",)).fetchone()
data = bytearray(base64.b64decode(text))
end = len(data.rstrip(b"\0"))
assert data[end - 1] == 0x0B, "the bowmen record does not end where it should"
data[end - 13:end - 1] = struct.pack("<iii", 400, 40, 1)
db.execute("UPDATE prefs SET value = ? WHERE key = ?", (base64.b64encode(bytes(data)).decode(), "_BowManData"))
db.execute("UPDATE prefs SET value = 400 WHERE key = ?", ("_GateLevel",))
db.commit()' "$1"
}
strong_wall "$work.champion/save.sqlite"
"$playtest" --seed 1 --save-dir "$work.champion" "$@" "$here/tour/veteran/champion.play" ||
  fail "a label of the champion's result with its chest was at fault, or a step failed"
# The map's tale of HARD and its tutorial, on a save of fifty stages cleared.
fifty=$work/fifty
"$playtest" --seed 1 --save-dir "$fifty" "$here/stages/start.play" >/dev/null 2>&1 || fail "the fifty stages' start did not reach the lobby"
sqlite3 "$fifty/save.sqlite" "INSERT OR REPLACE INTO prefs VALUES ('_stageDataList', '$(cat "$here/stages/fifty-cleared.b64")')"
"$playtest" --seed 1 --save-dir "$fifty" "$@" "$here/tour/veteran/map.play" || fail "a label of the map's tutorial was at fault"

more=$work.popups
rm -f "$more/url"
sqlite3 "$more/save.sqlite" "INSERT OR REPLACE INTO prefs VALUES ('_myItemBoxList', '$(cat "$here/items/boxes.b64")');
  INSERT OR REPLACE INTO prefs VALUES ('_stageDataList', '$(hunter_not_yet_handed_out)');
  INSERT OR REPLACE INTO prefs VALUES ('_buildInstantly', 1);
  UPDATE prefs SET value = 2000 WHERE key IN ('_myWood', '_myJewel');"
"$server" "$more/url" 300 &
pid=$!
for _ in $(seq 100); do [ -s "$more/url" ] && break; sleep 0.05; done
settings_for_stand_in "$more/url" "$settings" "$more/settings.json" || fail "the stand-in server did not start"
shots=${SHOT_DIR:-$more/shots}
mkdir -p "$shots"
sed "s#SHOTDIR#$shots#" "$here/tour/veteran/popups.play" > "$more/popups.play"
"$playtest" --seed 1 --save-dir "$more" --settings "$more/settings.json" "$@" "$more/popups.play" ||
    fail "a popup's label was at fault, or a step failed"
echo "tour: every label of the veteran's screens holds"
