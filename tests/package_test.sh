#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, as a school's technician meets it: built twice the Debian way from the
# working tree (the two must be byte-identical), checked by lintian with no tag at all, its menu
# entry and AppStream description validated; installed with apt on the CI machine (elsewhere
# unpacked into a scratch root), its menu entry's command started under Xvfb, where it must draw
# with Debian's font packages; then purged, leaving no file behind.
#   package_test.sh SOURCE_DIR BUILD_DIR SCREENSHOT_DIR
set -euo pipefail
source_dir=$1
build=$2
shots=$3
here=$(dirname "$0")
source "$here/x11_session.sh"
id=fr.algebrino.algebrino
fail() { echo "$*" >&2; exit 1; }

# Two builds, one after the other in the same place; the first one's packages are kept aside.
out=$build/package
"$source_dir/tools/build-package.sh" "$out" >"$work/build-1.log" 2>&1 || { tail -40 "$work/build-1.log"; fail "the package does not build"; }
mkdir -p "$work/first"
cp "$out"/*.deb "$work/first/"
"$source_dir/tools/build-package.sh" "$out" >"$work/build-2.log" 2>&1 || { tail -40 "$work/build-2.log"; fail "the package does not build a second time"; }
for deb in "$work"/first/*.deb; do
    cmp "$deb" "$out/$(basename "$deb")" || fail "two builds of $(basename "$deb") differ"
done
deb=$(ls "$out"/algebrino_*_amd64.deb)
echo "package: $(basename "$deb"), built twice, byte-identical"

# One version: the changelog's is the project's.
version=$(dpkg-deb -f "$deb" Version)
grep -q "project(algebrino VERSION $version " "$source_dir/CMakeLists.txt" ||
    fail "debian/changelog's version $version is not the project's"

# Tags go to the standard output; as root lintian also warns on its error output.
status=0
lintian --pedantic --display-info --display-experimental "$deb" >"$work/lintian" 2>"$work/lintian.err" || status=$?
if [ -s "$work/lintian" ] || [ "$status" -gt 1 ]; then
    cat "$work/lintian" "$work/lintian.err" >&2
    fail "lintian has something to say"
fi
echo "lintian: no tag"

dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package declares no Qt dependency"
dpkg-deb -f "$deb" Depends | grep -q fonts-comic-neue || fail "the package does not depend on Debian's fonts"

if [ "${CI:-}" = true ] && [ "$(id -u)" = 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
    root=
    trap 'apt-get purge -y -qq algebrino >/dev/null 2>&1 || true; cleanup' EXIT
else
    root=$work/root
    dpkg-deb -x "$deb" "$root"
fi

for file in usr/bin/algebrino usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/32x32/apps/$id.png usr/share/icons/hicolor/256x256/apps/$id.png \
    usr/share/man/man1/algebrino.1.gz usr/share/doc/algebrino/copyright usr/share/doc/algebrino/changelog.gz; do
    [ -f "$root/$file" ] || fail "missing: /$file"
done
desktop-file-validate "$root/usr/share/applications/$id.desktop"
# Pedantic notes are accepted only for the addresses the project has not got yet.
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream" 2>&1 || true
if grep -E '^[EWIP]:' "$work/appstream" | grep -vE '^P: .*(url-homepage-missing|screenshot)' | grep -q .; then
    cat "$work/appstream" >&2
    fail "the AppStream description is not valid"
fi
"$convert" "$root/usr/share/icons/hicolor/256x256/apps/$id.png" -format '%wx%h' info: | grep -q '^256x256$'

# The program carries no font of its own: its resources name none.
if LC_ALL=C grep -aqE 'C.o.m.i.c.N.e.u.e.-.R.e.g.u.l.a.r|L.i.b.e.r.a.t.i.o.n.S.e.r.i.f.-' "$root/usr/bin/algebrino"; then
    fail "the packaged program embeds fonts"
fi
bash "$here/hardening_test.sh" "$root/usr/bin/algebrino" "$(ls "$out"/src/obj-*/compile_commands.json)"

# The menu entry's command, as installed, opens the window drawn with Debian's fonts (the
# families the window asks for when Comic Sans MS and Times New Roman are missing, the same
# files as the substitutes in the source); "Quitter" ends it.
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
start_display
if [ -n "$root" ]; then "$root/usr/bin/$command" & else "$command" & fi
app=$!
wait_window 20
click 124 56 # "Nouvelle consigne": the statement is drawn in the serif font
settle
mkdir -p "$shots"
cp "$work/screen.png" "$shots/package.png"
echo "screenshot: $shots/package.png"
fonts=$(grep -oE '/usr/share/fonts/[^ ]+\.(otf|ttf)' "/proc/$app/maps" | sort -u)
for font in opentype/comic-neue/ComicNeue-Regular.otf truetype/liberation2/LiberationSerif-Italic.ttf; do
    grep -qx "/usr/share/fonts/$font" <<<"$fonts" || fail "the program does not draw with /usr/share/fonts/$font (it uses: $fonts)"
    cmp -s "/usr/share/fonts/$font" "$source_dir/window/fonts/$(basename "$font")" ||
        fail "Debian's $(basename "$font") is not the substitute the window was drawn with"
done
click 868 48
wait_exit 10
echo "installed program started with Debian's fonts and quit"

if [ -z "$root" ]; then
    dpkg -L algebrino >"$work/files"
    apt-get purge -y -qq algebrino >/dev/null
    left=$(while read -r path; do if [ -f "$path" ] || [ -L "$path" ]; then echo "$path"; fi; done <"$work/files")
    [ -z "$left" ] || fail "apt purge left: $left"
    [ ! -e /usr/share/doc/algebrino ] || fail "apt purge left /usr/share/doc/algebrino"
    echo "purged: no file left"
fi
