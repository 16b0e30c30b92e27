#!/usr/bin/env bash
# Shows that two builds of Orvik look the same: each runs in a real window under Xvfb with
# openbox, from a settings folder of its own, with the same exercise open, first maximised as
# it starts and then restored to its own size (a double click on the title bar), and the
# screens are compared pixel for pixel with ImageMagick.
#   scripts/compare-look.sh OLD_BINARY NEW_BINARY EXERCISE.orvik [WIDTHxHEIGHTxDEPTH]
# Give an exercise with no dangerous target: the alarm's flashing letter is lit in one shot
# and dark in another. Prints the number of differing pixels of each pair and exits 1 when any differ; the shots
# and a picture of the differences stay in the folder it names.
set -euo pipefail
if (( $# < 3 )); then
    echo "usage: $0 OLD_BINARY NEW_BINARY EXERCISE.orvik [WIDTHxHEIGHTxDEPTH]" >&2
    exit 2
fi
old=$1 new=$2 exercise=$3 screen=${4:-1366x768x24}
repo=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d "${TMPDIR:-/tmp}/orvik-look.XXXXXX")
width=${screen%%x*}
# The pointer goes to the screen's lower right corner, off the picture, so no read-out shows.
corner="mousemove $((width - 60)) 10"
differ=0
for state in maximised restored; do
    steps=()
    if [[ "$state" == restored ]]; then
        steps+=("mousemove $((width / 2)) 9 click --repeat 2 --delay 80 1")
    fi
    steps+=("$corner")
    for build in old new; do
        binary=$old
        [[ "$build" == new ]] && binary=$new
        home=$(mktemp -d "$out/home-$build-$state.XXXXXX")
        HOME=$home XDG_CONFIG_HOME=$home/.config ORVIK_SCREEN=$screen ORVIK_FILE=$exercise \
            "$repo/scripts/screenshot.sh" "$binary" "$out/$state-$build.png" 6 -- "${steps[@]}" >/dev/null 2>&1
    done
    pixels=$(compare -metric AE "$out/$state-old.png" "$out/$state-new.png" "$out/$state-diff.png" 2>&1 || true)
    echo "$state: $pixels differing pixels"
    [[ "$pixels" == 0 ]] || differ=1
done
echo "shots in $out"
exit "$differ"
