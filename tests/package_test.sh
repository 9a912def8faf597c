#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, as a school's technician meets it: built the Debian way from the working
# tree, rebuilt by reprotest under varied conditions (the builds must give the same bytes, or the
# test shows diffoscope's report), checked by lintian with no tag at all, its menu entry and
# AppStream description validated, its files and its program's hardening checked. The test
# package_install then installs it.
#   package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
id=fr.algebrino.algebrino
fail() { echo "$*" >&2; exit 1; }
convert=/usr/bin/convert # another convert may come first on PATH

out=$build/package
"$source_dir/tools/build-package.sh" "$out" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; fail "the package does not build"; }
deb=$(ls "$out"/algebrino_*_amd64.deb)

# reprotest builds a fresh copy twice, once under fixed conditions and once with each of them
# varied, and compares what the two make; on a difference it prints diffoscope's report. Varied:
# the build path, the date and time (faketime), the time zone, the locale, the umask, the
# environment, the home folder, the search path, the number of CPUs, the kernel's reported
# version, address-space randomisation, the order in which folders list their files (disorderfs,
# a FUSE file system) and, as root, the host and domain names (a namespace of the kernel). Not
# varied: the user and group, which needs a second user on the machine. The build's tests ran
# in the build above; here only what it makes counts.
"$source_dir/tools/build-package.sh" --source "$work/pristine" >/dev/null
variations=-user_group
[ "$(id -u)" = 0 ] || variations+=,-domain_host
status=0
(cd "$work" && DEB_BUILD_OPTIONS=nocheck reprotest --verbosity 0 --store-dir "$work/store" --vary="$variations" \
    -c 'dpkg-buildpackage -us -uc -b' "$work/pristine/src" '../*.deb' -- null >"$work/reprotest.log" 2>&1) || status=$?
if [ "$status" -ne 0 ]; then
    cat "$work/reprotest.log" >&2
    cat "$work"/store/*.diffoscope.out >&2 2>/dev/null || true
    fail "the package does not build reproducibly (reprotest status $status; diffoscope's report above)"
fi
for built in "$work"/store/control/*.deb; do
    cmp "$built" "$out/$(basename "$built")" || fail "reprotest's $(basename "$built") differs from the package built here"
done
echo "package: $(basename "$deb"), reproducible under reprotest's variations, the same as built here"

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

root=$work/root
dpkg-deb -x "$deb" "$root"
sheets=fr.algebrino.fiches # the teacher's program
for file in usr/bin/algebrino usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/32x32/apps/$id.png usr/share/icons/hicolor/256x256/apps/$id.png \
    usr/share/man/man1/algebrino.1.gz usr/share/doc/algebrino/copyright usr/share/doc/algebrino/changelog.gz \
    usr/bin/algebrino-fiches usr/share/applications/$sheets.desktop usr/share/man/man1/algebrino-fiches.1.gz \
    usr/share/icons/hicolor/32x32/apps/$sheets.png usr/share/icons/hicolor/256x256/apps/$sheets.png; do
    [ -f "$root/$file" ] || fail "missing: /$file"
done
desktop-file-validate "$root/usr/share/applications/$id.desktop"
desktop-file-validate "$root/usr/share/applications/$sheets.desktop"
# Pedantic notes are accepted only for the addresses the project has not got yet.
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream" 2>&1 || true
if grep -E '^[EWIP]:' "$work/appstream" | grep -vE '^P: .*(url-homepage-missing|screenshot)' | grep -q .; then
    cat "$work/appstream" >&2
    fail "the AppStream description is not valid"
fi
"$convert" "$root/usr/share/icons/hicolor/256x256/apps/$id.png" -format '%wx%h' info: | grep -q '^256x256$'

# The program carries no font of its own: its resources name none.
for program in algebrino algebrino-fiches; do
    if LC_ALL=C grep -aqE 'C.o.m.i.c.N.e.u.e.-.R.e.g.u.l.a.r|L.i.b.e.r.a.t.i.o.n.S.e.r.i.f.-' "$root/usr/bin/$program"; then
        fail "the packaged $program embeds fonts"
    fi
done
for program in algebrino algebrino-fiches; do
    bash "$here/hardening_test.sh" "$root/usr/bin/$program" "$(ls "$out"/src/obj-*/compile_commands.json)"
done

