#!/usr/bin/env bash
# Peak resident memory, by /usr/bin/time -v (package "time"), of two windows maximised on a
# 3840 x 2160 screen under Xvfb with openbox, one after the other in the same X server:
#  - Orvik's main window holding ten targets of ten observations each;
#  - an empty Qt main window with a menu bar, the least any such window costs;
# and the first over the second. Both come from the measuring program built with the tests
# (tests/memory_probe.cpp), which shows the window, lets it stand three seconds and ends.
#   scripts/measure-memory.sh [ORVIK_BINARY]
# The measuring program is looked for beside the binary, in tests/ of its build folder, or
# where ORVIK_MEMORY_PROBE says.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/orvik}
probe=${ORVIK_MEMORY_PROBE:-$(dirname "$binary")/tests/orvik_memory_probe}
if [[ ! -x "$probe" ]]; then
    echo "no measuring program at $probe: build the tests first" >&2
    exit 1
fi
source scripts/x_session.sh
start_x_session 3840x2160x24
export QT_QPA_PLATFORM=xcb

# Peak resident set size in kilobytes of one run of the measuring program.
peak() {
    local log
    log=$(mktemp)
    session_files+=("$log")
    /usr/bin/time -v "$probe" "$1" 2>"$log" >/dev/null
    awk -F': ' '/Maximum resident set size/ {print $2}' "$log"
}

empty=$(peak empty)
orvik=$(peak orvik)
echo "empty main window with a menu bar: Maximum resident set size (kbytes): $empty"
echo "Orvik, 10 targets x 10 observations: Maximum resident set size (kbytes): $orvik"
awk -v o="$orvik" -v e="$empty" 'BEGIN { printf "Orvik / empty window: %.2f (%.0f MB / %.0f MB)\n", o / e, o / 1024, e / 1024 }'
