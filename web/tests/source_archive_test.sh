#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# The source archive handed on with the pages is their whole source: unpacked in a folder of its
# own, away from any git checkout, it builds the web edition (./build.sh web's preset), and what
# it makes is what this build made, byte for byte: the two pages, the SCORM package and the
# archive itself. Where the build's source is a git checkout, the archive holds every file git
# tracks there.
#   source_archive_test.sh BUILD_DIR ARCHIVE_NAME HOMEPAGE SOURCE_DIR
set -euo pipefail
build=$1
name=$2
homepage=$3
checkout=$4

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tar -C "$scratch" -xzf "$build/$name"
tops=("$scratch"/*)
if [ "${#tops[@]}" -ne 1 ] || [ ! -f "${tops[0]}/CMakeLists.txt" ]; then
    echo "FAIL: the archive does not hold one folder of the project" >&2
    exit 1
fi
source=${tops[0]}
[ ! -e "$source/.git" ] || { echo "FAIL: the archive holds a git folder" >&2; exit 1; }
if git -C "$checkout" rev-parse --show-toplevel >/dev/null 2>&1; then
    missing=$(cd "$checkout" && git ls-files | while IFS= read -r file; do
        [ ! -f "$file" ] || [ -f "$source/$file" ] || echo "$file"
    done)
    if [ -n "$missing" ]; then
        echo "FAIL: the archive lacks files git tracks:" >&2
        echo "$missing" >&2
        exit 1
    fi
    echo "ok: the archive holds every file git tracks"
    # A checkout with a file not yet added to git, and one git ignores: the archive made from it
    # holds the new file, and not the ignored one.
    git clone -q "$checkout" "$scratch/checkout"
    echo "nouveau" >"$scratch/checkout/pas-encore-suivi.txt"
    mkdir -p "$scratch/checkout/build"
    echo "ignoré" >"$scratch/checkout/build/laissé.txt"
    python3 "$(dirname "$0")/../make_source_archive.py" --source-dir "$scratch/checkout" --version 0 \
        --output "$scratch/untracked.tar.gz"
    listed=$(tar -tzf "$scratch/untracked.tar.gz")
    if ! grep -qx 'algebrino-0/pas-encore-suivi.txt' <<<"$listed" || grep -q 'laissé' <<<"$listed"; then
        echo "FAIL: the archive of a checkout with a new file and an ignored one:" >&2
        grep -E 'suivi|laissé' <<<"$listed" >&2 || true
        exit 1
    fi
    echo "ok: the archive holds a file not yet added to git, and leaves out what git ignores"
else
    echo "the build's source is no git checkout: what git tracks is not compared"
fi

if ! (cd "$source" && cmake --preset web -DALGEBRINO_HOMEPAGE="$homepage" && cmake --build --preset web) >"$scratch/build.log" 2>&1; then
    cat "$scratch/build.log" >&2
    echo "FAIL: the archive does not build the web edition" >&2
    exit 1
fi

status=0
for file in algebrino.html algebrino-fiches.html algebrino-scorm.zip "$name"; do
    if cmp -s "$build/$file" "$source/build-web/$file"; then
        echo "ok: $file made from the archive is this build's, byte for byte"
    else
        echo "FAIL: $file made from the archive differs from this build's" >&2
        status=1
    fi
done
exit "$status"
