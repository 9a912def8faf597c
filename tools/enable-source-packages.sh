#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# Lets apt fetch Debian's source packages (the Windows build cross-builds Debian's own Qt
# source): adds a deb-src entry for the system's release when there is none. As root directly,
# otherwise through sudo.
set -euo pipefail
apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:' && exit 0
. /etc/os-release
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || {
        echo "apt has no source packages and this machine has no sudo: add a deb-src entry as root." >&2
        exit 1
    }
    as_root=(sudo)
fi
"${as_root[@]}" tee /etc/apt/sources.list.d/algebrino-sources.sources >/dev/null <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $VERSION_CODENAME $VERSION_CODENAME-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
"${as_root[@]}" apt-get update -qq
