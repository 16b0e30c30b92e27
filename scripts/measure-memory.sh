#!/usr/bin/env bash
# Peak resident memory of Orvik holding 10 plots in a maximised window on a 3840 x 2160
# screen, under Xvfb with openbox, measured by /usr/bin/time -v (package "time").
#   scripts/measure-memory.sh [BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/orvik}
source scripts/x_session.sh
start_x_session 3840x2160x24
export QT_QPA_PLATFORM=xcb
log=$(mktemp)
session_files+=("$log")
/usr/bin/time -v "$binary" 2>"$log" >/dev/null & timer=$!
session_pids+=($timer)
sleep 5
# The program is the one child of time; it alone is ended at the end.
app=$(pgrep -P "$timer")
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
/usr/bin/import -window root -depth 8 /tmp/orvik-memory.png 2>/dev/null || true
kill -TERM "$app" || true
wait "$timer" || true
echo "window: $geometry"
grep -E 'Maximum resident set size' "$log"
