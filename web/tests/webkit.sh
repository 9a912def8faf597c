#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test of the page in WebKit (webdriver.mjs) on a virtual display of its own
# (with_display.sh). Debian's WebKitGTK draws there through Mesa's software renderer, and its web
# process has now and then crashed on a loaded machine, at different moments of different tests:
# a test that failed after such a crash (exit status 75, said in its output) runs once more from
# the start, and says so. A second crash fails the test.
#   webkit.sh COMMAND [ARGUMENTS...]
set -uo pipefail
here=$(dirname "$0")
bash "$here/with_display.sh" "$@"
status=$?
if [ "$status" -eq 75 ]; then
  echo "WebKit's web process crashed (above): the test runs once more, from the start."
  bash "$here/with_display.sh" "$@"
  status=$?
  [ "$status" -eq 75 ] && echo "WebKit's web process crashed again: the test fails."
fi
[ "$status" -eq 75 ] && status=1
exit "$status"
