#!/usr/bin/env bash
# Builds Zorvat with its tests and benchmarks, then runs the whole test suite
# headless. Exits non-zero when a test fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$root/tools/lib/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev libinih-dev poppler-utils

build="$root/build-test"
build_tree "$build" Debug ON

say "Running the tests"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j"$(nproc)" || fail "tests failed"
