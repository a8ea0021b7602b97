#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are present. As root it installs what is
# missing; otherwise it prints the command to run as root and fails.
# Usage: tools/deps.sh [build|package|test|full|compare] [ALSO]
#   with ALSO (one of the same kinds), a missing package of the first kind makes the install
#   take ALSO's missing packages too, so that a later script that needs them asks for no second
#   install; nothing is installed while the first kind's packages are all there.
#   build  the program itself
#   package  that and what tools/package.sh needs to make its Debian package
#   test   the program, its tests and benchmarks (what HUFFKOD_QUICK=1 tools/test.sh builds)
#   full   all of that, the fuzzing tools and the Windows cross build with Wine (what
#          tools/test.sh builds)
#   compare  the test set and what bench/compare.sh times and measures with
set -euo pipefail
kind=${1:-build}
also=${2:-}
# The packages of a kind, into packages.
packages_of() {
    # libxkbcommon-dev is part of what Qt's CMake files look for, though qt6-base-dev does not
    # pull it in; qt6-wayland lets the window run natively on a Wayland session. fonts-wine has
    # a Tahoma made to the metrics the window is laid out for; the DejaVu faces stand in for
    # it. qt6-svg-dev writes the tree window's pictures as SVG. qt6-tools-dev (CMake's
    # LinguistTools) and qt6-l10n-tools (lupdate, lrelease) keep the window's catalogues and
    # make their .qm files.
    packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
        qt6-svg-dev qt6-tools-dev qt6-l10n-tools libgl-dev libxkbcommon-dev qt6-wayland fonts-wine
        fonts-dejavu-core fonts-dejavu-extra)
    # CPack asks file(1) which installed files are programs and dpkg-shlibdeps (dpkg-dev) which
    # libraries they need.
    package_tools=(dpkg-dev file)
    case "$1" in
    build) ;;
    package) packages+=("${package_tools[@]}") ;;
    test | full | compare)
        # The package test checks the package and what it installs with lintian,
        # desktop-file-validate, appstreamcli and bash-completion's loader.
        packages+=("${package_tools[@]}" lintian desktop-file-utils appstream bash-completion)
        # qt6-base-private-dev for the window tests that see what Qt hands the windowing system.
        packages+=(googletest libgtest-dev libbenchmark-dev qt6-base-private-dev)
        # poppler-utils' pdftotext reads the handouts' PDF back.
        packages+=(poppler-utils)
        if [ "$1" = compare ]; then
            # bench/compare.sh: the tools it times and times with, and the documents its texts
            # come from (Vim's manual, the Slovak message catalogues read with msgunfmt).
            packages+=(hyperfine jq zstd gzip time vim-runtime gettext)
        fi
        if [ "$1" = full ]; then
            # clang and libclang-rt-14-dev for the fuzz targets, llvm for the llvm-symbolizer that
            # gives their sanitizer reports file and line.
            packages+=(clang libclang-rt-14-dev llvm)
            # The Windows build: MinGW-w64's C++ compiler (the posix flavour, for std::thread) and
            # binutils with windres, and Wine to run its tests; GoogleTest is built for it from the
            # googletest sources above.
            packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64)
            # pdflatex with TikZ compiles the TikZ pictures huffkod-cli writes; lmodern gives
            # them scalable fonts, as the pictures ask for where it is installed.
            packages+=(texlive-latex-base texlive-pictures lmodern)
        fi
        ;;
    *)
        echo "usage: tools/deps.sh [build|package|test|full|compare] [ALSO]" >&2
        exit 2
        ;;
    esac
}

# The packages of kind that are not installed, into missing.
missing_of() {
    packages_of "$1"
    missing=()
    local p
    for p in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
}

missing_of "$kind"
[ ${#missing[@]} -eq 0 ] && exit 0
if [ -n "$also" ]; then
    missing_of "$also"
fi

# What apt would fetch and unpack, as its own summary says it; unknown (empty) where the
# package lists are too old to name the packages.
summary=$(LC_ALL=C apt-get install --print-uris -y --no-install-recommends "${missing[@]}" \
    2>/dev/null) || summary=
download=$(printf '%s\n' "$summary" | sed -n 's/^Need to get \(.*\) of archives\.$/\1/p')
download=${download##*/}
disk=$(printf '%s\n' "$summary" |
    sed -n 's/^After this operation, \(.*\) of additional disk space.*/\1/p')
count="${#missing[@]} packages"
[ ${#missing[@]} -eq 1 ] && count="1 package"
size=
if [ -n "$download" ]; then
    size="; apt fetches about $download${disk:+, $disk on disk}"
fi

# One line that works pasted after sudo, and between its quotes in a root shell: a bare
# "sudo apt-get update && apt-get install" would run only the first half as root.
install="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages ($count$size): ${missing[*]}" >&2
    echo "Install them once as root, then run this again as yourself:" >&2
    echo "    sudo sh -c '$install'" >&2
    echo "(without sudo: su -c '$install')" >&2
    exit 1
fi
echo "Installing missing packages ($count$size): ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if [ -t 1 ]; then
    # On a terminal apt shows its own progress: the download takes minutes on a fresh machine.
    if ! { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; }; then
        echo "Installing the packages failed; the command was:" >&2
        echo "    sh -c '$install'" >&2
        exit 1
    fi
    exit 0
fi
# Elsewhere (a log, CI) apt and dpkg would report every package they unpack; their output is
# shown only when they fail.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; } \
    >"$log" 2>&1; then
    cat "$log" >&2
    echo "Installing the packages failed; the command was:" >&2
    echo "    sh -c '$install'" >&2
    exit 1
fi
