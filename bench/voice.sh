#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures reading aloud on the web page, in the system's Chromium speaking to a speech-dispatcher
# of the bench's own: a tap on "Écouter" to the utterance queued at the server beside a bare page
# that speaks a fixed sentence on a tap, and "Valider" to the repainted frame with the reading
# mode off and on beside a click that does nothing. Writes the section "Reading aloud" of
# docs/performance.md.
#   bench/voice.sh          (RUNS=21 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-21}
tools/install-packages.sh emscripten fonttools python3-brotli chromium speech-dispatcher speech-dispatcher-espeak-ng \
    speech-dispatcher-audio-plugins libao4 espeak-ng
[ -f build/build.ninja ] || cmake --preset default >/dev/null
cmake --build build --target algebrino_page >/dev/null
bash web/tests/npm_install.sh web/tests build/web/npm >/dev/null
figures=$(node bench/voice.mjs build/web/npm/node_modules build/algebrino.html "$runs")
cell() { node -e 'console.log(JSON.parse(process.argv[1])[process.argv[2]])' "$figures" "$1"; }
median() { cell "$1" | sed 's/ .*//'; }
chromium=$(chromium --version 2>/dev/null | sed 's/^Chromium //; s/ .*//')
tap=$(awk -v a="$(median listen)" -v b="$(median floor)" 'BEGIN { printf "%.1f", a - b }')
mode=$(awk -v a="$(median validerOn)" -v b="$(median validerOff)" 'BEGIN { printf "%.1f", a - b }')

section=$(
    cat <<MD
## Reading aloud

\`bench/voice.sh\`, from $(date -u +%Y-%m-%d), Chromium $chromium headless started with
\`--enable-speech-dispatcher\`, speaking to a speech-dispatcher of the bench's own (espeak-ng
behind it, the sound to libao's null driver), the page \`build/algebrino.html\` at the desktop's
size: each figure the median of $runs taps in milliseconds (min–max). A tap is timed from the
page's clock, taken onto the wall clock, to the moment the server's log says it queued the
utterance; a frame on the page's clock, one frame after the click. Each beside its floor,
measured in the same run.

| what | the page | floor |
|---|---|---|
| a tap on "Écouter", a level-4 statement shown, to its first sentence queued at the speech server | $(cell listen) | a bare page whose button speaks a fixed sentence in the same voice: $(cell floor) |
| "Valider" on a full two-product row to the repainted frame, the reading mode off | $(cell validerOff) | a click that does nothing: $(cell noop) |
| the same, the reading mode on (the owl's message read too) | $(cell validerOn) | |

The page's tap reaches the server $tap ms after the bare page's: the rules' wording and the
board's handler. The reading mode changes "Valider"'s frame by $mode ms.
MD
)
bench/section.sh docs/performance.md <<<"$section"
echo "$section"
