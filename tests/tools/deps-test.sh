#!/usr/bin/env bash
# tools/deps.sh as a fresh machine meets it, with id, dpkg-query and apt-get stood in for on
# PATH: what it asks a user to run as root, what it installs as root, and how one install serves
# the program and the tests alike. No package is installed or looked up.
# Usage: deps-test.sh SOURCE-FOLDER
set -euo pipefail
export LC_ALL=C
deps=$1/tools/deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
failed=0
fail() {
    echo "deps test: $*" >&2
    failed=1
}

# The stand-ins: $work/installed lists the packages dpkg knows, $work/uid the user's id;
# apt-get records each call, answers --print-uris with a summary as apt words it, and prints a
# progress line where a real install would.
cat >"$work/bin/id" <<STUB
#!/bin/sh
cat "$work/uid"
STUB
cat >"$work/bin/dpkg-query" <<STUB
#!/bin/sh
for last; do :; done
grep -qx "\$last" "$work/installed" && printf 'install ok installed'
STUB
cat >"$work/bin/apt-get" <<STUB
#!/bin/sh
echo "apt-get \$*" >>"$work/calls"
case "\$*" in
*--print-uris*)
    echo "Need to get 0 B/451 MB of archives."
    echo "After this operation, 1630 MB of additional disk space will be used." ;;
install*) echo "Unpacking the packages" ;;
esac
STUB
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"

# Everything of the build there but cmake and g++.
build_set="make pkg-config qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-svg-dev
qt6-tools-dev qt6-l10n-tools libgl-dev libxkbcommon-dev qt6-wayland fonts-wine fonts-dejavu-core
fonts-dejavu-extra"

# Case: a user; the program's packages are missing in part, the tests' all of them.
printf '%s\n' $build_set >"$work/installed"
echo 1000 >"$work/uid"
: >"$work/calls"
if out=$(bash "$deps" build full 2>&1); then
    fail "a user with missing packages was not stopped"
fi
command=$(printf '%s\n' "$out" | sed -n 's/^    sudo sh -c //p')
case "$command" in
"'apt-get update && apt-get install -y --no-install-recommends cmake g++ "*"'") ;;
*) fail "no sudo sh -c line asking for the program's and the tests' packages: $out" ;;
esac
for p in googletest lintian clang wine poppler-utils texlive-latex-base texlive-pictures; do
    case "$command" in *" $p "* | *" $p'") ;; *) fail "$p, which tools/test.sh needs, is not asked for" ;; esac
done
printf '%s\n' "$out" | grep -q 'apt fetches about 451 MB, 1630 MB on disk' ||
    fail "the size of the download is not said: $out"
# Pasted as a shell would read it: one command for sh, both halves run as root.
eval "inner=$command"
case "$inner" in "apt-get update && apt-get install "*) ;; *) fail "sh -c gets: $inner" ;; esac
grep -q '^apt-get install -y\|^apt-get update' "$work/calls" && fail "a user's call installed"

# Case: nothing of the build is missing: the tests' packages are not the build's concern.
printf '%s\n' cmake g++ $build_set >"$work/installed"
bash "$deps" build full >/dev/null 2>&1 || fail "a complete build set was refused"

# Case: root, output into a file: apt runs quietly, then says nothing unless it fails.
printf '%s\n' $build_set >"$work/installed"
echo 0 >"$work/uid"
: >"$work/calls"
out=$(bash "$deps" build 2>&1) || fail "root's install failed: $out"
printf '%s\n' "$out" | grep -q '^Installing missing packages (2 packages; apt fetches about 451 MB' ||
    fail "root is not told what is fetched: $out"
printf '%s\n' "$out" | grep -q 'Unpacking' && fail "apt's output shown in a log: $out"
grep -qx 'apt-get install -y --no-install-recommends cmake g++' "$work/calls" ||
    fail "root did not install exactly the two: $(cat "$work/calls")"

# Case: root on a terminal: apt's own output, its progress, shows.
if command -v script >/dev/null; then
    : >"$work/calls"
    out=$(script -qec "bash '$deps' build" /dev/null 2>&1) || fail "root's install on a terminal failed"
    printf '%s\n' "$out" | grep -q 'Unpacking' || fail "apt's progress hidden on a terminal: $out"
fi

[ $failed = 0 ] || exit 1
echo "deps test passed"
