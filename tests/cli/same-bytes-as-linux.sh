#!/bin/sh
# The Windows huffkod-cli (under Wine) and the Linux one make the same files: the same .dat for
# each input, the same listing and bit string, and each decodes the other's .dat back into the
# input's exact bytes.
#   same-bytes-as-linux.sh LINUX_CLI WORK_FOLDER INPUT... -- WINDOWS_CLI_COMMAND...
set -eu
linux=$1
work=$2
shift 2
inputs=
while [ "$1" != -- ]; do
    inputs="$inputs $1"
    shift
done
shift # the Windows tool's command follows, emulator first

rm -rf "$work"
mkdir -p "$work"
cd "$work"
# The worked examples, the edge cases of a file, and every byte value; then the real files.
printf abracadabra >abracadabra.txt
printf aabdafc >aabdafc.txt
printf a >one-byte.txt
: >empty.txt
LC_ALL=C awk 'BEGIN { for (i = 0; i < 256; i++) printf "%c", i }' </dev/null >every-byte.bin
n=0
for input in $inputs; do
    n=$((n + 1))
    cp "$input" "real-$n-$(basename "$input")"
done

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
for name in *.txt *.bin real-*; do
    [ -f "$name" ] || continue
    # Relative names: the Windows tool runs in this folder too and needs no drive letters.
    "$linux" encode -o "$name.linux.dat" "$name"
    "$@" encode -o "$name.windows.dat" "$name" || fail "$name: the Windows tool could not encode it"
    cmp -s "$name.linux.dat" "$name.windows.dat" || fail "$name: the .dat files differ"
    "$@" decode -o "$name.from-linux" "$name.linux.dat" || fail "$name: no Windows decode"
    cmp -s "$name" "$name.from-linux" || fail "$name: the Windows tool decoded the Linux .dat wrong"
    "$linux" decode -o "$name.from-windows" "$name.windows.dat"
    cmp -s "$name" "$name.from-windows" || fail "$name: the Linux tool decoded the Windows .dat wrong"
    for listing in codes bits; do
        "$linux" "$listing" "$name" >"$name.linux.$listing"
        "$@" "$listing" "$name" >"$name.windows.$listing" || fail "$name: no Windows $listing"
        cmp -s "$name.linux.$listing" "$name.windows.$listing" || fail "$name: $listing differ"
    done
    echo "same bytes: $name ($(wc -c <"$name") bytes, .dat $(wc -c <"$name.linux.dat") bytes)"
done
# A number handed out by a teacher gives the same exercise on both systems, its model answer
# included, in both written forms.
for kind in build codes decode encode size; do
    for call in "--seed 4711" "--seed 12 --symbols 12 --ties 5 --rules textbook" "--seed 7 --words"; do
        for form in "" --json; do
            # shellcheck disable=SC2086 # the call's words are options
            "$linux" exercise "$kind" $call $form --answer >exercise.linux
            # shellcheck disable=SC2086
            "$@" exercise "$kind" $call $form --answer >exercise.windows ||
                fail "exercise $kind $call: no Windows exercise"
            cmp -s exercise.linux exercise.windows || fail "exercise $kind $call $form differs"
        done
    done
done
echo "same exercises: build, codes, decode, encode, size"
exit $status
