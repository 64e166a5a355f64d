# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the other scripts with the package groups each one needs, e.g.
#     source "$(dirname "$0")/setup.sh" build fonts
# installs the packages of those groups that are missing (a fresh Debian 12 may lack even the
# compiler), marked as automatically installed so that apt autoremove can take them away again,
# and moves to the top of the tree. With VIGA_SETUP_PRINT=1 in the environment the calling
# script prints the packages it asks for, one a line, and stops there.

# One array per group, packages_<group>, with the scripts that ask for it. A new package joins
# the group of what needs it; a new group is asked for by its scripts, and by scripts/test when
# the suite needs it. Where Debian releases name a package differently, it is chosen here.
case $(. /etc/os-release && echo "${VERSION_CODENAME:-}") in
    # Liberation 2: bookworm's fonts-liberation is still 1.07; from trixie on fonts-liberation2
    # is a transitional package and fonts-liberation holds the fonts.
    bookworm) liberation=fonts-liberation2 ;;
    *) liberation=fonts-liberation ;;
esac
packages_build=( # the compiler, CMake and Qt: all that build
    cmake make g++ qt6-base-dev
    qt6-tools-dev qt6-l10n-tools # qt_add_translations, lupdate and lrelease: the program's words
    libxcb1-dev pkg-config # the window's hints and frame extents, told to X11 window managers
)
packages_fonts=( # run, screenshot, bench, test
    "$liberation"     # the face of the text boxes
    fonts-dejavu-core # the face of the figure
)
packages_displays=(xvfb xauth) # real-window tests; screenshot, bench, test
packages_desktop_fonts=(fonts-noto-core) # a typical desktop's fonts: bench, test
packages_translations=(qt6-translations-l10n) # Qt's own words in the user's language: bench, test
packages_desktops=( # a desktop's colour scheme and font, for the look: screenshot, test
    qt6ct                 # as KDE and LXQt users set them
    qt6-gtk-platformtheme # as GNOME's GTK theme gives them
)
packages_window_manager=( # test
    openbox x11-utils xdotool           # openbox, xprop, typed keys
    xfwm4 metacity mutter fluxbox icewm # the other window managers the window meets
    kwin-x11 kwin-style-breeze          # KWin, with the frame it draws by default
    wmctrl x11-xserver-utils            # another program's resize; two monitors (xrandr)
    xsettingsd                          # a desktop's DPI, changed while the window is open
)
packages_wayland=( # compositors and Qt's wayland platform: test
    weston qt6-wayland
    sway grim # a wlroots compositor, and pictures of its output
)
packages_lint=(clang-format clang-tidy reuse) # lint, test
packages_desktop_checks=(desktop-file-utils appstream) # installed entries' validators: test
packages_package=( # package, test
    dpkg-dev file # the Debian package's build flags and dependencies
    git           # its dates come from the last commit, and its reproducibility test clones
)
packages_package_checks=( # test
    lintian
    devscripts         # hardening-check, on the installed program
    diffoscope-minimal # what differs between two builds that should be the same
    python3-xlib # finds the program's window, reads its icon, closes it
)
packages_accessibility=( # test
    at-spi2-core python3-pyatspi # the AT-SPI test: the accessibility bus, its client
    dbus                         # dbus-daemon: a private session bus for it
)
packages_fuzz=(clang libclang-rt-dev) # libFuzzer, the sanitizers' runtime: fuzz, test
packages_bench=(libbenchmark-dev)      # bench, lint, test
packages_callgrind=(valgrind)          # instruction counts: bench, test
packages_icons=(librsvg2-bin)          # icons
packages_chroot=(mmdebstrap)           # another Debian release's suite: test-in, test

install_missing()
{
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    # sudo resets the environment, so the frontend is set on its side: no debconf prompts.
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    [ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    # Marked as automatically installed, as what they pull in already is, so that apt autoremove
    # takes all of it away again; what was installed before is left as it was.
    "${as_root[@]}" apt-get install -y -q --no-install-recommends --mark-auto "${missing[@]}"
}

# Sets setup_packages to the packages of the named groups, each once, in the order given.
resolve_groups()
{
    [ $# -gt 0 ] || { echo "setup.sh: name the package groups to install" >&2; return 2; }
    setup_packages=()
    local group list p
    for group in "$@"; do
        declare -p "packages_$group" &>/dev/null \
            || { echo "setup.sh: no package group '$group'" >&2; return 2; }
        list="packages_${group}[@]"
        for p in "${!list}"; do
            [[ " ${setup_packages[*]} " == *" $p "* ]] || setup_packages+=("$p")
        done
    done
}

resolve_groups "$@" || exit 2

cd "$(dirname "${BASH_SOURCE[0]}")/.."
if [ -n "${VIGA_SETUP_PRINT:-}" ]; then
    printf '%s\n' "${setup_packages[@]}"
    exit 0
fi
install_missing "${setup_packages[@]}"
jobs=$(nproc)
