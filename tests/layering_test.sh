#!/usr/bin/env bash
# Each folder under src/ is a floor and includes only from its own floor and those below it:
#   platform < model < solution < display < training < nmea, files      (the core, no Qt)
#   < app < render < paper < ui                                         (the Qt floors)
# nmea and files stand side by side: neither includes the other. A Qt header anywhere in the
# core is refused as well. With a folder name it checks that tree instead (the test's own test).
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"
floor_of() {
    case "$1" in
        platform) echo 0 ;; model) echo 1 ;; solution) echo 2 ;; display) echo 3 ;;
        training) echo 4 ;; nmea | files) echo 5 ;; app) echo 6 ;; render) echo 7 ;;
        paper) echo 8 ;; ui) echo 9 ;; *) echo -1 ;;
    esac
}
faults=0
while IFS= read -r file; do
    folder="${file#"$root"/}"
    folder="${folder%%/*}"
    own=$(floor_of "$folder")
    if [[ $own -lt 0 ]]; then
        echo "$file: in no floor"
        faults=$((faults + 1))
        continue
    fi
    while IFS= read -r included; do
        [[ -n "$included" ]] || continue
        to=$(floor_of "$included")
        if [[ $to -lt 0 ]]; then
            echo "$file: includes from $included/, which is no floor"
            faults=$((faults + 1))
        elif [[ $to -gt $own || ($to -eq $own && "$included" != "$folder") ]]; then
            echo "$file: $folder/ includes from $included/, above or beside it"
            faults=$((faults + 1))
        fi
    done < <(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_]*\)/.*|\1|p' "$file")
    if [[ $own -le 5 ]] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
        echo "$file: a Qt header in the core"
        faults=$((faults + 1))
    fi
done < <(find "$root" -name '*.h' -o -name '*.cpp' | grep -v '/resources/' | sort)
if [[ $faults -gt 0 ]]; then
    echo "$faults includes against the floors"
    exit 1
fi
if [[ $# -eq 0 ]]; then
    # The check itself must see a fault: a model file that reaches up into the windows, a
    # files/ file that reaches beside it into nmea/, and a Qt header in the solution.
    probe=$(mktemp -d)
    trap 'rm -rf "$probe"' EXIT
    mkdir -p "$probe/model" "$probe/files" "$probe/solution"
    printf '#include "model/plot_state.h"\n#include "ui/main_form.h"\n' >"$probe/model/a.cpp"
    printf '#include "nmea/sentence.h"\n' >"$probe/files/b.cpp"
    printf '#include <QString>\n' >"$probe/solution/c.cpp"
    if out=$("$0" "$probe"); then
        echo "the check passed a tree that breaks the floors"
        exit 1
    fi
    [[ $(grep -c . <<<"$out") -eq 4 ]] || { echo "the check missed a fault:"; echo "$out"; exit 1; }
fi
echo "layering: every include goes down or stays on its floor"
