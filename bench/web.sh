#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the web page in the system's Chromium: the page opened from disk to its board ready,
# "Nouvelle consigne" to the first statement drawn, "Valider" to the repainted row. Writes the
# section "The web page in Chromium" of docs/performance.md.
#   bench/web.sh          (RUNS=21 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-21}
tools/install-packages.sh emscripten fonttools python3-brotli chromium
[ -f build/build.ninja ] || cmake --preset default >/dev/null
cmake --build build --target algebrino_page >/dev/null
bash web/tests/npm_install.sh web/tests build/web/npm >/dev/null
figures=$(node bench/web.mjs build/web/npm/node_modules build/algebrino.html "$runs")
field() { node -e 'console.log(JSON.parse(process.argv[1])[process.argv[2]])' "$figures" "$1"; }
chromium=$(chromium --version 2>/dev/null | sed 's/^Chromium //; s/ .*//')
size=$(stat -c %s build/algebrino.html)

section=$(
    cat <<MD
## The web page in Chromium

\`bench/web.sh\`, from $(date -u +%Y-%m-%d), Chromium $chromium headless, the page
\`build/algebrino.html\` ($(awk -v s="$size" 'BEGIN { printf "%.1f", s / 1024 }') KB) opened from disk: each figure the median of
$runs openings in milliseconds (min–max), on the page's own clock, one frame after the change.

| what | time (ms) |
|---|---|
| the page opened to its board ready (the rules' WebAssembly compiled, the board built) | $(field ready) |
| "Nouvelle consigne" to the first statement drawn (level 4) | $(field first) |
| "Valider" on a full two-product row to the repainted row and the owl's message | $(field valider) |
MD
)
bench/section.sh docs/performance.md <<<"$section"
echo "$section"
