#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a virtual X display (Xvfb) on a display number the server chooses itself, so that runs
# side by side never take the same one, and prints "DISPLAY PID" once it answers: ":3 12345".
# The server goes on after this script; whoever started it ends it by its PID. It never resets:
# an X server resets itself when its last client leaves, and drops a client that connected in
# that moment (a program starting while a test's xdotool looks for its window, on a busy machine).
#   virtual_display.sh [SCREEN] [XVFB OPTIONS...]   SCREEN: 1280x800x24 unless given
# The server's messages go to the file named by ALGEBRINO_XVFB_LOG, if set.
set -euo pipefail
screen=${1:-1280x800x24}
shift || true
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" 3>"$work/display" 2>"${ALGEBRINO_XVFB_LOG:-/dev/null}" \
    </dev/null >/dev/null &
xvfb=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    kill "$xvfb" 2>/dev/null
    echo "virtual_display.sh: Xvfb did not start${ALGEBRINO_XVFB_LOG:+; see $ALGEBRINO_XVFB_LOG}" >&2
    exit 1
fi
echo ":$(tr -d '\n' <"$work/display") $xvfb"
