#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are present. As root it installs what is
# missing; otherwise it prints the exact command to run and fails.
# Usage: tools/deps.sh [build|test]
set -euo pipefail
kind=${1:-build}
# The DejaVu faces stand in for Tahoma, the font the window is laid out for.
packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    fonts-dejavu-core fonts-dejavu-extra)
if [ "$kind" = test ]; then
    # clang and libclang-rt-14-dev for the fuzz targets, llvm for the llvm-symbolizer that
    # gives their sanitizer reports file and line.
    packages+=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev llvm)
fi
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "    sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
