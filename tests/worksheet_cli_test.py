#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
"""The teacher's program from the command line, its sheets read back with pdftotext.

For each level a sheet with its key: every statement is judged by this test's own reading of it
(the numbers' ranges, no factor of 1 or -1, the signs the level allows, one or two products), and
every row of the key is compared with this test's own expansion of the statement. The same
number gives the same file, byte for byte. Each bad input gets its French message, status 2,
and no file.

    worksheet_cli_test.py PROGRAM [LAUNCHER...]   (the launcher runs a Windows program: Wine)
"""
import os
import re
import subprocess
import sys
import tempfile
import time

PROGRAM = sys.argv[1]
LAUNCHER = sys.argv[2:]
work = tempfile.mkdtemp(prefix="algebrino-fiches.")
failures = []


def run(*arguments):
    return subprocess.run(LAUNCHER + [PROGRAM, *arguments], capture_output=True, encoding="utf-8", errors="replace",
                          timeout=300)


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, file=sys.stderr)
    return condition


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True, check=True).stdout


# --- the test's own reading of a statement and its own expansion

PRODUCT = re.compile(r"([+-]?\d+)\(([^()]+)\)")
TERM = re.compile(r"^([+-]?)(\d*)(x?)$")


def terms_of(inside):
    """'2x-5' -> [(2, True), (-5, False)]: each term's number and whether it carries x."""
    parts = re.findall(r"[+-]?[^+-]+", inside)
    out = []
    for part in parts:
        sign, digits, x = TERM.match(part).groups()
        value = int(digits) if digits else 1
        if not x and not digits:
            raise ValueError(part)
        out.append((-value if sign == "-" else value, bool(x)))
    return out


def parse_statement(text):
    products = []
    position = 0
    for match in PRODUCT.finditer(text):
        if match.start() != position:
            raise ValueError("stray text in " + text)
        position = match.end()
        k = int(match.group(1))
        (a, a_x), (b, b_x) = terms_of(match.group(2))
        products.append((k, a, b, a_x, b_x, match.group(0)))
    if position != len(text):
        raise ValueError("stray text at the end of " + text)
    return products


def judge_statement(text, level):
    products = parse_statement(text)
    problems = []
    if len(products) != (2 if level > 2 else 1):
        problems.append("%d products" % len(products))
    for index, (k, a, b, a_x, b_x, written) in enumerate(products):
        if not 2 <= abs(k) <= 11:
            problems.append("factor %d" % k)
        if not (1 <= abs(a) <= 11 and 1 <= abs(b) <= 11):
            problems.append("a number beyond 11 in " + written)
        if a_x == b_x:
            problems.append("not one x term and one number in " + written)
        if level % 2 == 1 and min(k, a, b) < 0:
            problems.append("a negative number at level %d in %s" % (level, written))
        if index == 1 and not text[len(products[0][5]):][0] in "+-":
            problems.append("no sign before the second product")
    return products, problems


def monomial(c):
    return {1: "x", -1: "-x"}.get(c, "%dx" % c)


def paren(text, negative):
    return "(" + text + ")" if negative else text


def expected_key(products):
    """The key's rows as this test writes them: row 1 with "+" and negatives in parentheses."""
    row1, row2 = [], []
    for k, a, b, a_x, b_x, _ in products:
        first = monomial(a) if a_x else str(a)
        second = monomial(b) if b_x else str(b)
        row1.append([str(k), "×", paren(first, a < 0), "+", paren(str(k), k < 0), "×", paren(second, b < 0)])
        ka, kb = k * a, k * b
        if a_x:
            row2.append(monomial(ka) + ("+" if kb > 0 else "") + str(kb))
        else:
            row2.append(str(ka) + ("+" + monomial(kb) if kb > 0 else monomial(kb)))
    rows = {}
    if len(products) == 1:
        rows[1] = row1[0]
        rows[2] = [row2[0]]
        return rows
    rows[1] = ["("] + row1[0] + [")", "+", "("] + row1[1] + [")"]
    rows[2] = ["(", row2[0], ")", "+", "(", row2[1], ")"]
    k2, a2 = products[1][0], products[1][1]
    rows[3] = [row2[0] + ("+" if k2 * a2 > 0 else "") + row2[1]]
    s = sum(k * (a if a_x else b) for k, a, b, a_x, b_x, _ in products)
    c = sum(k * (b if a_x else a) for k, a, b, a_x, b_x, _ in products)
    rows[4] = [monomial(s) + ("+" if c >= 0 else "") + str(c)]
    return rows


def read_sheet(text):
    """The exercises of the sheet and of the key: {number: (statement, [rows])}."""
    sheet, key = {}, {}
    current = None
    for page in text.split("\f"):
        part = key if "— corrigé" in page else sheet
        for line in page.splitlines():
            heading = re.match(r"^\s*Exercice (\d+)\s+(\S.*?)\s*$", line)
            if heading:
                # pdftotext puts a blank where two glyphs stand apart: a statement has none.
                statement = heading.group(2).replace(" ", "")
                current = part.setdefault(int(heading.group(1)), (statement, []))
            elif line.strip().startswith("=") and current is not None:
                current[1].append(line.split()[1:])
    return sheet, key


