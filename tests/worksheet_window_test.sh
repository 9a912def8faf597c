#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's window in a real X window (Xvfb), as its menu entry opens it: "Aperçu" (Alt+A,
# as a teacher without a mouse presses it) opens the preview of the sheet, whose pages are
# drawn. Leaves a screenshot.
#   worksheet_window_test.sh PATH/TO/algebrino-fiches SCREENSHOT_DIR [LAUNCHER...]
set -euo pipefail
program=$1
shots=$2
launcher=("${@:3}")
mkdir -p "$shots"
source "$(dirname "$0")/x11_session.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
start_display
"${launcher[@]}" "$program" 2>"$work/program.log" &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^ALGEBRINO – fiches$' | head -n 1) ||
    fail "no window; the program said: $(cat "$work/program.log")"
xdotool windowfocus --sync "$window"
xdotool key alt+a
preview=$(timeout 30 xdotool search --sync --onlyvisible --name '^Aperçu de la fiche n° [0-9]+$' | head -n 1) ||
    fail "Alt+A opened no preview"
# The pages are drawn once the preview has laid them out: black print on white paper, below
# the preview's tool bar.
for _ in $(seq 100); do
    "$import" -window "$preview" "$work/preview.png"
    dark=$("$convert" "$work/preview.png" -crop 500x500+150+100 +repage -colorspace Gray -threshold 30% -format "%[fx:1-mean]" info:)
    awk -v d="$dark" 'BEGIN { exit !(d > 0.002) }' && break
    sleep 0.1
done
cp "$work/preview.png" "$shots/fiches-apercu.png"
echo "screenshot: $shots/fiches-apercu.png"
awk -v d="$dark" 'BEGIN { exit !(d > 0.002) }' || fail "the preview shows no page (dark share $dark)"
echo "the preview shows the sheet's pages (dark share $dark)"
