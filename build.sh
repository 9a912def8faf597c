#!/usr/bin/env bash
# Sets up ALGEBRINO on Debian 12 and builds it.
#   ./build.sh run    installs what is missing, builds, starts the program
#   ./build.sh test   installs what is missing, builds, runs every test
# As root it installs directly; as a normal user it asks sudo for the installation only, so the
# build tree stays yours. A second run installs nothing and rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
case "$mode" in
run | test) ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

packages=(cmake ninja-build g++ libgtest-dev qt6-base-dev qt6-base-dev-tools qt6-svg-dev)
# The tests also play the real window on a virtual X display and look at what it shows.
[ "$mode" = test ] && packages+=(xvfb xauth xdotool x11-utils imagemagick)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ -f build/build.ninja ] || cmake --preset default
cmake --build --preset default

if [ "$mode" = run ]; then
    exec build/algebrino
fi
ctest --preset default -j "$(nproc)"
