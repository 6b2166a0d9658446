#!/usr/bin/env bash
# Writes the data of the sample program folder (sample/*.data, info.data,
# PICS/pic.ini, the language packs) and tools/datagen/out/portraits.json.
# Uses Debian's own python3 and nothing beyond its standard library; the
# places come from tools/artgen/features, which the map pictures' generator
# writes.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exec /usr/bin/python3 -B "$here/generate.py" "$@"
