#!/usr/bin/env bash
# Builds the Debian package, installs it (on the CI machine with apt, which also proves its
# dependencies; elsewhere into a scratch root), checks the installed files, validates the
# menu entry and the AppStream description, and starts the installed program.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(dirname "$0")
source "$here/x11_session.sh"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/algebrino_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "the package declares no Qt dependency" >&2; exit 1; }

if [ "${CI:-}" = true ] && [ "$(id -u)" = 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
    root=
    trap 'dpkg -r algebrino >/dev/null 2>&1 || true; cleanup' EXIT
else
    root=$work/root
    dpkg-deb -x "$deb" "$root"
fi

id=fr.algebrino.Algebrino
for file in usr/bin/algebrino usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/32x32/apps/$id.png usr/share/icons/hicolor/256x256/apps/$id.png \
    usr/share/doc/algebrino/fonts/ComicNeue-LICENSE.txt usr/share/doc/algebrino/fonts/LiberationSerif-LICENSE.txt; do
    [ -f "$root/$file" ] || { echo "missing: /$file" >&2; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
"$convert" "$root/usr/share/icons/hicolor/256x256/apps/$id.png" -format '%wx%h' info: | grep -q '^256x256$'

# The menu entry's command, as installed, opens the window; "Quitter" ends it.
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
start_display
if [ -n "$root" ]; then "$root/usr/bin/$command" & else "$command" & fi
app=$!
wait_window 20
click 868 48
wait_exit 10
echo "installed program started and quit"
