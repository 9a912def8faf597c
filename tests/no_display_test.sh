#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display, or with one that does not answer, the program says so in one French
# sentence that names it as it was started, and ends with status 1 (not the toolkit's abort).
#   no_display_test.sh PROGRAM
set -u
program=$1
fail=0
for display in "" ":97"; do
    out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" "$program" 2>&1 </dev/null)
    status=$?
    expected="ALGEBRINO a besoin d'un écran : lancez-le dans une session graphique, ou sans écran avec « xvfb-run $program »."
    if [ "$status" -ne 1 ] || ! grep -qxF "$expected" <<<"$out"; then
        echo "DISPLAY='$display': status $status, said: $out" >&2
        fail=1
    else
        echo "DISPLAY='$display': status 1 and the sentence"
    fi
done
exit "$fail"
