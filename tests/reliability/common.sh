# What the reliability scripts share, sourced after they set `name`: sqlite3 to read the save, a scratch folder
# `work` that goes at exit, failing with the script's name, and a save started up to the lobby with its gift taken.
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed to read the save"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$name: $1"; exit 1; }
put() { sqlite3 "$1/save.sqlite" "INSERT OR REPLACE INTO prefs VALUES ('$2', $3)"; }
# start_save PLAYTEST SCRIPTS_FOLDER SAVE_FOLDER
start_save() { "$1" --save-dir "$3" "$2/spend-start.play" >/dev/null 2>&1 || fail "the first start did not reach the lobby"; }
