#!/usr/bin/env bash
# Times huffkod-cli encode and decode from file to file beside the huff0 entropy coder
# (fse -h / fse -d), zstd -1, gzip -1 and cp as the floor, on 1, 10 and 100 MB of English and
# Slovak text, and reports medians, speed ratios, compressed sizes and peak memory.
#
#   bench/compare.sh                 # everything; the tables also go to build/bench-compare.md
#   SIZES="1 10" RUNS=3 bench/compare.sh
#
# huff0 is built from its sources (FSE_SOURCES, default ../shared/anchors/fse) in a folder of
# its own, build/anchors, and is never part of huffkod's build. The outputs are written to
# build/bench-out on the same disk as the texts, each tool's into its own file. "huffkod"
# writes to standard output redirected into the file, as the other tools write theirs;
# "huffkod-o" names the file with -o, which replaces its target only once the new content is
# flushed to the disk, which none of the others does. huffkod-cli and huff0 are timed writing
# into /dev/null as well: the coding alone, without the kernel's work for the new file, which
# varies from run to run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
tools/deps.sh compare

sizes=${SIZES:-1 10 100}
runs=${RUNS:-5}
report=$root/build/bench-compare.md
# shellcheck source=bench/setup.sh
source bench/setup.sh

# The median wall time, in milliseconds, of a command given as one shell string that writes
# the file $2. The file is removed before every run: truncating the last run's file would wait
# for its pages still on their way to the disk, whichever tool wrote it.
median_ms() {
    hyperfine --style none --warmup 1 --runs "$runs" --prepare "rm -f $2" \
        --export-json "$out/run.json" "$1" >/dev/null 2>&1
    jq '.results[0].median * 1000' "$out/run.json"
}
# The peak resident memory, in MB, of one run.
peak_mb() {
    /usr/bin/time -f '%M' -o "$out/time.txt" sh -c "$1" >/dev/null 2>&1
    awk '{ printf "%.1f", $1 / 1024 }' "$out/time.txt"
}
mb() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1000000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

{
    echo "| text | tool | encode ms | decode ms | huffkod's encode time / tool's | huffkod's decode time / tool's | compressed (ratio) | peak MB encode / decode |"
    echo "|---|---|---|---|---|---|---|---|"
} >"$report.tmp"
summary=()
for size in $sizes; do
    for lang in en sk; do
        in=$texts/$lang-${size}mb.txt
        bytes=$(stat -c %s "$in")
        name=$lang-${size}mb
        # tool: encode command, decode command, compressed file
        declare -A enc=(
            [huffkod]="$cli encode -o - $in > $out/$name.dat"
            [huffkod-o]="$cli encode -o $out/$name.o.dat $in"
            [huff0]="$fse -h -f $in $out/$name.huf"
            [zstd-1]="zstd -1 -q -f $in -o $out/$name.zst"
            [gzip-1]="gzip -1 -c $in > $out/$name.gz"
            [cp]="cp $in $out/$name.copy"
        )
        declare -A dec=(
            [huffkod]="$cli decode $out/$name.dat > $out/$name.huffkod.txt"
            [huffkod-o]="$cli decode -o $out/$name.huffkod-o.txt $out/$name.o.dat"
            [huff0]="$fse -d -f $out/$name.huf $out/$name.huff0.txt"
            [zstd-1]="zstd -d -q -f $out/$name.zst -o $out/$name.zstd.txt"
            [gzip-1]="gzip -d -c $out/$name.gz > $out/$name.gzip.txt"
            [cp]="cp $out/$name.copy $out/$name.cp.txt"
        )
        declare -A file=(
            [huffkod]=$out/$name.dat [huffkod-o]=$out/$name.o.dat [huff0]=$out/$name.huf [zstd-1]=$out/$name.zst
            [gzip-1]=$out/$name.gz [cp]=$out/$name.copy
        )
        declare -A te=() td=()
        for tool in huffkod huffkod-o huff0 zstd-1 gzip-1 cp; do
            case $tool in
                huffkod) decoded=$out/$name.huffkod.txt ;;
                huffkod-o) decoded=$out/$name.huffkod-o.txt ;;
                huff0) decoded=$out/$name.huff0.txt ;;
                zstd-1) decoded=$out/$name.zstd.txt ;;
                gzip-1) decoded=$out/$name.gzip.txt ;;
                cp) decoded=$out/$name.cp.txt ;;
            esac
            te[$tool]=$(median_ms "${enc[$tool]}" "${file[$tool]}")
            td[$tool]=$(median_ms "${dec[$tool]}" "$decoded")
            cmp -s "$in" "$decoded" || { echo "$tool did not give $name back" >&2; exit 1; }
            pe=$(peak_mb "${enc[$tool]}")
            pd=$(peak_mb "${dec[$tool]}")
            packed=$(stat -c %s "${file[$tool]}")
            echo "| $name | $tool | ${te[$tool]%.*} | ${td[$tool]%.*} | $(ratio "${te[huffkod]}" "${te[$tool]}") | $(ratio "${td[huffkod]}" "${td[$tool]}") | $(mb "$packed") MB ($(ratio "$packed" "$bytes")) | $pe / $pd |" >>"$report.tmp"
            if [ "$tool" = huffkod ]; then
                # Peak memory against the input plus the output plus 16 MB.
                limit_e=$(awk -v i="$bytes" -v o="$packed" 'BEGIN { printf "%.1f", (i + o) / 1048576 + 16 }')
                pe_hk=$pe
                pd_hk=$pd
            fi
        done
        # The coding alone: both write to /dev/null, where nothing waits for a disk.
        ne_hk=$(median_ms "$cli encode -o /dev/null $in" /nonexistent)
        nd_hk=$(median_ms "$cli decode -o /dev/null $out/$name.dat" /nonexistent)
        ne_f=$(median_ms "$fse -h -f $in /dev/null" /nonexistent)
        nd_f=$(median_ms "$fse -d -f $out/$name.huf /dev/null" /nonexistent)
        summary+=("| $name | $(ratio "${te[huff0]}" "${te[huffkod]}") | $(ratio "${td[huff0]}" "${td[huffkod]}") | $(ratio "$ne_f" "$ne_hk") (${ne_hk%.*} / ${ne_f%.*} ms) | $(ratio "$nd_f" "$nd_hk") (${nd_hk%.*} / ${nd_f%.*} ms) | $pe_hk / $pd_hk MB (< $limit_e) |")
        rm -f "$out/$name".*
        unset enc dec file te td
    done
done
{
    cat "$report.tmp"
    echo
    echo "Against the targets: huffkod-cli's speed as a share of huff0's (huff0's time divided by"
    echo "huffkod-cli's; targets encode >= 1, decode >= 0.80), file to file and into /dev/null, and"
    echo "huffkod-cli's peak memory against the input plus the output plus 16 MB. File to file,"
    echo "huffkod-cli writes to standard output redirected into the file and huff0 names its file;"
    echo "neither flushes it to the disk (huffkod-cli's -o does, see the huffkod-o rows)."
    echo
    echo "| text | encode vs fse -h, files | decode vs fse -d, files | encode, into /dev/null (huffkod / huff0) | decode, into /dev/null | peak memory encode / decode |"
    echo "|---|---|---|---|---|---|"
    printf '%s\n' "${summary[@]}"
} >"$report"
rm -f "$report.tmp" "$out/run.json" "$out/time.txt"
cat "$report"
