#!/usr/bin/env bash
# Which lines of the engine the fuzz targets never run.
#
# Builds the fuzz targets with clang's source-based coverage (no sanitizers, so only the
# engine's own lines count), grows a corpus for each target from its seeds in fuzz/corpus for
# FUZZ_SECONDS (30 unless set; 0 takes the seeds alone), runs every input of that corpus once
# and prints the coverage of each engine source the targets link, then every line of them that
# never ran, as FILE:LINE: source. fuzz/README.md says why the lines listed there stay unrun.
# Usage: fuzz/coverage.sh [TARGET...]      (all targets when none is named)
#   FUZZ_SECONDS    time per target to grow the corpus
#   COVERAGE_BUILD  the build folder, build/fuzz-coverage unless set
# The corpora are kept in COVERAGE_BUILD/corpus, so a second run goes on from the first.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
build=${COVERAGE_BUILD:-build/fuzz-coverage}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_parse fuzz_decode fuzz_roundtrip)
jobs=$(($(nproc) < 4 ? $(nproc) : 4))

flags="-fprofile-instr-generate -fcoverage-mapping"
CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHUFFKOD_FUZZ=ON \
    -DHUFFKOD_WINDOW=OFF -DHUFFKOD_TESTS=OFF -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_targets >/dev/null

profiles=$build/profiles
rm -rf "$profiles"
mkdir -p "$profiles"
objects=()
for target in "${targets[@]}"; do
    binary=$build/fuzz/$target
    corpus=$build/corpus/$target
    mkdir -p "$corpus"
    cp -n fuzz/corpus/"$target"/* "$corpus"/
    if [ "$seconds" -gt 0 ]; then
        # The same bounds as fuzz/run.sh; this run's own counts are not kept.
        max_len=4096
        [ "$target" = fuzz_decode ] && max_len=2048
        LLVM_PROFILE_FILE=/dev/null TMPDIR=$profiles "$binary" -max_total_time="$seconds" \
            -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" "$corpus" \
            >"$build/$target-grow.log" 2>&1
    fi
    # Every input of the corpus once, counted.
    find "$corpus" -type f -print0 |
        LLVM_PROFILE_FILE=$profiles/$target-%p.profraw TMPDIR=$profiles \
            xargs -0 "$binary" >"$build/$target-replay.log" 2>&1
    echo "$target: $(find "$corpus" -type f | wc -l) inputs"
    objects+=(-object "$binary")
done

llvm-profdata merge -sparse "$profiles"/*.profraw -o "$build/fuzz.profdata"
# The engine's sources the targets link; the others (the code tree, the build steps, the
# statistics and so on) are no part of what the fuzzers test and do not show up at all.
sources=()
for source in engine/*/*.cpp; do
    sources+=("$PWD/$source")
done
llvm-cov report "${objects[@]:1}" -instr-profile="$build/fuzz.profdata" "${sources[@]}"
echo
echo "Lines never run:"
llvm-cov show "${objects[@]:1}" -instr-profile="$build/fuzz.profdata" -format=text \
    -show-instantiations=false "${sources[@]}" |
    awk -v root="$PWD/" '
        /^\/.*:$/ { file = substr($0, 1, length($0) - 1); sub(root, "", file); next }
        # "  LINE|  COUNT|source": a count of 0 is a line that never ran.
        match($0, /^ *[0-9]+\| *0\|/) {
            split($0, parts, "|")
            line = parts[1]; gsub(/ /, "", line)
            text = substr($0, RSTART + RLENGTH)
            print file ":" line ":" text
            unrun++
        }
        END { print unrun + 0 " lines" }'
