#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a Wine that starts afresh: a Wine server left running by an earlier Windows
# program keeps that program's display, and would open the next program's windows there. The
# prefix is the build tree's own (see tools/cache-dirs.sh): the server found at the start is
# that of an earlier test of the same tree, which ends by itself a few seconds after its last
# program; it is waited for, never ended. What the command leaves running is ended at the end.
#   wine_session.sh COMMAND [ARGUMENTS...]
source "$(dirname "$0")/../tools/cache-dirs.sh"
export WINEPREFIX=$ALGEBRINO_WINEPREFIX
if ! timeout 60 wineserver -w 2>/dev/null; then
    echo "wine_session.sh: a Windows program is still running in $WINEPREFIX after a minute; close it" >&2
    exit 1
fi
"$@"
status=$?
wineserver -k 2>/dev/null
wineserver -w 2>/dev/null
exit "$status"
