#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one for SECONDS_PER_TARGET seconds (60 by
# default) on a copy of its seed corpus, so the corpus in the repository stays as written.
#   fuzz/run.sh [SECONDS_PER_TARGET]
# The build goes to build-fuzz/ under the repository root, or to $ORVIK_FUZZ_BUILD. A failing
# target leaves its input in <build>/artifacts/<target>/ and its log in <build>/logs/; the
# script goes on with the other targets and exits non-zero at the end. Without clang it fuzzes
# nothing and exits 77, the usual "skipped", so that a caller can tell it from a clean run.
set -euo pipefail

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [SECONDS_PER_TARGET]" >&2
    exit 2
fi

if ! command -v clang++ >/dev/null 2>&1 || ! command -v clang >/dev/null 2>&1; then
    echo "fuzz: clang not found, skipped"
    exit 77
fi

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVIK_FUZZ_BUILD:-$repo/build-fuzz}"
targets=(fuzz_text_to_float fuzz_text_to_time fuzz_format_float fuzz_nmea_sentence fuzz_exercise_reader
         fuzz_problem_set_reader fuzz_results_csv)

generator=()
if command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
fi
CC=clang CXX=clang++ cmake -S "$repo/fuzz" -B "$build" ${generator[@]+"${generator[@]}"} >/dev/null
cmake --build "$build"

work="$(mktemp -d "${TMPDIR:-/tmp}/orvik-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1

show_hex() {
    if command -v xxd >/dev/null 2>&1; then
        xxd "$1"
    else
        od -A x -t x1z -v "$1"
    fi
}

failed=0
for target in "${targets[@]}"; do
    corpus="$work/$target"
    cp -r "$repo/fuzz/corpus/$target" "$corpus"
    artifacts="$build/artifacts/$target"
    rm -rf "$artifacts"
    mkdir -p "$artifacts" "$build/logs"
    log="$build/logs/$target.log"

    if "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1; then
        runs="$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -n 1)"
        echo "fuzz $target: ok (${runs:-?} runs)"
    else
        failed=1
        echo "fuzz $target: FAILED"
        echo "---- last lines of $log"
        tail -n 40 "$log"
        found=0
        for input in "$artifacts"/*; do
            [[ -f "$input" ]] || continue
            found=1
            echo "---- failing input: $input"
            show_hex "$input"
        done
        if [[ "$found" == 0 ]]; then
            echo "---- no failing input was written; see $log"
        fi
    fi
done

exit "$failed"
