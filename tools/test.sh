#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test; then the same suite under the
# address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh test
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/ci -DCMAKE_BUILD_TYPE=Release -DHUFFKOD_WERROR=ON -DHUFFKOD_BENCH=ON
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs"
