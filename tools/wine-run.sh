#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine, in the build tree's own Wine prefix (ALGEBRINO_WINEPREFIX,
# see cache-dirs.sh), which it makes first when it is not whole: the emulator of the Windows
# build's tests.
#   wine-run.sh PROGRAM.exe [ARGUMENTS...]
#   wine-run.sh --prepare        only makes the prefix (the tests' first step)
# The prefix is made by one process at a time (a lock beside it); the others wait, then find it
# whole. A prefix is whole once its mark is written, last; one left half-made by a run that was
# stopped is made again.
set -euo pipefail
source "$(dirname "$0")/cache-dirs.sh"
export WINEPREFIX=$ALGEBRINO_WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to install Mono or Gecko; a test may add overrides of its own.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
ready=$WINEPREFIX/.algebrino-ready
making=$WINEPREFIX/.algebrino-making

# Runs one step of the making; on a failure says which, with the step's own output, and stops.
step() {
    local what=$1 output
    shift
    # The lock's descriptor is not handed on: Wine's server outlives the step and would hold it.
    if ! output=$("$@" 2>&1 9>&-); then
        echo "wine-run.sh: the Wine prefix $WINEPREFIX could not be made: $what failed:" >&2
        printf '%s\n' "$output" >&2
        exit 1
    fi
}

make_prefix() {
    if [ -e "$WINEPREFIX" ] && [ ! -e "$making" ] && [ -n "$(ls -A "$WINEPREFIX")" ]; then
        # Not one of ours: never emptied.
        echo "wine-run.sh: $WINEPREFIX is not a Wine prefix made by this script; move it away" \
            "or set ALGEBRINO_WINEPREFIX to another folder." >&2
        exit 1
    fi
    echo "wine-run.sh: making the Wine prefix $WINEPREFIX" >&2
    rm -rf -- "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    touch "$making"
    step "wineboot --init" wine wineboot --init
    # Debian's Wine does not load fonts-wine by itself: without them edit boxes show no text.
    step "copying fonts-wine's fonts" cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # Wine does not hand QT_* variables to Windows programs: set those the tests need for every
    # program of the prefix. Qt's messages go to the error output rather than to a debugger.
    step "setting QT_FORCE_STDERR_LOGGING" wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f
    step "setting QT_QPA_FONTDIR" wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'C:\windows\Fonts' /f
    # The registry is written to disk when the server ends.
    step "waiting for the Wine server to end" wineserver -w
    touch "$ready"
}

if [ ! -f "$ready" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    [ -f "$ready" ] || make_prefix
    exec 9>&-
fi
[ "${1:-}" = --prepare ] && exit 0
exec wine "$@"
