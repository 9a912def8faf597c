#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the web page in the system's Chromium, at the desktop's size and on a phone, on this
# machine's processor and slowed six times: the page opened from disk to its board ready beside
# the same board saved without scripts, and both to their first paint, "Nouvelle consigne" to the first statement drawn,
# "Valider" to the repainted frame beside a click that does nothing. Writes the section "The web
# page in Chromium" of docs/performance.md.
#   bench/web.sh          (RUNS=11 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-11}
tools/install-packages.sh emscripten fonttools python3-brotli chromium
[ -f build/build.ninja ] || cmake --preset default >/dev/null
cmake --build build --target algebrino_page >/dev/null
bash web/tests/npm_install.sh web/tests build/web/npm >/dev/null
figures=$(node bench/web.mjs build/web/npm/node_modules build/algebrino.html "$runs")
cell() { node -e 'const f = JSON.parse(process.argv[1]).figures[process.argv[2]]; console.log(f[process.argv[3]])' "$figures" "$1" "$2"; }
# The median of a figure ("median (min–max)").
median() { cell "$1" "$2" | sed 's/ .*//'; }
ratio() { awk -v a="$(median "$1" "$2")" -v b="$(median "$1" "$3")" 'BEGIN { printf "%.2f", a / b }'; }
meets() { awk -v v="$1" -v aim="$2" 'BEGIN { print (v <= aim ? "yes" : "no") }'; }
chromium=$(chromium --version 2>/dev/null | sed 's/^Chromium //; s/ .*//')
size=$(stat -c %s build/algebrino.html)
rows=""
aims=""
for screen in desktop phone; do
    for slowdown in 1 6; do
        name="the desktop's size (982 x 593)"
        [ "$screen" = phone ] && name="a phone upright (412 x 915, touch)"
        speed="this processor"
        [ "$slowdown" = 6 ] && speed="slowed 6 ×"
        key="$screen-$slowdown"
        rows+="| $name, $speed | $(cell "$key" ready) | $(cell "$key" floor) | $(cell "$key" painted) | $(cell "$key" floorPainted) | $(cell "$key" largest) | $(cell "$key" floorLargest) | $(cell "$key" first) | $(cell "$key" valider) | $(cell "$key" noop) |"$'\n'
        opening=$(ratio "$key" painted floorPainted)
        largest=$(ratio "$key" largest floorLargest)
        if [ "$slowdown" = 1 ]; then
            # Both clicks are timed to the frame after them: "Valider" repainted within one frame
            # (16.7 ms at 60 Hz) is in the frame of the click that does nothing.
            late=$(awk -v a="$(median "$key" valider)" -v b="$(median "$key" noop)" 'BEGIN { printf "%.1f", a - b }')
            valider="its frame $late ms after the no-op's; aim: within one frame (16.7 ms): $(meets "$late" 16.7)"
        else
            late=$(ratio "$key" valider noop)
            valider="$late × the no-op; aim: 2 ×: $(meets "$late" 2)"
        fi
        aims+="| $name, $speed | $opening ×; aim: 1.2 ×: $(meets "$opening" 1.2) | $largest ×; aim: 1.2 ×: $(meets "$largest" 1.2) | $valider |"$'\n'
    done
done

section=$(
    cat <<MD
## The web page in Chromium

\`bench/web.sh\`, from $(date -u +%Y-%m-%d), Chromium $chromium headless, the page
\`build/algebrino.html\` ($(awk -v s="$size" 'BEGIN { printf "%.1f", s / 1024 }') KB) opened from disk: each figure the median of
$runs openings in milliseconds (min–max), on the page's own clock, one frame after the change;
the processor slowed by Chromium's own throttling for a low-end phone. Each figure beside its
floor, measured in the same run: the opening to the board ready (its rules compiled and started)
beside the same board saved as a page without scripts to its DOMContentLoaded; both to their
first paint, and to their largest contentful paint; "Valider" on a full two-product row (ten
boxes judged, pink, the owl's message) beside a click on a button that does nothing. The board
is in the page's markup, with each control's place and font in its style: the parser paints it.
Where the form fits the window, the head's one small script gives it its scale; on a screen
smaller than the form, it says the page narrow, and the page's style lays the narrow arrangement
out for that paint. The board's script binds and arranges the board once it is painted. The
rules' WebAssembly is compiled once the board is painted with its fonts (a press meanwhile is
kept, and carried out when they are ready). The clicks come once the page, idle after its first
paint, has had its rules' WebAssembly compiled (an unseen board of the rules plays a row at each
level), as a pupil's first click comes after that moment.

| where | opened to the board ready | floor: the saved board | the page to its first paint | floor: the saved board to its first paint | the page to its largest contentful paint | floor: the saved board's | "Nouvelle consigne" to the statement drawn | "Valider" to the repainted frame | floor: a click that does nothing |
|---|---|---|---|---|---|---|---|---|---|
${rows%$'\n'}

Against the aims (the medians above):

| where | the page to its first paint ÷ its floor's | its largest contentful paint ÷ its floor's | "Valider" against the click that does nothing |
|---|---|---|---|
${aims%$'\n'}

What the page still does before its first paint that the saved board does not: the parser reads
its scripts' text (the board's and the rules' are only read there: they are run once the board
is painted), and the head's script sets the board's scale, or says the page narrow, and gives
the first control the focus. The fonts, pictures and style are the same as the saved board's
(on a phone, the saved board is the narrow arrangement as the script has placed it, the page's
first frame that same arrangement laid out by its style). Both pages paint on the display's
frames (every 4 to 8 ms here): a median moves by a frame from one run of the bench to the next.
MD
)
bench/section.sh docs/performance.md <<<"$section"
echo "$section"
