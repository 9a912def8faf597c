#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# The source entries that the Windows build asks apt for are the machine's own deb entries as
# deb-src: same addresses (a school's mirror or proxy), suites, components and keyring; apt reads
# them as source entries. Made from a configuration of the test's own, never the machine's.
#   apt_sources_test.sh ENABLE_SOURCE_PACKAGES.sh
set -uo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

etc=$work/etc
mkdir -p "$etc/sources.list.d"
cat >"$etc/sources.list" <<'LIST'
# a comment, then the three kinds of line
deb [arch=amd64 signed-by=/usr/share/keyrings/school.gpg] http://mirror.school.example/debian bookworm main contrib
deb-src http://sources.example/debian bookworm main
deb http://proxy.example:3142/debian bookworm-updates main
LIST
cat >"$etc/sources.list.d/school.sources" <<'DEB822'
# a deb822 file: a binary-and-source stanza, a disabled one, a source-only one
Types: deb deb-src
URIs: http://mirror.school.example/debian-security
Suites: bookworm-security
Components: main
Architectures: amd64
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
Enabled: no
URIs: http://old.example/debian
Suites: bullseye
Components: main

Types: deb-src
URIs: http://sources.example/debian
Suites: bookworm
Components: main
DEB822
# What apt does not read, nor this script: another suffix, and the script's own earlier file.
echo "deb http://unread.example/debian bookworm main" >"$etc/sources.list.d/cloud.list.disabled"
printf 'Types: deb-src\nURIs: http://earlier.example/debian\nSuites: bookworm\n' \
    >"$etc/sources.list.d/algebrino-sources.sources"

expected=$(
    cat <<'EXPECTED'
Types: deb-src
URIs: http://mirror.school.example/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://mirror.school.example/debian
Suites: bookworm
Components: main contrib
Signed-By: /usr/share/keyrings/school.gpg

Types: deb-src
URIs: http://proxy.example:3142/debian
Suites: bookworm-updates
Components: main
EXPECTED
)
printed=$(ALGEBRINO_APT_SOURCES=$etc bash "$script" --print)
if [ "$printed" != "$expected" ]; then
    fail "the entries are not the machine's deb entries as deb-src:"
    diff <(echo "$expected") <(echo "$printed")
fi

# apt itself reads them as source entries of those addresses, suites and components.
mkdir -p "$work/parts"
printf '%s\n' "$printed" >"$work/parts/algebrino-sources.sources"
read=$(apt-get -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/parts" indextargets \
    --no-release-info --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' 2>&1 | sort -u)
expected_read=$(
    cat <<'READ'
deb-src http://mirror.school.example/debian-security/ bookworm-security main
deb-src http://mirror.school.example/debian/ bookworm contrib
deb-src http://mirror.school.example/debian/ bookworm main
deb-src http://proxy.example:3142/debian/ bookworm-updates main
READ
)
if [ "$read" != "$expected_read" ]; then
    fail "apt does not read the entries as expected:"
    diff <(echo "$expected_read") <(echo "$read")
fi

[ "$failures" -eq 0 ] || exit 1
echo "the source entries are the machine's own deb entries, and apt reads them"
