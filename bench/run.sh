#!/usr/bin/env bash
# Builds the benchmarks in Release mode and runs them on the 10 MB English and Slovak texts.
# Extra arguments go to Google Benchmark, e.g. --benchmark_repetitions=5.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh test
texts=build/bench-texts
# The texts come from documents every Debian machine here carries (Vim's manual, Slovak
# message catalogues); HUFFKOD_TEXTS_SCRIPT names the script that assembles them.
bash "${HUFFKOD_TEXTS_SCRIPT:-../shared/data/make-bench-texts.sh}" "$texts" >/dev/null
cmake -S . -B build/release-bench -DCMAKE_BUILD_TYPE=Release -DHUFFKOD_BENCH=ON -DHUFFKOD_WINDOW=OFF \
    -DHUFFKOD_TESTS=OFF >/dev/null
cmake --build build/release-bench -j "$(nproc 2>/dev/null || echo 2)" --target engine_bench
for lang in en sk; do
    echo "== $lang-10mb.txt"
    HUFFKOD_BENCH_TEXT="$texts/$lang-10mb.txt" build/release-bench/bench/engine_bench "$@"
done
