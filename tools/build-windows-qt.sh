#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Qt that the Windows program is made with: Debian's own qtbase source (the same
# version as the host's Qt, whose tools it uses), cross-built with MinGW-w64 as static libraries
# with a static C++ run-time, and only what the program and its tests use. The result goes into
# a folder of the cache named after this recipe, and is reused while the recipe is the same.
#   build-windows-qt.sh CACHE_DIR      prints the folder of the installed Qt
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cache=$1
version=$(dpkg-query -W -f='${Version}' qt6-base-dev) # the host Qt; the cross Qt must be the same
recipe=$(cat "$0" "$here/cmake/mingw-w64-x86_64.cmake" <(echo "$version") | sha256sum | cut -c1-12)
prefix=$cache/qt-${version%%+*}-mingw-static-$recipe
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/qt-build-$recipe
rm -rf "$work" "$prefix"
mkdir -p "$work"
(cd "$work" && apt-get source --download-only -qq "qt6-base=$version" >&2)
tar -xf "$work"/qt6-base_*.orig.tar.* -C "$work"
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qtbase*' | head -n 1)

# Debian's source leaves out the tablet headers (src/3rdparty/wintab): no tablet events.
cmake -S "$src" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF -DINPUT_opengl=no -DFEATURE_tabletevent=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF >&2
cmake --build "$work/build" --parallel "$(nproc)" >&2
cmake --install "$work/build" >&2
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
