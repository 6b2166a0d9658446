# Shared by the build commands: Debian packages and messages.

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }
fail() { printf '\033[1;31merror:\033[0m %s\n' "$*" >&2; exit 1; }

# Installs the Debian packages that are not installed yet.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    command -v apt-get >/dev/null || fail "apt-get not found; install these packages by hand: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "not root and no sudo; as root run: apt-get install ${missing[*]}"
        sudo=(sudo)
    fi
    say "Installing Debian packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq || fail "apt-get update failed"
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" \
        || fail "could not install: ${missing[*]}"
}

# The sanitizer and fuzzing build: clang with its runtimes (AddressSanitizer,
# UndefinedBehaviorSanitizer, libFuzzer).
CLANG_PACKAGES=(clang libclang-rt-14-dev)

# What both commands need to build the program.
# qt6-translations-l10n: Qt's own dialogs and buttons in the language in effect.
BUILD_PACKAGES=(cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev libgl-dev
    fonts-dejavu-core qt6-translations-l10n)

# What the program needs on the desktop it runs on: documents, help files,
# the read-me and web links open through xdg-open.
RUN_PACKAGES=(xdg-utils)

# build_tree <folder> <build type> <ON|OFF: tests and benchmarks> [cmake options...]
build_tree() {
    local build=$1 type=$2 extras=$3
    shift 3
    say "Configuring ($type) in $build"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="$type" \
        -DZORVAT_BUILD_TESTS="$extras" -DZORVAT_BUILD_BENCH="$extras" "$@" >/dev/null \
        || fail "configuring failed"
    say "Building"
    cmake --build "$build" -j"$(nproc)" || fail "the build failed"
}
