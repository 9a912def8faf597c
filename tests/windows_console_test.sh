#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's program at a Windows command prompt (cmd, under Wine), as a school's deployment
# script runs it: "algebrino-fiches" typed in the program's folder finds algebrino-fiches.com,
# which cmd waits for; its exit status is %ERRORLEVEL%; what it says goes where it is
# redirected, in UTF-8. The windowed algebrino-fiches.exe, redirected, writes there too.
#   windows_console_test.sh CONSOLE_PROGRAM.com WINDOWED_PROGRAM.exe WINE_RUN
set -euo pipefail
console=$1
windowed=$2
run=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; status=1; }
status=0
# What Windows reads to know whether a prompt waits: the console program is one (CUI), the
# Start menu's is windowed (GUI), which PowerShell and an interactive cmd do not wait for.
subsystem() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^Subsystem\s.*(\(.*\))$/\1/p'; }
[ "$(subsystem "$console")" = "Windows CUI" ] || fail "$console is not a console program: $(subsystem "$console")"
[ "$(subsystem "$windowed")" = "Windows GUI" ] || fail "$windowed is not a windowed program: $(subsystem "$windowed")"
cp "$console" "$work/algebrino-fiches.com"
cp "$windowed" "$work/algebrino-fiches.exe"
# A batch file as a deployment script is written: CRLF line ends.
sed 's/$/\r/' >"$work/script.bat" <<'BAT'
@echo off
cd /d "%~dp0"
algebrino-fiches --help > aide.txt
echo aide=%ERRORLEVEL%
algebrino-fiches --niveau 9 --pdf jamais.pdf 2> erreur.txt
echo erreur=%ERRORLEVEL%
algebrino-fiches --niveau 2 --nombre 3 --numero 5 --pdf fiche.pdf > dit.txt
echo fiche=%ERRORLEVEL%
if exist fiche.pdf (echo pdf=oui) else (echo pdf=non)
algebrino-fiches.exe --help > aide-fenetre.txt
BAT
said=$("$run" cmd /c "$(WINEDEBUG=-all winepath -w "$work/script.bat" 2>/dev/null)" | tr -d '\r')
echo "cmd said: $(tr '\n' ' ' <<<"$said")"
for expected in aide=0 erreur=2 fiche=0 pdf=oui; do
    grep -qx "$expected" <<<"$said" || fail "the script did not see $expected"
done
grep -q "^Usage : algebrino-fiches \[OPTIONS\]" "$work/aide.txt" || fail "--help > aide.txt: $(head -c 200 "$work/aide.txt")"
grep -qF "algebrino-fiches : le niveau doit être 1, 2, 3 ou 4, pas « 9 »." "$work/erreur.txt" ||
    fail "2> erreur.txt: $(cat "$work/erreur.txt")"
[ ! -e "$work/jamais.pdf" ] || fail "a file written for bad input"
grep -qF "Fiche n° 5, niveau 2, 3 exercices : fiche.pdf" "$work/dit.txt" || fail "> dit.txt: $(cat "$work/dit.txt")"
head -c 5 "$work/fiche.pdf" | grep -q '%PDF-' || fail "fiche.pdf is not a PDF"
grep -q "^Usage : algebrino-fiches" "$work/aide-fenetre.txt" ||
    fail "the windowed program's --help > aide-fenetre.txt: $(head -c 200 "$work/aide-fenetre.txt" 2>&1)"
[ "$status" = 0 ] && echo "cmd waited for algebrino-fiches, read its status and got its redirected output"
exit "$status"
