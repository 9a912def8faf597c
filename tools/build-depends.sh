#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints the packages that a Debian control file's Build-Depends name, one a line, without
# versions, architectures or profiles; debhelper-compat stands for debhelper.
#   build-depends.sh debian/control
set -euo pipefail
sed -n '/^Build-Depends:/,/^[^ ]/p' "$1" | sed '1s/^Build-Depends://; /^[A-Z][A-Za-z-]*:/d' |
    tr ',' '\n' | sed 's/([^)]*)//g; s/\[[^]]*\]//g; s/<[^>]*>//g; s/|.*//' | tr -d ' \t' |
    sed 's/^debhelper-compat$/debhelper/' | grep -v '^$'
