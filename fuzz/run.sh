#!/usr/bin/env bash
# Runs fuzz targets for a bounded time each and fails on the first finding (a crash, a
# sanitizer report, a leak, a timeout or running out of memory).
# Usage: fuzz/run.sh [TARGET...]      (all targets when none is named)
#   FUZZ_SECONDS  time per target; unless set, FUZZ_TOTAL_SECONDS (180 unless set) shared out
#                 over the targets run; longer runs just raise it (FUZZ_SECONDS=3600)
#   FUZZ_BUILD    the build folder holding the targets, build/fuzz unless set
#   FUZZ_JOBS     targets run at once, one a processor unless set
# Each run starts from a temporary copy of fuzz/corpus/TARGET, so the committed seeds stay as
# they are. An input that breaks a target is kept as FUZZ_BUILD/findings/TARGET-crash-*; rerun
# it with FUZZ_BUILD/fuzz/TARGET FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build/fuzz}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_parse fuzz_decode fuzz_roundtrip fuzz_weights
    fuzz_decode_steps fuzz_tree fuzz_anatomy fuzz_statistics)
# The whole time is shared out, so that the phase takes about as long whatever the number of
# targets.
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
for target in "${targets[@]}"; do
    if [ ! -x "$build/fuzz/$target" ]; then
        echo "fuzz/run.sh: $build/fuzz/$target is not built" >&2
        exit 1
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One target's run, from a copy of its corpus, with a scratch folder of its own; its status is
# libFuzzer's.
run_target() {
    local target=$1
    mkdir -p "$work/$target" "$work/$target.tmp"
    cp fuzz/corpus/"$target"/* "$work/$target"/
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} TMPDIR=$work/$target.tmp \
        "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len="$(max_len_of "$target")" -print_final_stats=1 \
        -artifact_prefix="$build/findings/$target-" "$work/$target" >"$work/$target.log" 2>&1
}
# A target fuzzes on one processor, so as many run at once as there are processors
# (FUZZ_JOBS sets it): each gets its seconds all the same, in a fraction of the time.
jobs=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 1)}
declare -A target_of status_of
running=0
collect() {
    local pid status=0
    wait -n -p pid || status=$?
    status_of[${target_of[$pid]}]=$status
    running=$((running - 1))
}
for target in "${targets[@]}"; do
    [ "$running" -lt "$jobs" ] || collect
    echo "== $target: $seconds s"
    run_target "$target" &
    target_of[$!]=$target
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    collect
done

failed=0
summary=()
for target in "${targets[@]}"; do
    log=$work/$target.log
    if [ "${status_of[$target]}" -ne 0 ]; then
        tail -n 60 "$log" >&2
        echo "fuzz/run.sh: $target found a fault (exit ${status_of[$target]});" \
            "input in $build/findings/" >&2
        failed=1
        continue
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    grep -E "^#[0-9]+[[:space:]]+DONE" "$log" | sed "s/^/$target: /" || true
    summary+=("$target: ${runs:-?} runs in $seconds s, corpus of $(ls "$work/$target" | wc -l) inputs")
done
printf '%s\n' "${summary[@]}"
exit $failed
