#!/usr/bin/env bash
# Builds the Debian package (tools/package.sh) and checks it as a user's machine would see it:
# its file list and control fields, the unpacked huffkod-cli on a worked example, the
# completion found by bash-completion's own loader, then lintian, desktop-file-validate and
# appstreamcli (offline: --no-net, so screenshot and homepage addresses are not fetched).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh test
start=$SECONDS
deb=$(tools/package.sh)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
dpkg-deb -x "$deb" "$root"
failed=0
fail() {
    echo "package test: $*" >&2
    failed=1
}

version=$(sed -n 's/^project(huffkod VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "huffkod_${version}-1_${arch}.deb" ] ||
    fail "the package is named $(basename "$deb"), not huffkod_${version}-1_${arch}.deb"

# Every file, and nothing else: the programs, their manual pages, the desktop entry, an icon in
# each size the sources have, the AppStream data, the completion and Debian's documents.
{
    printf '%s\n' usr/bin/huffkod usr/bin/huffkod-cli \
        usr/share/man/man1/huffkod.1.gz usr/share/man/man1/huffkod-cli.1.gz \
        usr/share/applications/huffkod.desktop \
        usr/share/metainfo/sk.huffkod.huffkod.metainfo.xml \
        usr/share/bash-completion/completions/huffkod-cli \
        usr/share/doc/huffkod/copyright usr/share/doc/huffkod/changelog.Debian.gz
    (cd resources && find icons -type f | sed 's|^|usr/share/|')
} | sort >"$work/expected"
(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) >"$work/files"
diff -u "$work/expected" "$work/files" >&2 || fail "the file list differs (- expected, + packed)"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = huffkod ] || fail "Package is $(field Package)"
[ "$(field Version)" = "${version}-1" ] || fail "Version is $(field Version), not ${version}-1"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority is $(field Priority)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
    fail "Maintainer is not a name and an address: $(field Maintainer)"
description=$(field Description)
[ "$(head -n 1 <<<"$description")" = "Huffman coding tool for learners" ] ||
    fail "the description's synopsis is $(head -n 1 <<<"$description")"
[ "$(wc -l <<<"$description")" -ge 5 ] || fail "the description has no long part"
depends=$(field Depends)
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-translations-l10n fonts-wine \
    fonts-dejavu-core fonts-dejavu-extra; do
    [[ ", $depends," == *", $p "* || ", $depends," == *", $p,"* ]] ||
        fail "Depends lacks $p: $depends"
done
# The changelog's latest entry is the package's version, so that a new version needs one.
zcat "$root/usr/share/doc/huffkod/changelog.Debian.gz" | head -n 1 |
    grep -q "^huffkod (${version}-1) " || fail "the changelog's latest entry is not ${version}-1"

# The unpacked programs find every library they need; huffkod-cli codes the worked example.
for program in huffkod huffkod-cli; do
    ! ldd "$root/usr/bin/$program" | grep 'not found' >&2 || fail "$program misses libraries"
    file "$root/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
done
# The window starts and keeps running until it is ended (timeout's status 124).
status=0
mkdir -m 700 "$work/run"
XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen timeout 2 "$root/usr/bin/huffkod" ||
    status=$?
[ $status = 124 ] || fail "the window ended by itself, with status $status"
cli=$root/usr/bin/huffkod-cli
[ "$("$cli" --version)" = "huffkod-cli $version" ] || fail "--version says $("$cli" --version)"
# abracadabra: its five codes, the 23 bits and the 35-byte file, byte for byte.
printf abracadabra >"$work/abracadabra.txt"
"$cli" encode "$work/abracadabra.txt"
dat=$(od -An -tx1 -v "$work/abracadabra.txt.dat" | tr -d ' \n')
[ "$dat" = 05000000610130620231306304313130306404313130317203313131170000005d8d5c ] ||
    fail "abracadabra codes to $dat"
"$cli" decode "$work/abracadabra.txt.dat" | cmp - "$work/abracadabra.txt" ||
    fail "abracadabra does not decode to itself"

# bash-completion's loader, looking where Debian's looks (under each XDG data folder) and
# nowhere else, finds the completion of huffkod-cli.
registered=$(BASH_COMPLETION_USER_DIR=$work/none XDG_DATA_DIRS=$root/usr/share bash -c '
    source /usr/share/bash-completion/bash_completion
    __load_completion huffkod-cli && complete -p huffkod-cli')
[ "$registered" = "complete -F _huffkod_cli huffkod-cli" ] ||
    fail "bash-completion does not load the completion: $registered"

echo "lintian:"
# (Run as root, lintian adds a line of advice against it.) The package's changelog has one
# entry that closes no Debian bug, as a package made outside the archive's workflow has: the
# warning that says so is expected and would only hide a real one in the output.
lintian --fail-on error --display-info --pedantic --suppress-tags initial-upload-closes-no-bugs \
    "$deb" 2>&1 |
    { grep -v 'root privileges' || true; } || fail "lintian reports errors"
desktop-file-validate "$root/usr/share/applications/huffkod.desktop" ||
    fail "desktop-file-validate fails"
metainfo=$root/usr/share/metainfo/sk.huffkod.huffkod.metainfo.xml
appstreamcli validate --no-net --strict --pedantic "$metainfo" || fail "appstreamcli validate fails"
# The whole tree: the metainfo's desktop entry and icon found where it says.
appstreamcli validate-tree --no-net --strict --pedantic "$root" ||
    fail "appstreamcli validate-tree fails"

[ $failed = 0 ] || exit 1
echo "package test passed: $deb ($((SECONDS - start)) s)"
