#!/usr/bin/env bash
# Paints the portraits of sample/PICS from the portrait list that the data
# generator writes (tools/datagen/out/portraits.json), removes pictures the
# list no longer names, and draws the two language packs' flags.
# Same list, same bytes.
#
#   bash tools/portraits/generate.sh [--sheet contact-sheet.png]
#
# Needs Debian's own python3 with python3-pil and python3-numpy.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
python=/usr/bin/python3

"$python" -c 'import PIL, numpy' 2>/dev/null || {
    echo "generate.sh: needs python3-pil and python3-numpy (apt-get install python3-pil python3-numpy)" >&2
    exit 1
}
"$python" "$here/generate.py" --prune "$@"
"$python" "$here/flags.py"
