#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts a section of its own into docs/performance.md: the text on standard input, which starts
# with its "## " heading, replaces the section of that heading (up to the next "## " heading)
# or is added at the end. Each benchmark script writes its own section and leaves the others.
#   bench/section.sh FILE < SECTION
set -euo pipefail
file=$1
section=$(cat)
heading=$(head -n 1 <<<"$section")
HEADING=$heading SECTION=$section awk '
    BEGIN { heading = ENVIRON["HEADING"]; section = ENVIRON["SECTION"] }
    $0 == heading { print section; print ""; skipping = 1; done = 1; next }
    skipping && /^## / { skipping = 0 }
    !skipping { print }
    END { if (!done) { print ""; print section } }
' "$file" | cat -s >"$file.new"
# No blank line at the end.
sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$file.new" >"$file"
rm -f "$file.new"
