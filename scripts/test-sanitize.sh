#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (or
# $DODOVIR_ASAN_BUILD_DIR) and runs every test there; any sanitizer report fails its test, and
# any failed test makes this exit non-zero.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DODOVIR_ASAN_BUILD_DIR:-$root/build-asan}
bash "$root/scripts/deps.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
  # -O1 keeps the instrumented build and its tests quick enough for CI; no NDEBUG, so the
  # assertions run too. The benchmarks measure nothing useful here.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DDODOVIR_SANITIZE=ON -DDODOVIR_BUILD_BENCH=OFF \
    >/dev/null
fi
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
