#!/usr/bin/env bash
# Peak resident memory of Orvik holding 10 plots in a maximised window on a 3840 x 2160
# screen, under Xvfb with openbox, measured by /usr/bin/time -v (package "time").
#   scripts/measure-memory.sh [BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/orvik}
display=:$(( 500 + RANDOM % 100 ))
export DISPLAY=$display XDG_RUNTIME_DIR=$(mktemp -d) QT_QPA_PLATFORM=xcb
log=$(mktemp)
Xvfb "$display" -screen 0 3840x2160x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR" "$log"' EXIT
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & wm=$!
sleep 0.5
/usr/bin/time -v "$binary" 2>"$log" >/dev/null & timer=$!
sleep 5
main=$(xdotool search --onlyvisible --name '^Orvik$' | head -n 1)
geometry=$(xdotool getwindowgeometry "$main" | awk '/Geometry/ {print $2}')
# "Target" sits in the side panel at the right edge of the window.
width=${geometry%x*}
xdotool mousemove --window "$main" $(( width - 10 - 138 + 74 )) 66 click 1
sleep 1
xdotool key Tab Tab Tab
for k in $(seq 0 9); do
    xdotool key ctrl+a type "10:$(printf %02d $(( k * 3 )))"
    xdotool key Tab ctrl+a type "$(( 30 + k ))"
    xdotool key Tab ctrl+a type "$(( 20 - k ))"
    xdotool key Tab Return shift+Tab shift+Tab shift+Tab
done
xdotool key Tab Tab Tab Tab Return
sleep 2
/usr/bin/import -window root /tmp/orvik-memory.png 2>/dev/null || true
pkill -TERM -f "^$binary" || true
wait $timer || true
echo "window: $geometry"
grep -E 'Maximum resident set size' "$log"
