#!/usr/bin/env bash
# Builds the seven extras of the sample program folder into sample/EXTRAS:
# five compiled help files and two HTML pages. The perk, plant and teleporter
# documents and the cheat list are made from the map data files, so run this
# again whenever sample/*.data changes. Same data, same bytes.
#
#   bash tools/extras/build.sh [SAMPLE_FOLDER]
#
# Needs chmcmd and chmls (Debian packages fp-utils and libchm-bin) and
# Debian's own python3. Staging and the time-stamp clean-up are the help's.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
sample=${1:-$root/sample}
python=/usr/bin/python3
docs=$root/tools/docs

for tool in chmcmd chmls "$python"; do
    command -v "$tool" >/dev/null || {
        echo "build.sh: $tool is missing (chmcmd: apt-get install fp-utils; chmls: libchm-bin)" >&2
        exit 1
    }
done

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

mkdir -p "$sample/EXTRAS"
"$python" "$here/make_extras.py" "$stage/src" --sample "$sample" >"$stage/docs.txt"

while read -r doc; do
    files=$("$python" "$docs/stage_help.py" "$stage/src/$doc" "$here/common" "$stage/$doc")
    (cd "$stage/$doc" && chmcmd --no-html-scan "$doc.hhp" >"$stage/$doc.log" 2>&1) || {
        cat "$stage/$doc.log" >&2
        exit 1
    }
    # shellcheck disable=SC2086  # one file name per word
    "$python" "$docs/finish_chm.py" "$stage/$doc/$doc.chm" $files "$doc.hhc" "$doc.hhk"
    cp "$stage/$doc/$doc.chm" "$sample/EXTRAS/$doc.chm"
done <"$stage/docs.txt"

"$python" "$here/check_pages.py" "$sample/EXTRAS/cheatlist.html" "$sample/EXTRAS/reputationlist.html"
