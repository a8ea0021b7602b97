#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Without a display Qt's own message only advises reinstalling the application.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "huffkod needs a graphical session (no DISPLAY or WAYLAND_DISPLAY is set); without" \
        "one, HUFFKOD_QUICK=1 tools/test.sh tests the window on Qt's offscreen platform." >&2
    exit 1
fi
# With the packages tools/test.sh needs too, so that one install serves both.
tools/deps.sh build full
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DHUFFKOD_TESTS=OFF
cmake --build build/release -j "$(nproc 2>/dev/null || echo 2)" --target huffkod
exec build/release/huffkod "$@"
