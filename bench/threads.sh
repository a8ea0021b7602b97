#!/usr/bin/env bash
# Times huffkod-cli encode and decode on every core beside the huff0 entropy coder (fse -h and
# fse -d), file to file and into /dev/null, at 1 thread, 4, 8 and one a core, on 100 MB of
# English and Slovak text, and at 1 MB against huff0; with huffkod-cli's peak memory at each
# thread count and a warm memcpy of the text as the floor. Runs are interleaved (one of each
# tool in turn, RUNS times) and medians reported; the machine's load average goes with them.
#
#   bench/threads.sh                  # tables to standard output and build/bench-threads.md
#   RUNS=3 THREADS="1 8" bench/threads.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
tools/deps.sh compare

runs=${RUNS:-7}
cores=$(nproc)
threads=${THREADS:-1 4 8 $cores}
report=$root/build/bench-threads.md
BENCH_TARGETS="huffkod-cli memcpy_measure"
# shellcheck source=bench/setup.sh
source bench/setup.sh
memcpy=$root/build/release-bench/bench/memcpy_measure

# Milliseconds of one run of a shell command.
once_ms() {
    local start end
    start=$(date +%s%N)
    sh -c "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}
median() { sort -n | awk '{ a[NR] = $1 } END { printf "%.1f", a[int((NR + 1) / 2)] / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
peak_mb() {
    /usr/bin/time -f '%M' -o "$out/time.txt" sh -c "$1" >/dev/null 2>&1
    awk '{ printf "%.1f", $1 / 1024 }' "$out/time.txt"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
{
    echo "huffkod-cli on $cores cores, medians of $runs interleaved runs; load average before: $load_before"
    echo
    echo "| text | threads | encode file / huff0 | decode file / huff0 | encode /dev/null / huff0 | decode /dev/null / huff0 | encode MB/s (share of memcpy) | peak MB encode / decode |"
    echo "|---|---|---|---|---|---|---|---|"
} >"$report.tmp"
for size in 100 1; do
    for lang in en sk; do
        in=$texts/$lang-${size}mb.txt
        name=$lang-${size}mb
        bytes=$(stat -c %s "$in")
        "$fse" -h -f "$in" "$out/$name.huf" >/dev/null 2>&1
        "$cli" encode -q -o "$out/$name.dat" "$in"
        cmp -s <("$cli" decode -q "$out/$name.dat") "$in" || { echo "huffkod-cli lost $name" >&2; exit 1; }
        copy_ms=$("$memcpy" "$in")
        list=$([ "$size" = 1 ] && echo "1 $cores" || echo "$threads")
        declare -A t=()
        for _ in $(seq "$runs"); do
            t[fe]+="$(once_ms "$fse -h -f $in $out/$name.f.huf") "
            t[fd]+="$(once_ms "$fse -d -f $out/$name.huf $out/$name.f.txt") "
            t[fen]+="$(once_ms "$fse -h -f $in /dev/null") "
            t[fdn]+="$(once_ms "$fse -d -f $out/$name.huf /dev/null") "
            for n in $list; do
                t[e$n]+="$(once_ms "$cli encode -q -T $n -o - $in > $out/$name.h.dat") "
                t[d$n]+="$(once_ms "$cli decode -q -T $n $out/$name.dat > $out/$name.h.txt") "
                t[en$n]+="$(once_ms "$cli encode -q -T $n -o - $in > /dev/null") "
                t[dn$n]+="$(once_ms "$cli decode -q -T $n $out/$name.dat > /dev/null") "
            done
        done
        declare -A m=()
        for key in "${!t[@]}"; do
            m[$key]=$(tr ' ' '\n' <<<"${t[$key]}" | grep . | median)
        done
        for n in $list; do
            speed=$(awk -v b="$bytes" -v ms="${m[en$n]}" 'BEGIN { printf "%.0f", b / 1000 / ms }')
            share=$(ratio "$copy_ms" "${m[en$n]}")
            pe=$(peak_mb "$cli encode -q -T $n -o - $in > /dev/null")
            pd=$(peak_mb "$cli decode -q -T $n $out/$name.dat > /dev/null")
            echo "| $name | $n | $(ratio "${m[e$n]}" "${m[fe]}") (${m[e$n]%.*} / ${m[fe]%.*} ms) | $(ratio "${m[d$n]}" "${m[fd]}") (${m[d$n]%.*} / ${m[fd]%.*} ms) | $(ratio "${m[en$n]}" "${m[fen]}") | $(ratio "${m[dn$n]}" "${m[fdn]}") | $speed ($share) | $pe / $pd |" >>"$report.tmp"
        done
        unset t m
    done
done
{
    echo
    echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg). Times are huffkod-cli's divided by huff0's"
    echo "(below 1: faster); the memcpy share is a warm copy's time divided by encoding's into /dev/null."
} >>"$report.tmp"
mv "$report.tmp" "$report"
cat "$report"
