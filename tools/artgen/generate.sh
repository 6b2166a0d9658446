#!/usr/bin/env bash
# Draws the sample maps (sample/*.jpg), their feature files
# (tools/artgen/features/*.json) and the built-in pictures (resources/).
# Installs Debian's Pillow, NumPy and DejaVu fonts when missing; uses
# Debian's own python3, which has them, whatever python3 is first on PATH.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

need=(python3 python3-pil python3-numpy fonts-dejavu-core fonts-dejavu-extra)
missing=()
for pkg in "${need[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "as root run: apt-get install ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    echo "Installing Debian packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

exec /usr/bin/python3 -B "$here/generate.py" "$@"
