#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Qt that the Windows programs are made with: Debian's own qtbase source package (the
# same version as the host's Qt, whose tools it uses) unpacked with dpkg-source, so that Debian's
# patches, its security fixes among them, are in; cross-built with MinGW-w64 as static libraries
# with a static C++ run-time, and only what the programs and their tests use. The result goes
# into a folder of the cache named after this recipe and Debian's patches, and is reused while
# both are the same.
#   build-windows-qt.sh      prints the folder of the installed Qt
#
# Beside the libraries the folder keeps what shows how it was made:
#   debian/                the source package's .dsc and its Debian tarball (the patches)
#   debian-patches-applied the patches dpkg-source applied, in order
#   third-party.txt        the third-party libraries bundled in Qt's source, with their versions
#
# Every patch of Debian 12's series applies and builds for Windows, so none is left out: the
# security fixes (CVE-2023-24607, -32762, -32763, -33285) are in the code we build; the others
# touch only what a Windows build leaves alone (the HPPA, M68k and armel CPU checks, the online
# documentation's script, a path in an installed CMake file, pkg-config and androiddeployqt when
# cross-building, the choice of a shared libzstd, which this build does not use).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/tools/cache-dirs.sh"
version=$(dpkg-query -W -f='${Version}' qt6-base-dev) # the host Qt; the cross Qt must be the same
# Debian's checksum of its tarball of patches, as apt knows it, before anything is downloaded.
patches=$(apt-cache showsrc qt6-base | awk -v version="$version" '
    /^Version:/ { ours = ($2 == version) }
    /^[^ ]/ { sums = /^Checksums-Sha256:/ }
    ours && sums && $3 ~ /\.debian\.tar\./ { print $1; exit }')
[ -n "$patches" ] || {
    echo "build-windows-qt.sh: apt knows no source package qt6-base $version" >&2
    exit 1
}
# The recipe is what builds: these files without their comments and blank lines, so that a
# comment edited costs no rebuild.
code() { sed -e 's/^[[:space:]]*#.*//' -e '/^[[:space:]]*$/d' "$@"; }
recipe=$(cat <(code "$0" "$here/cmake/mingw-w64-x86_64.cmake" "$here/tools/qt-third-party.py") <(echo "$version $patches") |
    sha256sum | cut -c1-12)
prefix=$ALGEBRINO_CACHE/qt-${version%%+*}-mingw-static-$recipe
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$ALGEBRINO_CACHE/qt-build-$recipe
rm -rf "$work" "$prefix"
mkdir -p "$work/download"
(cd "$work/download" && apt-get source --download-only -qq "qt6-base=$version" >&2)
dsc=$(ls "$work"/download/qt6-base_*.dsc)
# dpkg-source checks every file against the .dsc, unpacks the original source and applies
# debian/patches/series in order; it stops on a patch that does not apply.
dpkg-source --no-copy -x "$dsc" "$work/src" >&2
src=$work/src

# Debian's source leaves out the tablet headers (src/3rdparty/wintab): no tablet events. Nothing
# that no program links is built: not the Direct2D platform plugin (a second Windows platform
# plugin; the programs load the usual one, and the tests the offscreen one), nor the GIF, ICO and
# JPEG image plugins (the pictures are PNG and SVG) with the JPEG library they bring. Qt's tools
# are the host's: a cross-build makes none.
cmake -S "$src" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=ON -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF -DINPUT_opengl=no -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_direct2d1_1=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF >&2
cmake --build "$work/build" --parallel "$(nproc)" >&2
cmake --install "$work/build" >&2

mkdir -p "$prefix/debian"
cp "$dsc" "$work"/download/qt6-base_*.debian.tar.* "$prefix/debian/"
cp "$src/.pc/applied-patches" "$prefix/debian-patches-applied"
python3 "$here/tools/qt-third-party.py" "$src" >"$prefix/third-party.txt"
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
