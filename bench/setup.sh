# The benchmarks' common ground, sourced by compare.sh and threads.sh from the project's folder
# with root set: the texts, huff0 built in a folder of its own, and huffkod-cli in Release
# with the targets named in BENCH_TARGETS (huffkod-cli by default).
texts=$root/build/bench-texts
out=$root/build/bench-out
mkdir -p "$texts" "$out"

# The 10 MB texts from documents every Debian machine here carries; 1 MB is their start and
# 100 MB ten of them one after the other.
bash "${HUFFKOD_TEXTS_SCRIPT:-../shared/data/make-bench-texts.sh}" "$texts" >/dev/null
for lang in en sk; do
    [ -s "$texts/$lang-1mb.txt" ] || head -c 1000000 "$texts/$lang-10mb.txt" >"$texts/$lang-1mb.txt"
    if [ ! -s "$texts/$lang-100mb.txt" ]; then
        for _ in 1 2 3 4 5 6 7 8 9 10; do cat "$texts/$lang-10mb.txt"; done >"$texts/$lang-100mb.txt"
    fi
done

# huff0, in its own folder outside huffkod's build.
fse_src=${FSE_SOURCES:-$root/../shared/anchors/fse}
fse_build=$root/build/anchors/fse
if [ ! -x "$fse_build/programs/fse" ]; then
    rm -rf "$fse_build"
    mkdir -p "$(dirname "$fse_build")"
    cp -r "$fse_src" "$fse_build"
    make -C "$fse_build/programs" fse >/dev/null
fi
fse=$fse_build/programs/fse

# huffkod-cli in Release, without the window.
cmake -S . -B build/release-bench -DCMAKE_BUILD_TYPE=Release -DHUFFKOD_BENCH=ON -DHUFFKOD_WINDOW=OFF \
    -DHUFFKOD_TESTS=OFF >/dev/null
cmake --build build/release-bench -j "${JOBS:-4}" --target ${BENCH_TARGETS:-huffkod-cli} >/dev/null
cli=$root/build/release-bench/cli/huffkod-cli
