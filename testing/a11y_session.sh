#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a display of its own (Xvfb) with a session bus of its own, on which the
# accessibility bus starts when asked: a desktop as a screen reader's user has it, for a test
# of what Qt hands to assistive technology. Everything started here ends with the command.
#   a11y_session.sh COMMAND [ARGUMENTS...]
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
read -r DISPLAY xvfb <<<"$(ALGEBRINO_XVFB_LOG=$work/xvfb.log "$(dirname "$0")/virtual_display.sh")"
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb
# Qt waits for a screen reader to say it listens; with no screen reader here, it is told to.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The accessibility bus starts when first asked for, as a screen reader asks for it.
dbus-run-session -- bash -c 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null && exec "$@"' a11y_session "$@"
