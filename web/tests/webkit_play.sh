#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# The play test in WebKit, the engine of Safari: Debian's WebKitWebDriver drives its MiniBrowser
# on a virtual X display of the test's own (webkit.sh).
#   webkit_play.sh NODE_MODULES PAGE ORACLE OUTPUT_DIR [phone|tablet]
set -euo pipefail
here=$(dirname "$0")
exec bash "$here/webkit.sh" node "$here/play_test.mjs" "${@:1:4}" webkit "${@:5}"
