#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a Wine that starts afresh: a wineserver left running by an earlier Windows
# program keeps that program's display, and would open the next program's windows there.
#   wine_session.sh COMMAND [ARGUMENTS...]
source "$(dirname "$0")/../tools/cache-dirs.sh"
export WINEPREFIX=$ALGEBRINO_WINEPREFIX
restart() { wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; true; }
restart
"$@"
status=$?
restart
exit "$status"
