#!/usr/bin/env bash
# The windows read the plot document's snapshot and never solve behind its back: no source of
# the Qt floors but the document itself calls a routine that solves or judges the plot. The
# paper floor is left out: the plotting sheet prints the document's snapshot, but the answer
# key solves the practice problem it prints, a plot of its own.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"
solving='(^|[^:A-Za-z_])(SolveAllTargets|SolveTarget|SolvePlot|SnapshotOf|FiguresOf|TrialOfState|CheckTargetManoeuvre|TrackFitRmsNm|DangerOf|DangerousLetters|AlarmText|Redraw|RecordRadarDrawing)\('
found=$(grep -rnE "$solving" "$root/app" "$root/render" "$root/ui" --include='*.cpp' |
    grep -v "^$root/app/plot_document.cpp:" || true)
if [[ -n "$found" ]]; then
    echo "a view works out what the snapshot holds:"
    echo "$found"
    exit 1
fi
if [[ $# -eq 0 ]]; then
    # The check must see a call: a window that judges a danger itself.
    probe=$(mktemp -d)
    trap 'rm -rf "$probe"' EXIT
    mkdir -p "$probe/app" "$probe/render" "$probe/ui"
    printf 'bool d = IsDangerous(DangerOf(state, target));\n' >"$probe/ui/w.cpp"
    if "$0" "$probe" >/dev/null; then
        echo "the check passed a window that solves"
        exit 1
    fi
fi
echo "views: none solves"
