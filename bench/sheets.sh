#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the teacher's sheets page in the system's Chromium beside the desktop program making
# the same sheets (bench/sheets.mjs). Writes the section "The sheets page in Chromium" of
# docs/performance.md.
#   bench/sheets.sh          (RUNS=5 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}
tools/install-packages.sh emscripten fonttools python3-brotli chromium
[ -f build/build.ninja ] || cmake --preset default >/dev/null
cmake --build build --target algebrino_page algebrino-fiches >/dev/null
bash web/tests/npm_install.sh web/tests build/web/npm >/dev/null
figures=$(node bench/sheets.mjs build/web/npm/node_modules build/algebrino-fiches.html build/worksheet/algebrino-fiches "$runs")
cell() { node -e 'const f = JSON.parse(process.argv[1]).figures[process.argv[2]]; console.log(f[process.argv[3]])' "$figures" "$1" "$2"; }
chromium=$(chromium --version 2>/dev/null | sed 's/^Chromium //; s/ .*//')
rows=""
for sheet in one class; do
    name="one version (level 4, 40 exercises and the key)"
    [ "$sheet" = class ] && name="40 versions (level 4, 40 exercises each and the keys)"
    rows+="| $name, $(cell "$sheet" pages) pages | $(cell "$sheet" page) | $(cell "$sheet" drawing) | $(cell "$sheet" floor) | $(cell "$sheet" desktop) | $(cell "$sheet" ratio) × ($(cell "$sheet" drawingRatio) ×) |"$'\n'
done

section=$(
    cat <<MD
## The sheets page in Chromium

\`bench/sheets.sh\`, from $(date -u +%Y-%m-%d), Chromium $chromium headless, the page
\`build/algebrino-fiches.html\` opened from disk, beside \`algebrino-fiches --pdf\` making the same
sheets on the same machine: each figure the median of $runs runs in milliseconds (min–max). The
page's figure runs from the last change of a field (the sheet's number typed) to the pages drawn
and painted, on the page's own clock; it includes the 120 ms the page waits after a change
before drawing (as the desktop's window waits), and the next column is the drawing alone, from
the end of that wait. Its floor: the same pages saved without scripts, opened to their first
paint. Aim: within 2 × the desktop program's time for the same pages.

| sheets | the last change to the pages drawn | of which the drawing | floor: the saved pages | \`algebrino-fiches --pdf\` | page ÷ desktop (drawing ÷ desktop) |
|---|---|---|---|---|---|
${rows%$'\n'}
MD
)
bench/section.sh docs/performance.md <<<"$section"
echo "$section"
