#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package the Debian way (dpkg-buildpackage) from a copy of the working tree,
# so that everything it writes stays inside OUTPUT_DIR: the copy and its build in OUTPUT_DIR/src,
# the packages beside it. Two builds of one commit give the same bytes: every file of the copy, and
# so every date in the package, takes the time of the last commit.
#   build-package.sh OUTPUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
git rev-parse --git-dir >/dev/null 2>&1 || { echo "build-package.sh: run it in a git checkout of the project" >&2; exit 1; }
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH

rm -rf "$out"
mkdir -p "$out/src"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
    [ -e "$file" ] && printf '%s\0' "$file"
done | tar --null -T - -cf - | tar -xf - -C "$out/src"
find "$out/src" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

(cd "$out/src" && dpkg-buildpackage -us -uc -b)
ls "$out"/*.deb
