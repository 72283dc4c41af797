#!/usr/bin/env bash
# Installs what the build and the tests need, then builds and runs every
# test twice: a Release build with the real-window tests (each starts its
# own Xvfb), and an ASan+UBSan build with the headless ones. Any failure
# makes the exit status non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install.sh
jobs=$(nproc)

# The benchmarks are built here too, so they cannot rot; bench/run.sh runs them.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLMOOR_BENCH=ON
cmake --build build/release
ctest --test-dir build/release --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLMOOR_SANITIZE=ON
cmake --build build/sanitize
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs" -LE real-window
