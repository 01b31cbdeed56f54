#!/usr/bin/env bash
# Plays one level in the real window under an X server (run it inside xvfb-run): xdotool taps
# the start screen, slides the chef left and right with the left button held, then taps
# Continue on the finish screen until the game has finished its level and exits.
# Usage: xvfb_play_level.sh BINARY DATA_DIR; the game's output lands in DATA_DIR/out and err.
set -euo pipefail
binary=$1
data=$2
mkdir -p "$data"
"$binary" --window 540x960 --levels 1 --report=jsonl --data-dir "$data" >"$data/out" 2>"$data/err" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "Cooking Runner" | head -n 1)
xdotool mousemove --window "$window" 270 480 mousedown 1 && sleep 0.2 && xdotool mouseup 1
sleep 0.5
xdotool mousemove --window "$window" 270 700 mousedown 1
for x in 220 170 220 270 320 370 320 270; do
  sleep 0.3
  xdotool mousemove --window "$window" "$x" 700
done
xdotool mouseup 1
# The finish screen's Continue button, bottom centre; taps before it shows do nothing.
for _ in $(seq 1 180); do
  kill -0 "$game" 2>/dev/null || break
  xdotool mousemove --window "$window" 270 840 mousedown 1 && sleep 0.1 && xdotool mouseup 1 || true
  sleep 0.4
done
wait "$game"
