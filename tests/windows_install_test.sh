#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer as a school deploys it, under Wine: a silent installation per machine,
# the program started from its Start-menu shortcut and played to the congratulation with real
# keys and clicks (screenshots kept), the teacher's program started from its own shortcut and its
# pages shown, its command-line program answering at a prompt, then a silent removal that leaves
# nothing in Program Files.
#   windows_install_test.sh MSI SCREENSHOT_DIR
set -euo pipefail
msi=$1
shots=$2
here=$(cd "$(dirname "$0")" && pwd)
run=$here/../tools/wine-run.sh
source "$(dirname "$0")/../tools/cache-dirs.sh"
export WINEPREFIX=$ALGEBRINO_WINEPREFIX
fail() { echo "$*" >&2; exit 1; }

"$run" msiexec /i "$(winepath -w "$msi" 2>/dev/null || echo "$msi")" /qn || fail "the silent installation failed"
folder="$WINEPREFIX/drive_c/Program Files/ALGEBRINO"
[ -f "$folder/algebrino.exe" ] || fail "no algebrino.exe in Program Files"
[ -f "$folder/COPYING.txt" ] || fail "the licence is not installed"
# The Start menu of all users, or (as Wine maps it) of the one who installed.
link=$(find "$WINEPREFIX/drive_c/ProgramData" "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/ALGEBRINO.lnk' 2>/dev/null | head -n 1)
[ -n "$link" ] || fail "no shortcut ALGEBRINO in the Start menu"
shortcut=$(WINEDEBUG=-all winepath -w "$link" 2>/dev/null)
echo "installed silently: $folder, shortcut $shortcut"

bash "$here/wine_session.sh" bash "$here/real_window_test.sh" "$shortcut" "$shots" "$run" start /wait
echo "played from the Start-menu shortcut"

[ -f "$folder/algebrino-fiches.exe" ] || fail "no algebrino-fiches.exe in Program Files"
sheets_link=$(find "$WINEPREFIX/drive_c/ProgramData" "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/ALGEBRINO – fiches.lnk' 2>/dev/null | head -n 1)
[ -n "$sheets_link" ] || fail "no shortcut « ALGEBRINO – fiches » in the Start menu"
sheets_shortcut=$(WINEDEBUG=-all winepath -w "$sheets_link" 2>/dev/null)
bash "$here/wine_session.sh" bash "$here/worksheet_window_test.sh" "$sheets_shortcut" "$shots" "$run" start /wait
echo "the teacher's program started from its Start-menu shortcut, its pages shown"
[ -f "$folder/algebrino-fiches.com" ] || fail "no algebrino-fiches.com in Program Files"
installed=$(WINEDEBUG=-all winepath -w "$folder" 2>/dev/null)
script=$(mktemp --suffix=.bat)
printf '@echo off\r\ncd /d "%s"\r\nalgebrino-fiches --help\r\n' "$installed" >"$script"
help=$("$run" cmd /c "$(WINEDEBUG=-all winepath -w "$script" 2>/dev/null)" | tr -d '\r')
rm -f "$script"
grep -q "^Usage : algebrino-fiches" <<<"$help" ||
    fail "algebrino-fiches --help at a prompt in the program's folder says: $help"
echo "at a prompt in the program's folder, algebrino-fiches answers"

"$run" msiexec /x "$(winepath -w "$msi" 2>/dev/null || echo "$msi")" /qn || fail "the silent removal failed"
[ ! -e "$folder" ] || fail "the removal left $(ls -A "$folder")"
[ ! -e "$link" ] || fail "the removal left the shortcut"
[ ! -e "$sheets_link" ] || fail "the removal left the teacher's shortcut"
echo "removed silently: nothing left in Program Files"
