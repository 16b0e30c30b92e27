#!/usr/bin/env bash
# Orvik in a real X server (Xvfb, 1366 x 768) with a real window manager (openbox):
#  1. the program itself: the splash first, the main window "Orvik" only after 3 seconds;
#  2. the window check binary: sizes, stacking, minimising, focus and the work area as the window manager
#     sees them.
# Exits 77 (skipped) where Xvfb or openbox is missing.
set -euo pipefail
orvik=$1 check=$2
for tool in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../scripts/x_session.sh"
start_x_session 1366x768x24
export QT_QPA_PLATFORM=xcb

visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
start=$(date +%s%N)
"$orvik" >/dev/null 2>&1 & app=$!
session_pids+=($app)
splash_seen=false main_at=""
for _ in $(seq 150); do
    if visible '^Orvik$'; then
        main_at=$(date +%s%N)
        break
    fi
    visible '^AboutBox$' && splash_seen=true
    sleep 0.1
done
[[ -n "$main_at" ]] || { echo "FAIL: the main window never appeared"; exit 1; }
$splash_seen || { echo "FAIL: no splash before the main window"; exit 1; }
waited_ms=$(( (main_at - start) / 1000000 ))
echo "splash seen; main window after ${waited_ms} ms"
(( waited_ms >= 3000 )) || { echo "FAIL: the main window came before the splash's 3 seconds"; exit 1; }
sleep 0.5
if visible '^AboutBox$'; then
    echo "FAIL: the splash is still shown beside the main window"
    exit 1
fi
kill "$app"
wait "$app" 2>/dev/null || true

"$check"

# The floating panels on the tall screen where the band has no room.
(
    start_x_session 1280x1024x24
    export QT_QPA_PLATFORM=xcb
    "$check" --gtest_filter='RealWindowTest.FloatingPanels*'
)

# The work area again on a wider screen of its own.
(
    start_x_session 1920x1080x24
    export QT_QPA_PLATFORM=xcb
    "$check" --gtest_filter='RealWindowTest.WorkArea*'
)
