#!/usr/bin/env bash
# Builds the Debian package build/deb/huffkod_VERSION-1_ARCH.deb: the programs compiled with
# Debian's own compiler and hardening flags, stripped, and packed by CPack with the libraries
# they need worked out by dpkg-shlibdeps. Prints the package's path. HUFFKOD_JOBS sets the
# number of compile jobs (all processors unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh package >&2
# The flags Debian builds its own packages with (optimisation, fortified functions, stack
# protection, read-only relocations bound at start) under the project's Release optimisation,
# which the speeds in README are measured at; the symbols they keep are stripped. Without
# their -g: Debian keeps a package's debugging information in a -dbgsym package of its own, and
# this package would only strip it again (the code is the same without it, and builds in a
# fifth less time).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_CXXFLAGS_MAINT_STRIP=-g
export CPPFLAGS CXXFLAGS LDFLAGS
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
# Without precompiled headers, as a distribution builds: every source must include what it uses.
cmake -S . -B build/deb -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DHUFFKOD_TESTS=OFF \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >&2
cmake --build build/deb -j "${HUFFKOD_JOBS:-$(nproc 2>/dev/null || echo 2)}" >&2
rm -f build/deb/huffkod_*.deb
(cd build/deb && cpack -G DEB >&2)
ls build/deb/huffkod_*.deb
