#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test; then the engine, huffkod-cli
# and their tests for Windows, run under Wine; then builds and checks the Debian package; then
# the same suite under the address and undefined-behaviour sanitizers; then, where clang has
# libFuzzer, each fuzz target for a bounded time.
#   HUFFKOD_QUICK=1  only the first suite, for a quick local run (CI runs everything)
#   FUZZ_SECONDS     time per fuzz target; unless set, 180 seconds are shared out over them
set -euo pipefail
cd "$(dirname "$0")/.."
# The quick run builds no fuzz targets, so it needs none of their tools.
if [ "${HUFFKOD_QUICK:-0}" = 1 ]; then
    tools/deps.sh test
else
    tools/deps.sh full
fi
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
# Every phase says how long it took, so that the run's long poles show in CI's log.
run_start=$(date +%s)
phase_start=$run_start
phase_done() {
    local now
    now=$(date +%s)
    echo "$1: $((now - phase_start)) s"
    phase_start=$now
}

cmake -S . -B build/ci -DCMAKE_BUILD_TYPE=Release -DHUFFKOD_WERROR=ON -DHUFFKOD_BENCH=ON
cmake --build build/ci -j "$jobs"
phase_done "Build"
ctest --test-dir build/ci --output-on-failure -j "$jobs"
phase_done "Tests"

if [ "${HUFFKOD_QUICK:-0}" = 1 ]; then
    echo "HUFFKOD_QUICK=1: Windows build, package test, sanitizer suite and fuzz runs skipped"
    exit 0
fi

# The engine, huffkod-cli and their tests built for Windows with MinGW-w64 and run under Wine, in
# a Wine prefix of their own in build/windows; the Windows tool's files are compared with those
# of the Linux tool just built. tools/deps.sh full installs both; where either is missing all
# the same, the phase says so and the run goes on.
if command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null; then
    cmake -S . -B build/windows --toolchain cmake/mingw-w64-x86_64.cmake \
        -DCMAKE_BUILD_TYPE=Release -DHUFFKOD_WERROR=ON -DHUFFKOD_WINDOW=OFF \
        -DHUFFKOD_LINUX_CLI="$PWD/build/ci/cli/huffkod-cli"
    cmake --build build/windows -j "$jobs"
    phase_done "Windows build"
    # Under load Wine now and then fails to start a test program at all: it ends within a few
    # hundredths of a second having printed nothing, a different test each time, and passes when
    # run again. Such a test gets one second run; a fault of ours fails both.
    ctest --test-dir build/windows --output-on-failure -j "$jobs" --repeat until-pass:2
    # CTest names the skipped tests but not why; GoogleTest's output in its log says it.
    echo "Skipped in the Windows build, and why:"
    awk '/: Skipped$/ { reason = ""; skipped = 1; next }
        skipped && /^\[  SKIPPED \] / { print "  " $4 ": " reason; skipped = 0; next }
        skipped { reason = reason (reason == "" ? "" : " ") $0 }' \
        build/windows/Testing/Temporary/LastTest.log
    phase_done "Windows tests under Wine"
else
    echo "MinGW-w64 (x86_64-w64-mingw32-g++-posix) or Wine (wine) not found: Windows build" \
        "skipped; tools/deps.sh full installs them"
fi

# The Debian package, built and checked as a user's machine would see it.
tools/package-test.sh
phase_done "Debian package"

# The whole suite again, window tests included, with every sanitizer finding fatal and leaks
# reported at each test program's exit. Warnings are not errors here: g++ gives false
# -Wmaybe-uninitialized warnings under -fsanitize=address (its manual advises against the
# combination), and the first build already holds the code to warnings as errors. At -O1 (the
# sanitizers' own advice) with line tables only (-g1), all their reports need to name file and
# line, the build compiles in far less time than at -O2 with full debug information.
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHUFFKOD_WERROR=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DHUFFKOD_SANITIZE=ON
cmake --build build/asan -j "$jobs"
phase_done "Sanitizer build"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1 \
    UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/asan --output-on-failure -j "$jobs"
phase_done "Sanitizer tests"

# libFuzzer comes with clang; without it the fuzz runs cannot take place.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"
if command -v clang++ >/dev/null &&
    clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    # Line tables only (-g1): a finding's stack names file and line all the same, and the
    # targets compile in a third less time than with full debug information.
    CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHUFFKOD_WERROR=ON \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
        -DHUFFKOD_SANITIZE=ON -DHUFFKOD_FUZZ=ON -DHUFFKOD_WINDOW=OFF -DHUFFKOD_TESTS=OFF
    cmake --build build/fuzz -j "$jobs" --target fuzz_targets
    phase_done "Fuzz build"
    fuzz/run.sh
    phase_done "Fuzz runs"
else
    echo "clang++ with libFuzzer not found: fuzz runs skipped"
fi
echo "Whole run: $(($(date +%s) - run_start)) s"
