#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# The source entries that the Windows build asks apt for are the machine's own deb entries as
# deb-src: same addresses (a school's mirror or proxy), suites, components and keyring. The
# oracle is apt itself: what it reads from the script's entries must be, as source entries, what
# it reads from the deb entries they come from. First on the machine's own configuration, then on
# one made from the machine's own addresses in every form apt reads, with entries apt does not
# use beside them (their suites named apart, so that one taken by mistake shows).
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

# What apt reads from a configuration (an apt folder, or none for the machine's): "URI SUITE
# COMPONENT" of its binary (Packages) or source (Sources) entries, one a line.
apt_reads() {
    local etc=$1 kind=$2 options=()
    [ -n "$etc" ] && options=(-o Dir::Etc::SourceList="$etc/sources.list" -o Dir::Etc::SourceParts="$etc/sources.list.d")
    apt-get "${options[@]}" indextargets --no-release-info --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
        "Created-By: $kind" 2>/dev/null | sort -u
}

# The script's entries, as apt reads them, against the deb entries of the same configuration.
check() {
    local what=$1 etc=$2 printed
    printed=$(ALGEBRINO_APT_SOURCES=${etc:-/etc/apt} bash "$script" --print)
    mkdir -p "$work/printed/sources.list.d"
    : >"$work/printed/sources.list"
    printf '%s\n' "$printed" >"$work/printed/sources.list.d/algebrino-sources.sources"
    local wanted got
    wanted=$(apt_reads "$etc" Packages)
    got=$(apt_reads "$work/printed" Sources)
    if [ -z "$wanted" ]; then
        fail "$what: apt reads no deb entry there"
    elif [ "$wanted" != "$got" ]; then
        fail "$what: the source entries are not the deb entries (left: deb, right: deb-src):"
        diff <(echo "$wanted") <(echo "$got")
    else
        echo "$what: the source entries are the deb entries: $(echo "$got" | wc -l) index targets"
    fi
    echo "$printed" >"$work/last"
}

check "the machine's own configuration" ""

# The machine's own addresses, suites and keyring, in each form apt reads.
read -r uri suite component <<<"$(apt_reads "" Packages | head -n 1)"
keyring=$(grep -rhoE '(Signed-By: *|signed-by=)/[^] ]+' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null |
    sed -E 's/^(Signed-By: *|signed-by=)//' | head -n 1)
keyring=${keyring:-/usr/share/keyrings/debian-archive-keyring.gpg}
[ -n "$uri" ] || {
    echo "SKIPPED: this machine's apt has no deb entry to take addresses from"
    exit 77
}
etc=$work/etc
mkdir -p "$etc/sources.list.d"
cat >"$etc/sources.list" <<LIST
# a comment, then the three kinds of line
deb [arch=amd64 signed-by=$keyring] $uri $suite $component contrib
deb-src $uri algebrino-source-only $component
deb $uri $suite-updates $component
LIST
cat >"$etc/sources.list.d/school.sources" <<DEB822
# a deb822 file: a binary-and-source stanza, a disabled one, a source-only one
Types: deb deb-src
URIs: $uri
Suites: $suite-security
Components: $component
Architectures: amd64
Signed-By: $keyring

Types: deb
Enabled: no
URIs: $uri
Suites: algebrino-disabled
Components: $component

Types: deb-src
URIs: $uri
Suites: algebrino-source-only-deb822
Components: $component
DEB822
# What apt does not read, nor the script: another suffix, and the script's own earlier file.
echo "deb $uri algebrino-unread $component" >"$etc/sources.list.d/cloud.list.disabled"
printf 'Types: deb-src\nURIs: %s\nSuites: algebrino-earlier\nComponents: %s\n' "$uri" "$component" \
    >"$etc/sources.list.d/algebrino-sources.sources"
check "every form apt reads" "$etc"
# The keyring goes with each entry that names one, and a source entry has no architectures.
[ "$(grep -c "^Signed-By: $keyring$" "$work/last")" -eq 2 ] || fail "the keyring is not kept: $(cat "$work/last")"
grep -q '^Architectures:' "$work/last" && fail "a source entry was given architectures: $(cat "$work/last")"

[ "$failures" -eq 0 ] || exit 1
echo "the source entries are the machine's own deb entries, and apt reads them"
