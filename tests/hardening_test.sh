#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the hardening of a built program: position-independent, full RELRO (read-only
# relocations bound at start), stack protector and fortified library calls in use.
#   hardening_test.sh PROGRAM COMPILE_COMMANDS_JSON
set -eu
program=$1
commands=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
readelf -hW "$program" >"$work/header"
readelf -lW "$program" >"$work/segments"
readelf -dW "$program" >"$work/dynamic"
readelf -sW "$program" >"$work/symbols"
fail=0
check() { if grep -qE "$2" "$work/$3"; then echo "ok: $1"; else echo "missing: $1" >&2; fail=1; fi; }
check "position-independent executable" 'Type:.*DYN' header
check "RELRO" 'GNU_RELRO' segments
check "bound at start (BIND_NOW)" 'BIND_NOW|FLAGS.*NOW' dynamic
check "stack protector" '__stack_chk_fail' symbols
cp "$commands" "$work/commands"
check "fortified library calls (_FORTIFY_SOURCE=2 on every file)" '_FORTIFY_SOURCE=2' commands
if grep -c '"command"' "$work/commands" >"$work/files" && [ "$(grep -c '_FORTIFY_SOURCE=2' "$work/commands")" -lt "$(cat "$work/files")" ]; then
    echo "missing: _FORTIFY_SOURCE=2 on some files" >&2
    fail=1
fi
exit "$fail"
