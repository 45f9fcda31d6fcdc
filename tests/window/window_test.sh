#!/usr/bin/env bash
# The game in a real window: under a virtual display it opens, draws the showcase, takes real mouse clicks and
# typing, and quits properly on SIGTERM with its save flushed.
set -euo pipefail
game=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null || exit 77
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$game" --scene Showcase --save-dir "$work/save" >"$work/log" 2>&1 &
pid=$!
window=$(xdotool search --sync --name Wardgate | head -n 1)
# The window is up before its first frame is drawn; a slow build (the sanitizers) takes a while to read its art.
for _ in $(seq 120); do
  import -window root "$work/first.png" 2>/dev/null && [ "$(convert "$work/first.png" -format %k info:)" -gt 500 ] && break
  sleep 0.5
done
sleep 1
xdotool mousemove --window "$window" 190 217 click 1 # Attack
xdotool mousemove --window "$window" 300 630 click 1 # the name field
xdotool type --delay 30 "Ward"
sleep 1
import -window root "$work/shot.png"
kill -TERM "$pid"
wait "$pid" || { echo "the game did not quit cleanly"; cat "$work/log"; exit 1; }

# The window showed the showcase: the panel's ink and the paper are there, not just the sky.
colours=$(convert "$work/shot.png" -format %k info:)
[ "$colours" -gt 500 ] || { echo "the window shows only $colours colours"; exit 1; }
[ -f "$work/save/save.sqlite" ] || { echo "no save was written"; exit 1; }
mkdir -p "${SHOT_DIR:-$work}" && cp "$work/shot.png" "${SHOT_DIR:-$work}/window-showcase.png"
echo "window test passed"
