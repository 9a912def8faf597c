#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# The package that the test package built, as a school's technician installs it: with apt, its
# menu entry's command started under Xvfb, where it must draw with Debian's font packages; then
# purged, leaving the system's files as they were before. apt needs root: elsewhere the test
# reports itself skipped, with the reason.
#   package_install_test.sh SOURCE_DIR BUILD_DIR SCREENSHOT_DIR
set -euo pipefail
source_dir=$1
build=$2
shots=$3
here=$(dirname "$0")
id=fr.algebrino.algebrino
fail() { echo "$*" >&2; exit 1; }
if [ "$(id -u)" != 0 ]; then
    echo "SKIPPED: installing with apt needs root (run the test command as root to install and purge the package)"
    exit 77
fi
deb=$(ls "$build"/package/algebrino_*_amd64.deb)
dpkg-query -W -f='${Status}' algebrino 2>/dev/null | grep -q 'install ok installed' &&
    fail "algebrino is installed already: this test installs and purges it, so it needs a system without it"
source "$here/x11_session.sh"

# Every file of the system but apt's and dpkg's own records, which an install changes.
system_files() {
    find /usr /etc /var/lib -xdev \( -path /var/lib/dpkg -o -path /var/lib/apt \) -prune -o -print | LC_ALL=C sort
}
system_files >"$work/before"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$work/install.log" 2>&1 || {
    cat "$work/install.log" >&2
    fail "apt does not install $deb"
}
installed=1
trap 'if [ -n "${installed:-}" ]; then apt-get purge -y -qq algebrino >/dev/null 2>&1 || true; fi; cleanup' EXIT
for file in /usr/bin/algebrino /usr/share/applications/$id.desktop /usr/share/man/man1/algebrino.1.gz; do
    [ -f "$file" ] || fail "apt installed no $file"
done
echo "installed with apt: $(basename "$deb")"

# The menu entry's command, as installed, opens the window drawn with Debian's fonts (the
# families the window asks for when Comic Sans MS and Times New Roman are missing, the same
# files as the substitutes in the source); "Quitter" ends it.
command=$(sed -n 's/^Exec=//p' /usr/share/applications/$id.desktop)
start_display
"$command" &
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
    cmp -s "/usr/share/fonts/$font" "$source_dir/platform/fonts/$(basename "$font")" ||
        fail "Debian's $(basename "$font") is not the substitute the window was drawn with"
done
click 868 48
wait_exit 10
echo "installed program started with Debian's fonts and quit"

# The teacher's program, as installed: its menu entry opens its window; from a script it writes
# a sheet with Debian's fonts.
command=$(sed -n 's/^Exec=//p' /usr/share/applications/fr.algebrino.fiches.desktop)
"$command" &
app=$!
find_window '^ALGEBRINO – fiches$' 20 >/dev/null ||
    fail "the teacher's menu entry opens no window"
kill "$app"
wait "$app" 2>/dev/null || true
app=
algebrino-fiches --niveau 4 --nombre 3 --corrige --numero 7 --pdf "$work/fiche.pdf" >/dev/null ||
    fail "the installed algebrino-fiches writes no sheet"
pdffonts "$work/fiche.pdf" | grep -q 'LiberationSerif-Italic' || fail "the sheet is not set in Debian's Liberation Serif"
pdftotext "$work/fiche.pdf" - | grep -q 'Exercice 3' || fail "the sheet has no third exercise"
echo "installed teacher's program: its window opens; a sheet written with Debian's fonts"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq algebrino >/dev/null
installed=
system_files >"$work/after"
if ! cmp -s "$work/before" "$work/after"; then
    diff "$work/before" "$work/after" >&2 || true
    fail "the system's files after apt purge are not those before the install (above: < gone, > left)"
fi
echo "purged: the system's files are those before the install"
