#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The map of the code (docs/ARCHITECTURE.md) names only what is there:
#
# - every path it names that starts at one of the tree's top folders
#   (core/, shell/, tests/, tools/, bench/, packaging/, debian/, docs/,
#   sounds/, web/, .ci/), and every top-level file it names (Makefile, README.md,
#   CMakeLists.txt, COPYING), exists in the source tree; a name with a
#   wildcard (`shell/frmPingolo.*`, `core/board/*.cpp`) must match at least
#   one file. Paths inside others (`<bin>/sounds`, `~/.config/...`,
#   `$XDG_DATA_HOME/...`) and placeholders (`<prefix>/...`) are not the
#   tree's and are passed over;
# - in its table "Where does rule X live", every function or type a row
#   names in its last column is found in one of the files that row names.
#
#   tests/docs/map_paths.sh SOURCE_DIR [MAP]      (MAP: docs/ARCHITECTURE.md)
set -euo pipefail
src=$1
map=$(realpath -- "${2:-$src/docs/ARCHITECTURE.md}")
cd "$src"

top='core|shell|tests|tools|bench|packaging|debian|docs|sounds|web|\.ci'
# A path begins where no other path (or a home, a variable or a placeholder)
# runs into it, and takes the characters of file names, wildcards and '/'.
path_re="(?<![[:alnum:]_./~\$<>-])(?:(?:$top)/[[:alnum:]_.*?/<>+-]*|(?:Makefile|README\\.md|CMakeLists\\.txt|COPYING)(?![[:alnum:]_/-]|\\.[[:alnum:]]))"

# The paths of some text, one a line: a sentence's full stop (or comma, colon)
# after a path is not part of it, and one with a placeholder is no path.
paths_in() {
    grep -oP "$path_re" | sed -E 's/[.,:;]+$//' | grep -v '[<>]' || true
}

# Whether a path (or a pattern) names something in the tree.
exists() {
    case $1 in
        *[*?]*) compgen -G "$1" > /dev/null ;;
        *) [ -e "$1" ] ;;
    esac
}

status=0
named=$(paths_in < "$map" | sort -u)
if [ -z "$named" ]; then
    echo "$map names no path at all: the map or this check is broken"
    exit 1
fi
while IFS= read -r path; do
    exists "$path" || { echo "$map names $path, which is not in the source tree"; status=1; }
done <<< "$named"

# The index: rows of "| question | paths | names |" under its heading, up to
# the next heading.
index=$(awk '/^## Where does rule X live/ { on = 1; next } /^## / { on = 0 } on && /^\| / && !/^\| *---/' "$map")
if [ -z "$index" ]; then
    echo "$map has no table under \"Where does rule X live\""
    exit 1
fi
rows=0
while IFS= read -r row; do
    rows=$((rows + 1))
    [ "$rows" = 1 ] && continue  # the table's head
    IFS='|' read -r _ question where names _ <<< "$row"
    question=${question# } question=${question% }
    mapfile -t files < <(for p in $(paths_in <<< "$where"); do compgen -G "$p" || true; done | sort -u)
    [ ${#files[@]} -gt 0 ] || { echo "the index's row \"${question# }\" names no file"; status=1; continue; }
    mapfile -t wanted < <(grep -oP '`[^`]+`' <<< "$names" | tr -d '`')
    [ ${#wanted[@]} -gt 0 ] || continue
    # Board::Timer1_Timer is found as Timer1_Timer; all of a row's words in one look.
    found=$(printf '%s\n' "${wanted[@]##*::}" | grep -rhowF -f - "${files[@]}" | sort -u || true)
    for name in "${wanted[@]}"; do
        [[ $'\n'$found$'\n' == *$'\n'"${name##*::}"$'\n'* ]] ||
            { echo "the index says $name is in ${files[*]}, but none of them has it"; status=1; }
    done
done <<< "$index"

[ $status = 0 ] && echo "every path $map names is in the tree, and the index's names are where it says"
exit $status
