#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# Lets apt fetch Debian's source packages (the Windows build cross-builds Debian's own Qt
# source): when apt knows none, adds a deb-src entry beside each of the machine's own deb
# entries, with the same addresses, suites, components and keyring, so that sources come from
# the mirror or proxy the machine is set up with. As root directly, otherwise through sudo.
#   enable-source-packages.sh            adds the entries (nothing when apt has sources already)
#   enable-source-packages.sh --print    prints the entries it would add, changes nothing
# ALGEBRINO_APT_SOURCES names another folder to read instead of /etc/apt (for its test).
set -euo pipefail
apt_dir=${ALGEBRINO_APT_SOURCES:-/etc/apt}
target=/etc/apt/sources.list.d/algebrino-sources.sources

# The machine's deb entries as deb-src entries, in the deb822 form. apt reads sources.list,
# sources.list.d/*.list (one line an entry) and sources.list.d/*.sources (deb822); any other file
# there is not read by apt, so not by this either. Our own earlier file is left out.
source_entries() {
    local file
    for file in "$apt_dir"/sources.list.d/*.sources; do
        [ -f "$file" ] && [ "$(basename "$file")" != "$(basename "$target")" ] || continue
        # A stanza is a paragraph; its Types field lists deb and/or deb-src. Comments go.
        awk '
            function flush() {
                if (stanza != "" && types ~ /(^| )deb( |$)/ && enabled !~ /^[Nn]o$/) {
                    print "Types: deb-src"; printf "%s", stanza; print ""
                }
                stanza = ""; types = ""; enabled = ""
            }
            /^#/ { next }
            /^[ \t]*$/ { flush(); next }
            /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0; next }
            /^Enabled:/ { sub(/^Enabled:[ \t]*/, ""); enabled = $0 }
            /^Architectures:/ { next } # a source entry has none
            { stanza = stanza $0 "\n" }
            END { flush() }' "$file"
    done
    for file in "$apt_dir"/sources.list "$apt_dir"/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        # deb [options] URI SUITE [COMPONENT...]
        awk '
            $1 != "deb" { next }
            {
                options = ""; i = 2
                if ($2 ~ /^\[/) {
                    while (i <= NF) { options = options " " $i; if ($i ~ /\]$/) { i++; break } i++ }
                    gsub(/^ \[ *| *\]$/, "", options)
                }
                uri = $i; suite = $(i + 1); components = ""
                for (j = i + 2; j <= NF; j++) components = components (components == "" ? "" : " ") $j
                print "Types: deb-src"; print "URIs: " uri; print "Suites: " suite
                if (components != "") print "Components: " components
                n = split(options, pairs, / +/)
                for (k = 1; k <= n; k++) {
                    split(pairs[k], kv, "=")
                    if (kv[1] == "signed-by") print "Signed-By: " kv[2]
                    else if (kv[1] == "trusted") print "Trusted: " kv[2]
                }
                print ""
            }' "$file"
    done
}

if [ "${1:-}" = --print ]; then
    source_entries
    exit 0
fi

apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:' && exit 0
entries=$(source_entries)
[ -n "$entries" ] || {
    echo "apt has no source packages and this machine has no deb entry to take them from:" >&2
    echo "add a deb-src entry for Debian's qt6-base source as root." >&2
    exit 1
}
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || {
        echo "apt has no source packages and this machine has no sudo: add a deb-src entry as root." >&2
        exit 1
    }
    as_root=(sudo)
fi
printf '%s\n' "$entries" | "${as_root[@]}" tee "$target" >/dev/null
"${as_root[@]}" apt-get update -qq
