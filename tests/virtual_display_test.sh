#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests' virtual display takes every client that connects, even one that connects just as the
# last one leaves: four clients open and close connections side by side, the server and they
# sharing one processor as on a busy machine; not one connection may fail.
#   virtual_display_test.sh PATH/TO/virtual_display.sh
set -euo pipefail
virtual_display=$1
work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# This script and all it starts on one processor, the first it may run on.
taskset -pc "$(taskset -pc $$ | sed 's/.*: *//; s/[,-].*//')" $$ >/dev/null
read -r display xvfb <<<"$("$virtual_display" 640x480x24)"
connect() {
    local failed=0
    for _ in $(seq 200); do
        DISPLAY=$display xdpyinfo >/dev/null 2>&1 || failed=$((failed + 1))
    done
    echo "$failed" >"$work/failed.$1"
}
for client in 1 2 3 4; do connect "$client" & done
wait
failed=0
for count in $(cat "$work"/failed.*); do failed=$((failed + count)); done
if [ "$failed" -ne 0 ]; then
    echo "FAIL: $failed of 800 connections to the virtual display $display failed" >&2
    exit 1
fi
echo "800 connections to the virtual display $display, none failed"
