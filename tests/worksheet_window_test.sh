#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's window in a real X window (Xvfb), as its menu entry opens it: the sheet's pages
# stand beside its fields, drawn; a teacher without a mouse changes the level (Alt+N, End) and the
# pages follow. Leaves a screenshot.
#   worksheet_window_test.sh PATH/TO/algebrino-fiches SCREENSHOT_DIR [LAUNCHER...]
set -euo pipefail
program=$1
shots=$2
launcher=("${@:3}")
mkdir -p "$shots"
source "$(dirname "$0")/x11_session.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
start_display
"${launcher[@]}" "$program" --niveau 1 --nombre 12 --numero 4217 2>"$work/program.log" &
app=$!
window=$(find_window '^ALGEBRINO – fiches$' 30) ||
    fail "no window; the program said: $(cat "$work/program.log")"
xdotool windowfocus --sync "$window"
# The pages: black print on white paper in the right half of the window, once laid out.
pages() { # SHOT: the dark share of the pages' half
    "$import" -window "$window" "$work/$1.png"
    "$convert" "$work/$1.png" -gravity East -crop 50%x70%+0+0 +repage -colorspace Gray -threshold 30% \
        -format "%[fx:1-mean]" info:
}
for _ in $(seq 100); do
    dark=$(pages first)
    awk -v d="$dark" 'BEGIN { exit !(d > 0.002) }' && break
    sleep 0.1
done
awk -v d="$dark" 'BEGIN { exit !(d > 0.002) }' || fail "the window shows no page (dark share $dark)"
echo "the window shows the sheet's pages (dark share $dark)"
sleep 0.5
pages first >/dev/null
xdotool key alt+n End
changed=
for _ in $(seq 100); do
    pages second >/dev/null
    status=0
    "$compare" -metric AE "$work/first.png" "$work/second.png" null: 2>/dev/null || status=$?
    [ "$status" -le 1 ] || fail "compare could not compare the screenshots (status $status)"
    if [ "$status" = 1 ]; then # they differ
        changed=yes
        break
    fi
    sleep 0.1
done
[ -n "$changed" ] || fail "Alt+N then End: the pages did not change"
sleep 0.5
pages second >/dev/null
cp "$work/second.png" "$shots/fiches-apercu.png"
echo "screenshot: $shots/fiches-apercu.png"
echo "Alt+N then End (level 4): the pages follow"
