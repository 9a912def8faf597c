#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up ALGEBRINO on Debian 12 and builds it.
#   ./build.sh run       installs what is missing, builds, starts the program
#   ./build.sh test      installs what is missing, builds, runs every test
#   ./build.sh package   installs what is missing, builds the Debian package into build-package/
#   ./build.sh windows   installs what is missing, builds the Windows program and its installer
#                        into build-windows/ (the first time also a Qt for Windows, in a cache)
#   ./build.sh web       installs what is missing, builds the web edition's page,
#                        build-web/algebrino.html, its SCORM package, build-web/algebrino-scorm.zip,
#                        and the teacher's sheets page, build-web/algebrino-fiches.html
# As root it installs directly; as a normal user it asks sudo for the installation only, so the
# build tree stays yours. A second run installs nothing and rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
case "$mode" in
run | test | package | windows | web) ;;
*)
    echo "usage: $0 run|test|package|windows|web" >&2
    exit 2
    ;;
esac

# What the build needs is what the Debian package's build needs: debian/control's Build-Depends.
packages=($(tools/build-depends.sh debian/control))
# The tests also play the real window on a virtual X display and look at what it shows, start
# it on a Wayland compositor, play it with the Orca screen reader, run it under valgrind, fuzz
# the rules with clang's libFuzzer, and build, check, rebuild under varied conditions and install
# the package.
[ "$mode" = test ] && packages+=(xvfb xauth xdotool x11-utils imagemagick weston qt6-wayland valgrind clang
    libclang-rt-14-dev orca speech-dispatcher speech-dispatcher-audio-plugins speech-dispatcher-espeak-ng libao4 espeak-ng dbus-daemon at-spi2-core
    python3 poppler-utils desktop-file-utils appstream build-essential dpkg-dev lintian reprotest diffoscope faketime disorderfs locales-all reuse git)
[ "$mode" = package ] && packages+=(build-essential dpkg-dev git)
# The Windows program: MinGW-w64, Debian's Qt source, wixl for the installer; Wine to run its
# tests and its installer on a virtual display.
windows_packages=(g++-mingw-w64-x86-64-posix dpkg-dev xz-utils wixl wine wine64 fonts-wine xvfb xauth xdotool
    x11-utils imagemagick)
case "$mode" in test | windows) packages+=("${windows_packages[@]}") ;; esac
# The web edition: the rules compiled with emscripten, the page's fonts made with fontTools; its
# tests drive the system's Chromium with playwright-core from npm (Debian's node and npm where
# the machine has no node of its own).
web_packages=(emscripten fonttools python3-brotli)
case "$mode" in test | web) packages+=("${web_packages[@]}") ;; esac
if [ "$mode" = test ]; then
    packages+=(chromium webkit2gtk-driver firefox-esr libxml2-utils) # xmllint: the SCORM manifest
    command -v npm >/dev/null || packages+=(nodejs npm)
fi

tools/install-packages.sh "${packages[@]}"

if [ "$mode" = package ]; then
    exec tools/build-package.sh build-package
fi
if [ "$mode" = web ]; then
    cmake --preset web >/dev/null
    cmake --build --preset web
    ls -l build-web/algebrino.html build-web/algebrino-scorm.zip build-web/algebrino-fiches.html build-web/algebrino-*-source.tar.gz
    exit 0
fi

# The Qt for Windows is slow to make (the longest step of a first run; README tells how long): it
# is kept in a cache outside the clone and made again only when missing or when its recipe or
# Debian's patches change.
windows_build() {
    tools/enable-source-packages.sh
    ALGEBRINO_WINDOWS_QT=$(tools/build-windows-qt.sh)
    export ALGEBRINO_WINDOWS_QT
    cmake --preset windows -DALGEBRINO_WERROR="$ci" >/dev/null
    cmake --build --preset windows
}

# In CI every warning in our code is an error, and each fuzzer runs for a minute.
ci=OFF
fuzz_seconds=10
if [ "${CI:-}" = true ]; then
    ci=ON
    fuzz_seconds=60
fi
# A tree is configured again when it is new, in CI, or when the options given to it differ from
# those it was last configured with (kept in the tree).
build() {
    local preset=$1
    shift
    local dir options
    dir=$(preset_dir "$preset")
    options=$(printf '%s\n' -DALGEBRINO_WERROR="$ci" "$@")
    if [ ! -f "$dir/build.ninja" ] || [ "$ci" = ON ] || [ "$options" != "$(cat "$dir/.build-options" 2>/dev/null)" ]; then
        cmake --preset "$preset" -DALGEBRINO_WERROR="$ci" "$@" >/dev/null
        printf '%s\n' "$options" >"$dir/.build-options"
    fi
    cmake --build --preset "$preset"
}
preset_dir() { case "$1" in default) echo build ;; *) echo "build-$1" ;; esac; }

if [ "$mode" = windows ]; then
    windows_build
    ls build-windows/algebrino.exe build-windows/algebrino-*.msi
    exit 0
fi

build default

if [ "$mode" = run ]; then
    exec build/algebrino
fi

# The sanitizer, library-assertion and fuzzing builds first; the main suite closes the run.
for preset in asan assertions; do
    build "$preset"
    ctest --preset "$preset" -j "$(nproc)"
done
build fuzz -DALGEBRINO_FUZZ_SECONDS="$fuzz_seconds"
ctest --preset fuzz -j "$(nproc)"
# The Windows program's suites as Windows programs under Wine, on a virtual display; then its
# real window and its installer.
windows_build
read -r display xvfb <<<"$(testing/virtual_display.sh)"
trap 'kill "$xvfb" 2>/dev/null || true' EXIT # on every way out
status=0
DISPLAY=$display ctest --preset windows -j "$(nproc)" || status=$?
kill "$xvfb"
trap - EXIT
[ "$status" -eq 0 ] || exit "$status"
ctest --preset default -j "$(nproc)"
