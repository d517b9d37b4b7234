#!/usr/bin/env bash
# Builds everything and runs every test. FK_SANITIZE=1 builds with ASan+UBSan into build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=build
flags=(-DFK_TESTS=ON -DFK_BENCH=ON)
if [ "${FK_SANITIZE:-0}" = 1 ]; then
  build=build-asan
  flags=(-DFK_TESTS=ON -DFK_SANITIZE=ON -DFK_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
fi
cmake -S . -B "$build" -G Ninja "${flags[@]}"
cmake --build "$build" -j"$(nproc)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" -j"$(nproc)" --output-on-failure
# The sanitizer run also fuzzes each fuzz target for a short while (scripts/fuzz.sh).
if [ "${FK_SANITIZE:-0}" = 1 ]; then bash scripts/fuzz.sh; fi
