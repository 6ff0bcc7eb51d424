# Sourced by run.sh, test.sh and bench.sh: the one list of packages, and the build.

HORDE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

HORDE_PACKAGES=(
    # Building
    g++ cmake ninja-build ccache mold pkg-config
    # The game
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libtinyxml-dev libutfcpp-dev zlib1g-dev rapidjson-dev libssl-dev libcurl4-openssl-dev default-jdk-headless
    # The desktop host and the local server
    libcxxopts-dev libinih-dev libcpp-httplib-dev libsqlite3-dev xdg-utils
    # The content packer
    librsvg2-dev libcairo2-dev libmp3lame-dev libebur128-dev fonts-nanum
    # Tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev openssl
)

# Installs those of the named packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Horde needs these Debian packages: ${missing[*]}" >&2
            echo "There is no sudo here; as root, run: apt-get update && apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing${as_root:+ through sudo}: ${missing[*]}"
    if ! "${as_root[@]}" apt-get update -qq ||
        ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
        # sudo may refuse a user who is not in the sudoers file; say what root has to do instead.
        echo "Horde could not install these Debian packages: ${missing[*]}" >&2
        echo "As root, run: apt-get update && apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

# build PRESET [TARGET...]: everything, unless targets are named.
build() {
    local preset=$1
    shift
    install_packages "${HORDE_PACKAGES[@]}"
    [[ -f $HORDE_ROOT/build/$preset/build.ninja ]] || cmake -S "$HORDE_ROOT" --preset "$preset" --log-level=WARNING
    cmake --build "$HORDE_ROOT/build/$preset" --target "${@:-all}"
}
