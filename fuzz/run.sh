#!/usr/bin/env bash
# Runs fuzz targets for a bounded time each and fails on the first finding (a crash, a
# sanitizer report, a leak, a timeout or running out of memory).
# Usage: fuzz/run.sh [TARGET...]      (all targets when none is named)
#   FUZZ_SECONDS  time per target; unless set, FUZZ_TOTAL_SECONDS (180 unless set) shared out
#                 over the targets run; longer runs just raise it (FUZZ_SECONDS=3600)
#   FUZZ_BUILD    the build folder holding the targets, build/fuzz unless set
# Each run starts from a temporary copy of fuzz/corpus/TARGET, so the committed seeds stay as
# they are. An input that breaks a target is kept as FUZZ_BUILD/findings/TARGET-crash-*; rerun
# it with FUZZ_BUILD/fuzz/TARGET FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build/fuzz}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_parse fuzz_decode fuzz_roundtrip fuzz_weights
    fuzz_decode_steps fuzz_tree fuzz_anatomy fuzz_statistics)
# The phase takes about the same time whatever the number of targets.
total=${FUZZ_TOTAL_SECONDS:-180}
seconds=${FUZZ_SECONDS:-$(( (total + ${#targets[@]} - 1) / ${#targets[@]} ))}

# Longest input per target: the decoder's plain yardstick compares every character with all
# 256 codes, so its inputs stay shorter.
max_len_of() {
    case "$1" in
    fuzz_decode) echo 2048 ;;
    *) echo 4096 ;;
    esac
}

mkdir -p "$build/findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
summary=()
for target in "${targets[@]}"; do
    binary=$build/fuzz/$target
    if [ ! -x "$binary" ]; then
        echo "fuzz/run.sh: $binary is not built" >&2
        exit 1
    fi
    corpus=$work/$target
    mkdir -p "$corpus"
    cp fuzz/corpus/"$target"/* "$corpus"/
    log=$work/$target.log
    echo "== $target: $seconds s"
    status=0
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} TMPDIR=$work \
        "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len="$(max_len_of "$target")" -print_final_stats=1 \
        -artifact_prefix="$build/findings/$target-" "$corpus" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log" >&2
        echo "fuzz/run.sh: $target found a fault (exit $status); input in $build/findings/" >&2
        exit 1
    fi
    grep -E "^#[0-9]+[[:space:]]+DONE" "$log" || true
    summary+=("$target: ${runs:-?} runs in $seconds s, corpus of $(ls "$corpus" | wc -l) inputs")
done
printf '%s\n' "${summary[@]}"
