#!/usr/bin/env bash
# Installs what is missing, builds Orvik with its tests and runs every test through ctest.
#   scripts/test.sh          the normal build and its tests
#   scripts/test.sh --full   first also the sanitizer build with all tests under it and a
#                            short run of every fuzz target (what CI does); fails when the
#                            fuzz targets cannot be built and run
set -euo pipefail
cd "$(dirname "$0")/.."
full=false
[[ "${1:-}" == "--full" ]] && full=true
scripts/install-deps.sh --test
jobs=$(nproc)

if $full; then
    echo "== fuzzing: every target for ${ORVIK_FUZZ_SECONDS:-60} s"
    # A skipped run (77, no clang) fails here as any other: --full promises the fuzzing.
    fuzz_status=0
    bash fuzz/run.sh "${ORVIK_FUZZ_SECONDS:-60}" || fuzz_status=$?
    if (( fuzz_status != 0 )); then
        echo "== fuzzing did not pass (fuzz/run.sh exit $fuzz_status); --full stops here"
        exit 1
    fi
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
