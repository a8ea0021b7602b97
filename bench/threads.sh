#!/usr/bin/env bash
# Times huffkod-cli encode and decode on every core beside the huff0 entropy coder (fse -h and
# fse -d), file to file and into /dev/null, at 1 thread, 4, 8 and one a core, on 100 MB of
# English and Slovak text, and at 1 MB; with huffkod-cli's peak memory at each thread count and
# a warm memcpy of the text as the floor. Both tools are started without a shell
# (spawn_measure): a shell's start, and the clock read around it, took about 5 ms a run here, as
# much as the work at a megabyte and a seventh of eight threads' at 100 MB. Runs are interleaved (one of each tool in
# turn, RUNS times, ten times as many at 1 MB) and medians reported; the machine's load average
# goes with them.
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
BENCH_TARGETS="huffkod-cli memcpy_measure spawn_measure"
# shellcheck source=bench/setup.sh
source bench/setup.sh
memcpy=$root/build/release-bench/bench/memcpy_measure
spawn=$root/build/release-bench/bench/spawn_measure

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# Milliseconds as shown: whole ones, tenths below ten.
shown() { awk -v v="$1" 'BEGIN { printf (v < 10 ? "%.1f" : "%.0f"), v }'; }
peak_mb() {
    /usr/bin/time -f '%M' -o "$out/time.txt" sh -c "$1" >/dev/null 2>&1
    awk '{ printf "%.1f", $1 / 1024 }' "$out/time.txt"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
{
    echo "huffkod-cli on $cores cores, medians of $runs interleaved runs ($((10 * runs)) at 1 MB); load average before: $load_before"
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
        # Read into the system's cache first, as huffkod-cli reads a file it has not seen: this
        # machine's cache is let go of between runs (the host takes memory back), a run that
        # reads the disk measures the disk, and the pieces a file was cached in before (2 MiB
        # or 4 KiB, as the writing or reading left them) moved eight threads' counting of 100 MB
        # between 13 and 18 ms.
        dd if="$in" iflag=nocache count=0 status=none
        dd if="$out/$name.dat" iflag=nocache count=0 status=none
        "$cli" encode -q -o - "$in" >/dev/null
        "$cli" decode -q "$out/$name.dat" >/dev/null
        cat "$out/$name.huf" >/dev/null
        declare -A m=()
        keys=(fe fd fen fdn)
        args=("$fse" -h -f "$in" "$out/$name.f.huf" -- "$fse" -d -f "$out/$name.huf" "$out/$name.f.txt"
            -- "$fse" -h -f "$in" /dev/null -- "$fse" -d -f "$out/$name.huf" /dev/null)
        for n in $list; do
            keys+=("e$n" "d$n" "en$n" "dn$n")
            args+=(-- "@$out/$name.h.dat" "$cli" encode -q -T "$n" -o - "$in"
                -- "@$out/$name.h.txt" "$cli" decode -q -T "$n" "$out/$name.dat"
                -- "$cli" encode -q -T "$n" -o - "$in" -- "$cli" decode -q -T "$n" "$out/$name.dat")
        done
        mapfile -t medians < <("$spawn" "$([ "$size" = 1 ] && echo $((10 * runs)) || echo "$runs")" "${args[@]}")
        for k in "${!keys[@]}"; do
            m[${keys[$k]}]=${medians[$k]}
        done
        for n in $list; do
            speed=$(awk -v b="$bytes" -v ms="${m[en$n]}" 'BEGIN { printf "%.0f", b / 1000 / ms }')
            share=$(ratio "$copy_ms" "${m[en$n]}")
            pe=$(peak_mb "$cli encode -q -T $n -o - $in > /dev/null")
            pd=$(peak_mb "$cli decode -q -T $n $out/$name.dat > /dev/null")
            echo "| $name | $n | $(ratio "${m[e$n]}" "${m[fe]}") ($(shown "${m[e$n]}") / $(shown "${m[fe]}") ms) | $(ratio "${m[d$n]}" "${m[fd]}") ($(shown "${m[d$n]}") / $(shown "${m[fd]}") ms) | $(ratio "${m[en$n]}" "${m[fen]}") | $(ratio "${m[dn$n]}" "${m[fdn]}") | $speed ($share) | $pe / $pd |" >>"$report.tmp"
        done
        unset m
    done
done
{
    echo
    echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg). Times are huffkod-cli's divided by huff0's"
    echo "(below 1: faster); the memcpy share is a warm copy's time divided by encoding's into /dev/null."
    echo "Both tools are started without a shell (spawn_measure)."
} >>"$report.tmp"
mv "$report.tmp" "$report"
cat "$report"
