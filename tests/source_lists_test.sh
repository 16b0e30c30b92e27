#!/usr/bin/env bash
# The top CMakeLists.txt names the sources one by one: every .cpp and .h under src/ must be
# named there, or a new file would be left out of the build. Skipped (77) outside a git tree.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files --cached --others --exclude-standard 'src/*.cpp' 'src/*.h' 2>/dev/null) || {
    echo "skipped: not a git work tree"
    exit 77
}
named=$(tr -s ' \t()' '\n\n\n\n' <CMakeLists.txt)
missing=0
for file in $files; do
    [[ -e "$file" ]] || continue
    if ! grep -qxF "$file" <<<"$named"; then
        echo "not named in CMakeLists.txt: $file"
        missing=$((missing + 1))
    fi
done
if [[ $missing -gt 0 ]]; then
    exit 1
fi
echo "source lists: $(echo "$files" | wc -w) files named"
