# Sourced by the other scripts: installs what the build and the tests need when it is missing,
# and moves to the top of the tree. A fresh Debian 12 machine has a compiler and CMake, no Qt.

packages=(
    cmake g++ make
    qt6-base-dev
    fonts-liberation2 # the face of the text boxes
    fonts-dejavu-core # the face of the figure
    xvfb xauth        # real-window tests
    clang-format clang-tidy      # scripts/lint
    desktop-file-utils appstream # validators of the installed menu and software-centre entries
    dpkg-dev file lintian        # the Debian package: its dependencies, its checks
    python3-xlib                 # finds and closes the installed program's window
    clang-14 libclang-rt-14-dev # the fuzz targets: libFuzzer and the sanitizers' runtime
    libbenchmark-dev             # scripts/bench
)

install_missing()
{
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

cd "$(dirname "${BASH_SOURCE[0]}")/.."
install_missing "${packages[@]}"
jobs=$(nproc)
