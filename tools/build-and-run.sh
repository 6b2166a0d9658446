#!/usr/bin/env bash
# Builds Zorvat (Release) and starts it from the build folder, on the sample
# program folder that the build lays beside the program.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$root/tools/lib/common.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    fail "no display to show the window on. On a machine without one, run:
    xvfb-run -a bash tools/build-and-run.sh
(xvfb-run comes with the Debian package xvfb)."
fi

ensure_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"

build="$root/build"
build_tree "$build" Release OFF

say "Starting $build/bin/zorvat"
exec "$build/bin/zorvat" "$@"