# --- the sheets of each level

for level, count in ((1, 13), (2, 7), (3, 9), (4, 5)):
    path = os.path.join(work, "niveau-%d.pdf" % level)
    result = run("--niveau", str(level), "--nombre", str(count), "--corrige", "--numero", "4217", "--pdf", path)
    if not check(result.returncode == 0, "level %d: status %d: %s" % (level, result.returncode, result.stderr)):
        continue
    check("Fiche n° 4217" in result.stdout, "level %d: the program does not tell the sheet's number" % level)
    text = pdf_text(path)
    check(text.count("Niveau %d · fiche n° 4217" % level) == text.count("\f"),
          "level %d: a page without the level and the sheet's number at its top" % level)
    sheet, key = read_sheet(text)
    check(sorted(sheet) == list(range(1, count + 1)), "level %d: exercises %s on the sheet" % (level, sorted(sheet)))
    check(sorted(key) == list(range(1, count + 1)), "level %d: exercises %s in the key" % (level, sorted(key)))
    statements = set()
    for number, (statement, rows) in sorted(sheet.items()):
        products, problems = judge_statement(statement, level)
        check(not problems, "level %d, exercise %d, %s: %s" % (level, number, statement, problems))
        statements.add(statement)
        check(all(set(token) <= set("=(×)+") for row in rows for token in row),
              "level %d, exercise %d: the sheet's rows hold answers: %s" % (level, number, rows))
        check(len(rows) == (4 if level > 2 else 2), "level %d, exercise %d: %d rows" % (level, number, len(rows)))
        key_statement, key_rows = key.get(number, ("", []))
        check(key_statement == statement, "level %d, exercise %d: the key's statement %s" % (level, number, key_statement))
        expected = expected_key(products)
        for row, tokens in enumerate(key_rows, start=1):
            # Each box and symbol in its place, whatever blanks pdftotext sees between glyphs.
            check("".join(tokens) == "".join(expected.get(row, [])),
                  "level %d, exercise %d (%s), row %d of the key: %s, expected %s"
                  % (level, number, statement, row, tokens, expected.get(row)))
    check(len(statements) == count, "level %d: a statement twice on one sheet" % level)
    print("level %d: %d statements of the level, their keys as expanded here" % (level, count))

# --- the same number, the same file

first = os.path.join(work, "a.pdf")
second = os.path.join(work, "b.pdf")
run("--niveau", "4", "--nombre", "20", "--corrige", "--numero", "98765", "--pdf", first)
time.sleep(1.1)
run("--niveau", "4", "--nombre", "20", "--corrige", "--numero", "98765", "--pdf", second)
with open(first, "rb") as a, open(second, "rb") as b:
    check(a.read() == b.read(), "two runs with the same sheet number give different files")
print("the same sheet number twice: the same file, byte for byte")

# --- bad input: its message, status 2, no file

target = os.path.join(work, "jamais.pdf")
BAD = [
    (["--couleur", "rouge"], "option inconnue « --couleur »"),
    (["--niveau", "5"], "le niveau doit être 1, 2, 3 ou 4, pas « 5 »"),
    (["--niveau", "0"], "le niveau doit être 1, 2, 3 ou 4, pas « 0 »"),
    (["--nombre", "0"], "le nombre d'exercices doit être un nombre de 1 à 40, pas « 0 »"),
    (["--nombre", "41"], "le nombre d'exercices doit être un nombre de 1 à 40, pas « 41 »"),
    (["--numero", "12a"], "le numéro de fiche doit être un nombre de 1 à 999999, pas « 12a »"),
    (["--pdf", target, "--numero"], "l'option --numero attend une valeur"),
    (["--pdf", os.path.join(work, "absent", "fiche.pdf")], "impossible d'écrire « " + os.path.join(work, "absent", "fiche.pdf") + " »"),
    (["--pdf", work], "impossible d'écrire « " + work + " »"),
]
for arguments, message in BAD:
    if "--pdf" not in arguments:
        arguments = arguments + ["--pdf", target]
    result = run(*arguments)
    check(result.returncode == 2, "%s: status %d, expected 2" % (arguments, result.returncode))
    check(("algebrino-fiches : " + message) in result.stderr, "%s: said %r, expected %r" % (arguments, result.stderr, message))
    left = [name for name in os.listdir(work) if name.startswith("jamais") or name.startswith("absent")
            or name.startswith(".")]
    check(not left, "%s: left %s" % (arguments, left))
print("%d bad inputs: each its message, status 2, no file" % len(BAD))

help_text = run("--help")
check(help_text.returncode == 0 and "--niveau N" in help_text.stdout and "corrigé" in help_text.stdout,
      "--help: " + help_text.stdout + help_text.stderr)

if failures:
    sys.exit(1)
print("the sheets of every level, their keys, the same file twice and every bad input: as expected")
