#!/usr/bin/env bash
# Runs Orvik in a real window under Xvfb with openbox and saves a screenshot of the screen.
#   scripts/screenshot.sh BINARY OUT.png [SECONDS] [-- xdotool commands run before the shot]
# The screen is 1280 x 800 at 24 bits unless ORVIK_SCREEN gives another, e.g. 1366x768x24.
# ORVIK_FILE names an exercise file to open, as a double click on it would.
set -euo pipefail
binary=$1 out=$2 wait=${3:-5}
shift $(( $# >= 3 ? 3 : $# ))
[[ "${1:-}" == "--" ]] && shift
screen=${ORVIK_SCREEN:-1280x800x24}
[[ "$screen" =~ ^[0-9]+x[0-9]+x(8|16|24)$ ]] || { echo "ORVIK_SCREEN must read WIDTHxHEIGHTxDEPTH" >&2; exit 2; }
source "$(dirname "$0")/x_session.sh"
start_x_session "$screen"
QT_QPA_PLATFORM=xcb "$binary" ${ORVIK_FILE:+"$ORVIK_FILE"} >/dev/null 2>&1 &
session_pids+=($!)
sleep "$wait"
for cmd in "$@"; do eval "xdotool $cmd"; sleep 0.7; done
/usr/bin/import -window root -depth 8 "$out"
