#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package the Debian way (dpkg-buildpackage) from a copy of the working tree,
# so that everything it writes stays inside OUTPUT_DIR: the copy and its build in OUTPUT_DIR/src,
# the packages beside it. Two builds of one commit give the same bytes.
#   build-package.sh OUTPUT_DIR             the copy, then the packages
#   build-package.sh --source OUTPUT_DIR    only the copy, ready to build (as reprotest does)
set -euo pipefail
cd "$(dirname "$0")/.."
source_only=0
if [ "${1:-}" = --source ]; then
    source_only=1
    shift
fi
out=$1
git rev-parse --git-dir >/dev/null 2>&1 || { echo "build-package.sh: run it in a git checkout of the project" >&2; exit 1; }
# The copy's files take the time of the last commit; the package's own dates are those of
# debian/changelog, which dpkg-buildpackage hands the build as SOURCE_DATE_EPOCH, however it is
# started (reprotest clears the environment it does not vary).
commit_time=$(git log -1 --format=%ct)

rm -rf "$out"
mkdir -p "$out/src"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
    [ -e "$file" ] && printf '%s\0' "$file"
done | tar --null -T - -cf - | tar -xf - -C "$out/src"
find "$out/src" -exec touch -h -d "@$commit_time" {} +
[ "$source_only" = 1 ] && exit 0

(cd "$out/src" && dpkg-buildpackage -us -uc -b)
ls "$out"/*.deb
