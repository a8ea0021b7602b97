#!/usr/bin/env bash
# Measures every speed and memory target of the threaded command-line tool and of the window
# in one run and writes them as one table: huffkod-cli beside huff0 (fse -h / fse -d) on
# 100 MB and 1 MB of English and Slovak text at each thread count with its peak memory
# (bench/threads.sh), the window's peak opening a 100 MB ".dat" against opening the same text
# as ".txt" (each opening in a process of its own, the two in turn, medians), the memory the
# page "Súbor .dat" adds over a 60 MB file and "Zakóduj text" on 10 MB from the click to the
# boxes filled and painted (window_measure --targets). The machine's load (uptime) goes with
# the figures, before and after: on a shared machine they move with it.
#
#   bench/targets.sh                  # the table to standard output and build/bench-targets.md
#   RUNS=3 THREADS="1 8" bench/targets.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=${RUNS:-5}
cores=$(nproc)
report=$root/build/bench-targets.md
uptime_before=$(uptime)

# The command-line tool's rows, and its texts, huff0 and the Release build they leave.
RUNS=$runs bench/threads.sh >/dev/null
texts=$root/build/bench-texts
out=$root/build/bench-out
cli=$root/build/release-bench/cli/huffkod-cli

# The window in Release, in a folder of its own beside the command-line tool's.
window_build=$root/build/release-window
cmake -S . -B "$window_build" -DCMAKE_BUILD_TYPE=Release -DHUFFKOD_BENCH=ON -DHUFFKOD_TESTS=OFF \
    >/dev/null
cmake --build "$window_build" -j "${JOBS:-4}" --target window_measure >/dev/null
measure=$window_build/bench/window_measure
export QT_QPA_PLATFORM=offscreen HUFFKOD_LANG=sk

median() { sort -n | awk '{ a[NR] = $1 } END { printf "%.1f", a[int((NR + 1) / 2)] }'; }
# The peak in MB above the empty window of opening one file, from window_measure's line.
open_peak() {
    "$measure" --open-peak "$1" | sed -n 's/.*ms, peak \([0-9.]*\) MB above.*/\1/p'
}

txt=$texts/en-100mb.txt
dat=$out/en-100mb.window.dat
"$cli" encode -q -o "$dat" "$txt"
# In the system's cache, as bench/threads.sh reads its files first.
cat "$txt" "$dat" "$texts/en-10mb.txt" >/dev/null
peaks_txt=() peaks_dat=()
for _ in $(seq "$runs"); do
    peaks_txt+=("$(open_peak "$txt")")
    peaks_dat+=("$(open_peak "$dat")")
done
peak_txt=$(printf '%s\n' "${peaks_txt[@]}" | median)
peak_dat=$(printf '%s\n' "${peaks_dat[@]}" | median)
window=$("$measure" --targets "$texts/en-10mb.txt" | grep '^TARGET')
uptime_after=$(uptime)

{
    echo "Measured in one run on $cores cores."
    echo "Load before: $uptime_before"
    echo "Load after:  $uptime_after"
    echo
    echo "## huffkod-cli (bench/threads.sh, medians of $runs interleaved runs)"
    echo
    cat "$root/build/bench-threads.md"
    echo
    echo "## The window"
    echo
    echo "| target | measured |"
    echo "|---|---|"
    echo "| opening the 100 MB English text as \".dat\" peaks at most 100 MB above opening it as \".txt\" | .dat $peak_dat MB, .txt $peak_txt MB above the empty window (medians of $runs): $(awk -v a="$peak_dat" -v b="$peak_txt" 'BEGIN { printf "%+.1f", a - b }') MB |"
    sed -n 's/^TARGET "Súbor .dat" over \(.*\): adds \([0-9.]*\) MB in \([0-9.]*\) ms.*/| "Súbor .dat" over a \1 file adds at most 100 MB | \2 MB, \3 ms (median of 3) |/p' <<<"$window"
    sed -n 's/^TARGET "Zakóduj text" on 10 MB: median \([0-9.]*\) ms.*/| "Zakóduj text" on 10 MB, from the click to the boxes filled, within 100 ms | \1 ms (median of 5) |/p' <<<"$window"
} >"$report.tmp"
mv "$report.tmp" "$report"
cat "$report"
