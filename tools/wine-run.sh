#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine, in the project's own Wine prefix (made when missing, outside
# the clone): the emulator of the Windows build's tests.
#   wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/cache-dirs.sh"
export WINEPREFIX=$ALGEBRINO_WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to install Mono or Gecko; a test may add overrides of its own.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
if [ ! -f "$WINEPREFIX/.algebrino-ready" ]; then
    mkdir -p "$WINEPREFIX"
    wine wineboot --init >/dev/null 2>&1
    # Debian's Wine does not load fonts-wine by itself: without them edit boxes show no text.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # Wine does not hand QT_* variables to Windows programs: set those the tests need for every
    # program of the prefix. Qt's messages go to the error output rather than to a debugger.
    wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null 2>&1
    wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'C:\windows\Fonts' /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.algebrino-ready"
fi
exec wine "$@"
