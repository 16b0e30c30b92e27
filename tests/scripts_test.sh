#!/usr/bin/env bash
# The helper scripts as a developer runs them:
#  1. scripts/test.sh --full fails at the fuzzing step, before it builds anything, where clang
#     is missing; fuzz/run.sh alone then says it skipped and exits 77;
#  2. scripts/screenshot.sh takes the screen size from ORVIK_SCREEN;
#  3. scripts/measure-memory.sh ends the program it started and no other process, even one
#     whose command line starts with the same path.
# Exits 77 (skipped) where Xvfb, openbox, xdotool, ImageMagick or time is missing.
set -euo pipefail
orvik=$1
for tool in Xvfb openbox xdotool xprop identify /usr/bin/import /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
decoy=""
cleanup() {
    if [[ -n "$decoy" ]]; then kill "$decoy" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

echo "== 1. --full without clang"
# Every command of the machine but clang; cmake only notes that it was called, so nothing is
# built, and apt-get installs nothing.
bin="$work/bin"
mkdir "$bin"
for dir in /usr/local/bin /usr/bin /bin /usr/local/sbin /usr/sbin /sbin; do
    for tool in "$dir"/*; do
        name=${tool##*/}
        [[ -e "$bin/$name" || "$name" =~ ^clang(\+\+)?(-[0-9.]+)?$ ]] && continue
        ln -s "$tool" "$bin/$name"
    done
done
rm -f "$bin/cmake" "$bin/apt-get" "$bin/sudo"
printf '#!/bin/sh\necho "cmake $*" >>"%s/cmake-calls"\nexit 1\n' "$work" >"$bin/cmake"
printf '#!/bin/sh\necho "apt-get would install: $*" >&2\nexit 1\n' >"$bin/apt-get"
chmod +x "$bin/cmake" "$bin/apt-get"

status=0
PATH="$bin" bash "$repo/fuzz/run.sh" 1 >"$work/fuzz.log" 2>&1 || status=$?
(( status == 77 )) || fail "fuzz/run.sh without clang exits $status, not 77 (skipped)"
grep -q "clang not found" "$work/fuzz.log" || fail "fuzz/run.sh does not say that clang is missing"

status=0
PATH="$bin" ORVIK_FUZZ_SECONDS=1 bash "$repo/scripts/test.sh" --full >"$work/full.log" 2>&1 || status=$?
(( status != 0 )) || fail "scripts/test.sh --full passes without clang"
grep -q "fuzzing did not pass" "$work/full.log" || fail "scripts/test.sh --full does not stop at the fuzzing"
if [[ -e "$work/cmake-calls" ]]; then
    fail "scripts/test.sh --full went on to build: $(head -n 1 "$work/cmake-calls")"
fi
(( failures == 0 )) || sed 's/^/    /' "$work/full.log"

echo "== 2. screenshot at 1366 x 768"
ORVIK_SCREEN=1366x768x24 "$repo/scripts/screenshot.sh" "$orvik" "$work/shot.png" 1
size=$(identify -format '%wx%h' "$work/shot.png")
[[ "$size" == 1366x768 ]] || fail "the screenshot is $size, not 1366x768"

echo "== 3. measure-memory ends its own program only"
# Another process whose command line starts with the program's path.
bash -c 'exec -a "$0" sleep 120' "$orvik" &
decoy=$!
"$repo/scripts/measure-memory.sh" "$orvik" >"$work/memory.log" 2>&1 || fail "measure-memory.sh failed"
grep -q "Maximum resident set size" "$work/memory.log" || fail "measure-memory.sh printed no peak: $(cat "$work/memory.log")"
kill -0 "$decoy" 2>/dev/null || fail "measure-memory.sh ended another process that started with $orvik"

(( failures == 0 )) && echo "scripts: all checks passed"
exit $(( failures > 0 ))
