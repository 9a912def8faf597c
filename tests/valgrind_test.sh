#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program under valgrind's memcheck on a virtual display, waits for its window,
# presses "Quitter", and fails on any error memcheck reports outside the suppressions.
#   valgrind_test.sh PATH/TO/algebrino SUPPRESSIONS
set -euo pipefail
program=$1
suppressions=$2
source "$(dirname "$0")/x11_session.sh"
start_display
valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=99 --child-silent-after-fork=yes --suppressions="$suppressions" --gen-suppressions=all \
    --num-callers=30 --log-file="$work/memcheck.log" "$program" &
app=$!
wait_window 120
sleep 0.5
click 868 48 # "Quitter"
status=0
wait_exit 60 || status=$?
[ -n "${MEMCHECK_LOG:-}" ] && cp "$work/memcheck.log" "$MEMCHECK_LOG"
grep -E 'ERROR SUMMARY' "$work/memcheck.log" || true
if [ "$status" != 0 ]; then
    cat "$work/memcheck.log"
    echo "memcheck: the program ended with $status" >&2
    exit 1
fi
echo "memcheck: no error"
