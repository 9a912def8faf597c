#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a virtual X display of its own (WebKit's MiniBrowser needs one), with a
# runtime folder of its own; both go when it ends.
#   with_display.sh COMMAND [ARGUMENTS...]
set -euo pipefail
here=$(dirname "$0")
read -r DISPLAY xvfb <<<"$("$here/../../testing/virtual_display.sh")"
export DISPLAY
runtime=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
"$@"
