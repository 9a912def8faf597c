#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# The play test in WebKit, the engine of Safari: Debian's WebKitWebDriver drives its MiniBrowser
# on a virtual X display of the test's own.
#   webkit_play.sh NODE_MODULES PAGE ORACLE OUTPUT_DIR [phone|tablet]
set -euo pipefail
here=$(dirname "$0")
read -r DISPLAY xvfb <<<"$("$here/../../testing/virtual_display.sh")"
export DISPLAY
runtime=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
node "$here/play_test.mjs" "${@:1:4}" webkit "${@:5}"
