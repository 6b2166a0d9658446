#!/usr/bin/env bash
# Compiles the German and the English help into the sample program folder
# and checks the three read-me pages. Same sources, same bytes.
#
#   bash tools/docs/build.sh
#
# Needs chmcmd (Debian package fp-utils) and Debian's own python3.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
python=/usr/bin/python3

for tool in chmcmd chmls "$python"; do
    command -v "$tool" >/dev/null || {
        echo "build.sh: $tool is missing (chmcmd and chmls: apt-get install fp-utils)" >&2
        exit 1
    }
done

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

# language folder, output file
build_help() {
    local lang=$1 out=$2 files
    mkdir -p "$stage/$lang"
    files=$("$python" "$here/stage_help.py" "$here/help/$lang" "$here/help/common" "$stage/$lang")
    (cd "$stage/$lang" && chmcmd --no-html-scan zorvat.hhp >"$stage/$lang.log" 2>&1) || {
        cat "$stage/$lang.log" >&2
        exit 1
    }
    # shellcheck disable=SC2086  # one file name per word
    "$python" "$here/finish_chm.py" "$stage/$lang/zorvat.chm" $files zorvat.hhc zorvat.hhk
    mkdir -p "$(dirname "$out")"
    cp "$stage/$lang/zorvat.chm" "$out"
}

build_help de "$root/sample/zorvat.chm"
build_help en "$root/sample/LANG/English/zorvat.chm"

"$python" "$here/check_readme.py" "$root/sample/readme.html" "$root/sample/LANG/English/readme.html" \
    "$root/sample/LANG/Français/readme.html"
