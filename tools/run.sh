#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh build
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DHUFFKOD_TESTS=OFF
cmake --build build/release -j "$(nproc 2>/dev/null || echo 2)" --target huffkod
exec build/release/huffkod "$@"
