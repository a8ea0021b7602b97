#!/usr/bin/env bash
# The bash completion of huffkod-cli, driven as bash drives it: COMP_WORDS and COMP_CWORD set,
# the function that "complete -p" names called, COMPREPLY read.
# Usage: completion-test.sh HUFFKOD-CLI COMPLETION-SCRIPT
set -euo pipefail
export LC_ALL=C
tool=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch book.txt book.txt.dat 'two words.dat' notes.md
mkdir old
failed=0

# The replies to the words of a command line, the last one the word being completed, sorted,
# one per line. The function is called with the arguments bash gives it: the command, the word
# being completed and the one before.
replies() {
    bash -c '
        set -u
        source "$1"
        shift
        registered=$(complete -p huffkod-cli)
        function=${registered#complete -F }
        function=${function%% *}
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        COMPREPLY=()
        "$function" huffkod-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}" | sort
    ' bash "$script" "$@"
}

expect() {
    local want=$1
    shift
    local got
    got=$(replies "$@" | paste -sd , -)
    if [ "$got" != "$want" ]; then
        echo "FAIL: huffkod-cli completion of [$*]" >&2
        echo "  expected: $want" >&2
        echo "  got:      $got" >&2
        failed=1
    fi
}

registered=$(bash -c 'source "$1"; complete -p huffkod-cli' bash "$script")
case $registered in
"complete -F "*" huffkod-cli") ;;
*)
    echo "FAIL: the script registers no function for huffkod-cli: $registered" >&2
    failed=1
    ;;
esac

# Every command the tool's overview lists, and nothing else, at the first word.
commands=$("$tool" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p' | sort |
    paste -sd , -)
[ -n "$commands" ] || {
    echo "FAIL: no commands found in huffkod-cli --help" >&2
    failed=1
}
expect "$commands" huffkod-cli ''
expect "--help,--version" huffkod-cli --
expect "decode" huffkod-cli de

# Options, their values and the input: the replies (sorted, joined by ",") and the words after
# the program's name, "''" for an empty word. "=" is a word of its own, as bash splits it.
cases=(
    "--dat,--escape,--help,--method|codes --"
    "canonical,canonical-textbook,fixed,limited,limited=,program,shannon-fano,textbook|codes --method ''"
    "canonical,canonical-textbook|codes --method can"
    "shannon-fano|codes --method = s"
    "--help,--output,--quiet,--threads,-T,-h,-o,-q|encode -"
    "--dat|stats --d"
    "dot,svg,tikz|tree --format ''"
    "svg|tree --format s"
    "dot,svg,tikz|tree --format ="
    "svg|tree --format = s"
    "book.txt.dat,old,two words.dat|decode ''"
    "book.txt.dat,old,two words.dat|inspect --json ''"
    "book.txt,book.txt.dat,notes.md,old,two words.dat|codes ''"
    "book.txt.dat,old,two words.dat|codes --dat ''"
    "book.txt.dat,old,two words.dat|tree --format = svg --dat ''"
    "book.txt.dat,old,two words.dat|tree --format svg --dat ''"
    "book.txt,book.txt.dat|encode -o b"
    "book.txt,book.txt.dat|decode --output = b"
    "book.txt,book.txt.dat|bits -- b"
    "book.txt,book.txt.dat|codes -- --dat b"
    "book.txt,book.txt.dat|encode -o --dat b"
    "book.txt.dat|bits --dat b"
    "two words.dat|stats --json --dat t"
    "|steps --dat"
    "tikz|steps --format ''"
    "build,codes,decode,encode,size|exercise ''"
    "decode|check d"
    "program,textbook|check build --rules ''"
    "book.txt,book.txt.dat|check build --seed 4 b"
    "|nonsense ''"
)
for c in "${cases[@]}"; do
    read -r -a words <<<"${c#*|}"
    line=(huffkod-cli)
    for w in "${words[@]}"; do
        [ "$w" = "''" ] && w=
        line+=("$w")
    done
    expect "${c%%|*}" "${line[@]}"
done
exit $failed
