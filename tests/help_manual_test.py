#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
"""The teacher's program's --help and its manual page tell the same options, with the same
bounds and defaults: the same options, and for each the same numbers and the same quoted texts.

    help_manual_test.py ALGEBRINO-FICHES MANUAL_PAGE
"""
import re
import subprocess
import sys

program, manual_page = sys.argv[1], sys.argv[2]


def facts(text):
    """The numbers and the «quoted» texts of a description."""
    return sorted(re.findall(r"\d+", text)), sorted(re.findall(r"«\s*([^»]*?)\s*»", text))


help_text = subprocess.run([program, "--help"], capture_output=True, text=True, check=True,
                           env={"LANG": "fr_FR.UTF-8", "PATH": "/usr/bin:/bin"}).stdout
# An option's description runs on the lines indented below it.
help_options = {}
current = None
for line in help_text.splitlines():
    match = re.match(r"  (--[a-z]+(?:-[a-z]+)*)(?: [A-Z]+)?\s+(.*)", line)
    if match:
        current = match.group(1)
        help_options[current] = match.group(2)
    elif current and re.match(r"\s{10,}\S", line):
        help_options[current] += " " + line.strip()
    else:
        current = None

with open(manual_page, encoding="utf-8") as f:
    manual = f.read()
section = manual.split(".SH OPTIONS", 1)[1].split("\n.SH ", 1)[0]
manual_options = {}
for entry in section.split(".TP\n")[1:]:
    head, _, body = entry.partition("\n")
    option = re.search(r"\\-\\-([a-z]+(?:\\-[a-z]+)*)", head).group(1).replace("\\-", "-")
    manual_options["--" + option] = " ".join(line for line in body.splitlines() if not line.startswith("."))

failures = []
if set(help_options) != set(manual_options):
    failures.append("--help tells %s, the manual page %s" % (sorted(help_options), sorted(manual_options)))
for option in sorted(set(help_options) & set(manual_options)):
    if option == "--help":
        continue  # "affiche cette aide" and "affiche l'aide"
    if facts(help_options[option]) != facts(manual_options[option]):
        failures.append("%s: --help says %r, the manual page %r" % (option, help_options[option],
                                                                    manual_options[option]))
for failure in failures:
    print("FAIL:", failure)
if failures:
    sys.exit(1)
print("--help and the manual page tell the same %d options, with the same bounds and defaults" % len(help_options))
