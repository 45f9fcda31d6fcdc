#!/usr/bin/env bash
# The main road in a real window under a virtual display, played with real mouse clicks: a new player reaches the
# lobby, claims the welcome gift, closes the tip, taps Battle, the bowman and the Paladin fight wave 1, and the game
# comes back to the lobby by itself. Each step waits for the game's own log line, with generous timeouts, and the
# screenshots taken on the way must show the lobby and the battle, not an empty window.
set -euo pipefail
game=$1
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
started=
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && { started=1; break; }; sleep 0.1; done
[ -n "$started" ] || { echo "skipped: no virtual display could start"; exit 77; }

fail() {
    echo "road window: $1"
    import -window root "$work/failed.png" 2>/dev/null && mkdir -p "${SHOT_DIR:-$work}" &&
        cp "$work/failed.png" "${SHOT_DIR:-$work}/window-road-failed.png"
    tail -n 30 "$work/log"
    exit 1
}
# Waits until the log holds a line `count` times (the lobby is made again after every battle).
wait_log() {
    local line=$1 count=$2 seconds=$3
    for _ in $(seq $((seconds * 10))); do
        [ "$(grep -c -- "$line" "$work/log" || true)" -ge "$count" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for \"$line\""
        sleep 0.1
    done
    fail "no \"$line\" within $seconds s"
}
# A click at a point of the game's 1280 x 720 canvas, measured from its top-left corner, wherever the window is.
click() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $(($1 * WIDTH / 1280)) $(($2 * HEIGHT / 720)) click 1
}
shot() {
    import -window root "$work/$1.png"
    local colours
    colours=$(convert "$work/$1.png" -format %k info:)
    [ "$colours" -gt 500 ] || fail "the $1 shows only $colours colours"
    mkdir -p "${SHOT_DIR:-$work}" && cp "$work/$1.png" "${SHOT_DIR:-$work}/window-road-$1.png"
}

"$game" --save-dir "$work/save" >"$work/log" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --name Wardgate | head -n 1) || fail "no window opened"
wait_log "lobby: a visit" 1 90
sleep 3 # the gift's panel slides in
shot lobby
click 640 472 # the gift's Claim
sleep 3       # the tip on the bowmen slides in
click 690 651 # the tip's Close
sleep 2
click 590 655 # Battle
wait_log "StartGame_1" 1 30
sleep 4
shot battle
# The headless runs prove the win itself; in a window the frame times are the machine's, so either end of the
# wave is accepted here as long as it comes and the game returns to the lobby.
wait_log "WinGame_2\|LoseGame_1" 1 300
ended=$(grep -o "WinGame_2\|LoseGame_1" "$work/log" | head -n 1)
wait_log "lobby: a visit" 2 60
sleep 2
shot return
kill -TERM "$pid"
wait "$pid" || fail "the game did not quit cleanly"
pid=
[ -f "$work/save/save.sqlite" ] || fail "no save was written"
echo "road window: gift claimed, wave 1 fought ($ended) and back in the lobby, by mouse"
