#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt the Windows program is built on was made from Debian's patched source: the source
# package it kept is the one apt knows (checksums), every patch of its series was applied, in
# order; and the list of third-party libraries in the documentation is that of this Qt.
#   windows_qt_test.sh QT_PREFIX THIRD_PARTY_DOC
set -euo pipefail
prefix=$1
doc=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

dsc=$(ls "$prefix"/debian/qt6-base_*.dsc) || fail "$prefix keeps no .dsc: not made by tools/build-windows-qt.sh"
version=$(sed -n 's/^Version: //p' "$dsc")
# The .dsc is the one apt has for that version, and the Debian tarball the one the .dsc names.
apt-cache showsrc qt6-base | awk -v version="$version" '
    /^Version:/ { ours = ($2 == version) }
    /^[^ ]/ { sums = /^Checksums-Sha256:/ }
    ours && sums && NF == 3 { print $1 "  " $3 }' >"$work/apt.sha256"
grep -q "$(basename "$dsc")\$" "$work/apt.sha256" || fail "apt knows no qt6-base $version"
(cd "$prefix/debian" && grep "$(basename "$dsc")\$" "$work/apt.sha256" | sha256sum --quiet -c -) ||
    fail "$(basename "$dsc") is not the one apt has for qt6-base $version"
tarball=$(ls "$prefix"/debian/qt6-base_*.debian.tar.*)
sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$dsc" | awk 'NF == 3 { print $1 "  " $3 }' | grep "$(basename "$tarball")\$" >"$work/dsc.sha256" ||
    fail "the .dsc does not name $(basename "$tarball")"
(cd "$prefix/debian" && sha256sum --quiet -c "$work/dsc.sha256") || fail "$(basename "$tarball") is not the one the .dsc names"

# The series, less its comments, is what dpkg-source applied.
tar -xf "$tarball" -C "$work" debian/patches/series
sed 's/#.*//; s/[[:space:]]*$//; /^$/d' "$work/debian/patches/series" >"$work/series"
if ! diff "$work/series" "$prefix/debian-patches-applied"; then
    fail "the applied patches (>) are not Debian's series (<) of qt6-base $version"
fi
echo "qt6-base $version: Debian's $(wc -l <"$work/series") patches applied, $(grep -c '^cve-' "$work/series") of them security fixes"

# Every bundled library of this Qt stands in the documentation with its version, and no other.
awk -F '\t' '{ printf "| %s | %s | `src/3rdparty/%s` |\n", $2, $3, $1 }' "$prefix/third-party.txt" >"$work/rows"
grep '^| .* | `src/3rdparty/' "$doc" >"$work/documented" || true
if ! diff "$work/rows" "$work/documented"; then
    fail "$doc does not list the bundled libraries of this Qt (>: documented, <: bundled)"
fi
echo "$(wc -l <"$work/rows") bundled libraries documented with their versions"
