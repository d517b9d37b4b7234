#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan into build-fuzz/ and runs them.
#
#   bash scripts/fuzz.sh                  each target for 20 s, as CI does
#   bash scripts/fuzz.sh TARGET SECONDS   one target (level_design, console, prefs_file) for
#                                         long, on every core: a crash stops it and its input is
#                                         written to build-fuzz/fuzz-crashes/
#
# A crashing input, once fixed, goes into tests/fuzz/regressions/TARGET/ so that every build's
# fuzz_replay tests run it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export CC=clang-14 CXX=clang++-14
cmake -S . -B build-fuzz -G Ninja -DFK_TESTS=OFF -DFK_BENCH=OFF -DFK_SANITIZE=ON -DFK_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzzers
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
[ -x /usr/lib/llvm-14/bin/llvm-symbolizer ] && export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
if [ $# -eq 0 ]; then
  ctest --test-dir build-fuzz -L fuzz -j3 --output-on-failure
  grep -h "stat::number_of_executed_units" build-fuzz/Testing/Temporary/LastTest.log || true
  exit 0
fi
target=$1
seconds=${2:-600}
case $target in
  level_design) seeds="scenes/levels/hummus scenes/levels/grill" ;;
  console) seeds=tests/e2e ;;
  prefs_file) seeds=tests/fuzz/corpus/prefs_file ;;
  *) echo "unknown target $target (level_design, console, prefs_file)" >&2; exit 2 ;;
esac
mkdir -p "build-fuzz/fuzz-corpus/$target" build-fuzz/fuzz-crashes
jobs=$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))
"build-fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=15 -rss_limit_mb=2560 \
  -print_final_stats=1 -jobs="$jobs" -workers="$jobs" \
  -artifact_prefix="build-fuzz/fuzz-crashes/$target-" \
  "build-fuzz/fuzz-corpus/$target" $seeds "tests/fuzz/regressions/$target"
