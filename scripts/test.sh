#!/usr/bin/env bash
# Installs what is missing, builds Orvik with its tests and runs every test through ctest.
#   scripts/test.sh          the normal build and its tests
#   scripts/test.sh --full   first also the sanitizer build with all tests under it and a
#                            short run of every fuzz target (what CI does)
set -euo pipefail
cd "$(dirname "$0")/.."
full=false
[[ "${1:-}" == "--full" ]] && full=true
scripts/install-deps.sh --test
jobs=$(nproc)

if $full; then
    echo "== fuzzing: every target for ${ORVIK_FUZZ_SECONDS:-60} s"
    if [[ -x fuzz/run.sh ]]; then fuzz/run.sh "${ORVIK_FUZZ_SECONDS:-60}"; fi
    echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVIK_SANITIZE=ON -DORVIK_BUILD_BENCH=OFF >/dev/null
    cmake --build build-asan -j "$jobs"
    # Fontconfig and D-Bus keep caches for the life of the process.
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    (cd build-asan && ctest --output-on-failure -j "$jobs")
fi

echo "== build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
cd build && ctest --output-on-failure -j "$jobs"
