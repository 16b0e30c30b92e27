#!/usr/bin/env bash
# Runs Orvik in a real window under Xvfb with openbox and saves a screenshot of the screen.
#   scripts/screenshot.sh BINARY OUT.png [SECONDS] [-- xdotool commands run before the shot]
set -euo pipefail
binary=$1 out=$2 wait=${3:-5}
shift $(( $# >= 3 ? 3 : $# ))
[[ "${1:-}" == "--" ]] && shift
display=:$(( 90 + RANDOM % 100 ))
export XDG_RUNTIME_DIR=$(mktemp -d) DISPLAY=$display
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & wm=$!
sleep 0.5
QT_QPA_PLATFORM=xcb "$binary" >/dev/null 2>&1 & app=$!
sleep "$wait"
for cmd in "$@"; do eval "xdotool $cmd"; sleep 0.7; done
/usr/bin/import -window root "$out"
