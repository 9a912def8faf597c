#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the page's test tools, at the versions of the lock file, into a folder of the build
# tree; npm keeps what it fetched in its own cache, outside the clone. No browser is downloaded:
# the tests drive the system's Chromium.
#   npm_install.sh TESTS_DIR INSTALL_DIR
set -euo pipefail
tests=$1
into=$2
mkdir -p "$into"
cp "$tests/package.json" "$tests/package-lock.json" "$into/"
cd "$into"
if [ -f node_modules/.package-lock.json ] && cmp -s package-lock.json .installed-lock.json; then
    echo "the page's test tools are installed already"
    exit 0
fi
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --omit-lockfile-registry-resolved
cp package-lock.json .installed-lock.json
