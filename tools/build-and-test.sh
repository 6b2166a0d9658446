#!/usr/bin/env bash
# Builds Zorvat with its tests and benchmarks, then runs the whole test suite
# headless. Then builds the suite again with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, together with the fuzz targets, and runs it
# with every target over its corpus. Exits non-zero when a test fails or a
# sanitizer reports anything.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$root/tools/lib/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${CLANG_PACKAGES[@]}" libbenchmark-dev libinih-dev \
    poppler-utils

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

build="$root/build-test"
build_tree "$build" Debug ON
say "Running the tests"
(cd "$build" && ctest --output-on-failure -j"$jobs") || fail "tests failed"

# -O1 keeps the sanitized suite and the fuzz targets fast enough; no
# benchmarks here.
sanitized="$root/build-san"
build_tree "$sanitized" Debug ON -DZORVAT_BUILD_BENCH=OFF \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-O1 \
    -DZORVAT_SANITIZE=ON -DZORVAT_BUILD_FUZZ=ON
say "Running the tests with the sanitizers and the fuzz corpora"
# The first report ends the test that made it. Leaks are looked for too: the
# suite leaks nothing, Qt and fontconfig included.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
(cd "$sanitized" && ctest --output-on-failure -j"$jobs") || fail "tests failed under the sanitizers"
