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
import xml.etree.ElementTree as ET

PROGRAM = sys.argv[1]
LAUNCHER = sys.argv[2:]
work = tempfile.mkdtemp(prefix="algebrino-fiches.")
failures = []


def run(*arguments, env=None):
    return subprocess.run(LAUNCHER + [PROGRAM, *arguments], capture_output=True, encoding="utf-8", errors="replace",
                          timeout=300, env=env)


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, file=sys.stderr)
    return condition


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True, check=True).stdout


sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from expansion import parse_statement, rows as expected_rows  # noqa: E402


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


def expected_key(products):
    """The key's rows as printed: row 1 with its × signs and, with two products, parentheses."""
    rows = expected_rows(products)
    times = [[f, "×", t, s, g, "×", u] for f, t, s, g, u in (rows[1][i:i + 5] for i in range(0, len(rows[1]), 5))]
    if len(products) == 1:
        return {1: times[0], 2: rows[2]}
    return {1: ["("] + times[0] + [")", "+", "("] + times[1] + [")"],
            2: ["(", rows[2][0], ")", "+", "(", rows[2][1], ")"], 3: rows[3], 4: rows[4]}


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
        check(len(key_rows) == len(expected), "level %d, exercise %d (%s): the key has %d rows, not %d"
              % (level, number, statement, len(key_rows), len(expected)))
        for row, tokens in enumerate(key_rows, start=1):
            # Each box and symbol in its place, whatever blanks pdftotext sees between glyphs.
            check("".join(tokens) == "".join(expected.get(row, [])),
                  "level %d, exercise %d (%s), row %d of the key: %s, expected %s"
                  % (level, number, statement, row, tokens, expected.get(row)))
    check(len(statements) == count, "level %d: a statement twice on one sheet" % level)
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    check(re.search(r"^Page size:\s+59[56](\.\d+)? x 84[12](\.\d+)? pts \(A4\)", info, re.M),
          "level %d: the pages are not A4: %s" % (level, info))
    fonts = subprocess.run(["pdffonts", path], capture_output=True, text=True, check=True).stdout.splitlines()[2:]
    # name, type, encoding, emb, sub, uni, object ID: every font embedded.
    check(fonts and all(line.split()[-5] == "yes" for line in fonts),
          "level %d: a font is not embedded: %s" % (level, fonts))
    print("level %d: %d statements of the level, their keys as expanded here, on A4, %d fonts embedded"
          % (level, count, len(fonts)))

# --- without --numero, a number drawn anew each time

drawn = set()
for attempt in range(3):
    result = run("--niveau", "1", "--nombre", "1", "--pdf", os.path.join(work, "tiree.pdf"))
    drawn.update(re.findall(r"Fiche n° (\d+)", result.stdout))
check(len(drawn) == 3, "three sheets without --numero were numbered %s" % sorted(drawn))
print("without --numero: three sheets, three numbers drawn")

# --- the same number, the same file

first = os.path.join(work, "a.pdf")
second = os.path.join(work, "b.pdf")
run("--niveau", "4", "--nombre", "20", "--corrige", "--numero", "98765", "--pdf", first)
time.sleep(1.1)
run("--niveau", "4", "--nombre", "20", "--corrige", "--numero", "98765", "--pdf", second)
with open(first, "rb") as a, open(second, "rb") as b:
    check(a.read() == b.read(), "two runs with the same sheet number give different files")
print("the same sheet number twice: the same file, byte for byte")

# --- the sheet and its key numbered apart; a title as typed, "%1" and "%2" included

def pdf_pages(path):
    return pdf_text(path).split("\f")[:-1]


def pdf_title(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return re.search(r"^Title:\s*(.*)$", info, re.M).group(1)


for count, sheet_pages in ((2, 1), (40, None)):
    path = os.path.join(work, "pages-%d.pdf" % count)
    run("--niveau", "3", "--nombre", str(count), "--corrige", "--numero", "4217", "--pdf", path)
    pages = pdf_pages(path)
    footers = [re.findall(r"(?:Corrigé – page|Page) \d+ sur \d+", page) for page in pages]
    half = len(pages) // 2
    if sheet_pages:
        check(half == sheet_pages, "%d exercises: %d pages, expected %d and as many for the key" % (count, len(pages), sheet_pages))
    wanted = (["Page %d sur %d" % (n, half) for n in range(1, half + 1)]
              + ["Corrigé – page %d sur %d" % (n, half) for n in range(1, half + 1)])
    check([f[-1] if f else "" for f in footers] == wanted,
          "%d exercises with the key: the pages say %s, expected %s" % (count, footers, wanted))
print("the sheet's pages and the key's numbered apart")

for title in ("Réduction 5%2 et %1", "Contrôle %3 — 100 %"):
    path = os.path.join(work, "title.pdf")
    run("--niveau", "2", "--nombre", "1", "--titre", title, "--numero", "31", "--pdf", path)
    check(pdf_title(path) == "%s — niveau 2, fiche n° 31" % title,
          "the title %r gives the PDF's title %r" % (title, pdf_title(path)))
    check(title in pdf_text(path), "the title %r is not on the page: %r" % (title, pdf_text(path)[:200]))
print("titles with %1 and %2 reach the page and the PDF's title as typed")

# --- a PDF needs no screen, not even where DISPLAY names one that does not answer; and the
# toolkit's notes on its set-up (no XDG_RUNTIME_DIR, no screen) reach no script

if LAUNCHER:
    print("--pdf with a DISPLAY that does not answer: not tried, a Windows program reads no DISPLAY")
else:
    path = os.path.join(work, "no-screen.pdf")
    silent = next(n for n in range(97, 200) if not os.path.exists("/tmp/.X11-unix/X%d" % n))
    env = dict(os.environ, DISPLAY=":%d" % silent)
    for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"):
        env.pop(name, None)
    result = run("--niveau", "1", "--nombre", "3", "--pdf", path, env=env)
    check(result.returncode == 0 and os.path.getsize(path) > 1000 if os.path.exists(path) else False,
          "--pdf with DISPLAY=:%d that does not answer: status %d, %r" % (silent, result.returncode, result.stderr))
    check(result.stderr == "", "--pdf with no XDG_RUNTIME_DIR said on standard error: %r" % result.stderr)
    print("--pdf written with a DISPLAY that does not answer and no XDG_RUNTIME_DIR, nothing on standard error")

# --- the same sheet, the same file in every time zone, winter and summer

def xref_points_at_objects(data):
    """Every object the cross-reference table names starts where it says."""
    at = data.rindex(b"\nxref\n") + 6
    first, count = map(int, data[at:data.index(b"\n", at)].split())
    at = data.index(b"\n", at) + 1
    for number in range(first, first + count):
        offset, kind = int(data[at:at + 10]), data[at + 17:at + 18]
        if kind == b"n" and not data[offset:].startswith(b"%d 0 obj" % number):
            return False
        at += 20
    start = int(data[data.rindex(b"startxref\n") + 10:].split()[0])
    return data[start:].startswith(b"xref")


if LAUNCHER:
    print("time zones: not tried under Wine, whose clock is the machine's")
else:
    made = {}
    for zone, when in (("UTC", None), ("Europe/Paris", "2026-01-15 12:00:00"), ("Europe/Paris", "2026-07-15 12:00:00"),
                       ("Pacific/Kiritimati", None)):
        path = os.path.join(work, "zone.pdf")
        # faketime's library is preloaded before AddressSanitizer's runtime, which a sanitizer
        # build accepts when told so.
        asan = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
        env = dict(os.environ, TZ=zone, ASAN_OPTIONS=asan)
        prefix = ["faketime", when] if when else []
        result = subprocess.run(prefix + [PROGRAM, "--niveau", "3", "--nombre", "30", "--corrige", "--numero", "77",
                                          "--pdf", path], env=env, capture_output=True, text=True, timeout=300)
        if not check(result.returncode == 0, "TZ=%s %s: status %d, %s" % (zone, when, result.returncode, result.stderr)):
            continue
        with open(path, "rb") as f:
            made[(zone, when)] = f.read()
        check(xref_points_at_objects(made[(zone, when)]), "TZ=%s %s: the cross-reference table is wrong" % (zone, when))
    check(len(set(made.values())) == 1, "the same sheet gives different files in different time zones: %s"
          % [key for key in made])
    print("the same sheet, the same bytes under TZ=UTC, Europe/Paris (winter, summer) and Pacific/Kiritimati")

# --- versions: one sheet per pupil, then their keys, each the sheet its number gives alone

def read_pages(path):
    """Each page: (sheet number, key or not, its footer, {exercise: (statement, rows)})."""
    pages = []
    for page in pdf_pages(path):
        number = int(re.search(r"fiche n° (\d+)", page).group(1))
        footer = re.findall(r"(?:Corrigé – page|Page) \d+ sur \d+", page)
        exercises = {}
        current = None
        for line in page.splitlines():
            heading = re.match(r"^\s*Exercice (\d+)\s+(\S.*?)\s*$", line)
            if heading:
                current = exercises.setdefault(int(heading.group(1)), (heading.group(2).replace(" ", ""), []))
            elif line.strip().startswith("=") and current is not None:
                current[1].append(line.split()[1:])
        pages.append((number, "— corrigé" in page, footer[-1] if footer else "", exercises))
    return pages


VERSIONS, FIRST = 30, 4217
together = os.path.join(work, "versions.pdf")
result = run("--niveau", "3", "--nombre", "2", "--corrige", "--numero", str(FIRST), "--versions", str(VERSIONS),
             "--pdf", together)
check(result.returncode == 0 and "Fiches n° %d à %d" % (FIRST, FIRST + VERSIONS - 1) in result.stdout,
      "--versions %d: status %d, said %r %r" % (VERSIONS, result.returncode, result.stdout, result.stderr))
pages = read_pages(together)
check([(n, k) for n, k, _, _ in pages] == [(FIRST + v, False) for v in range(VERSIONS)] + [(FIRST + v, True) for v in range(VERSIONS)],
      "--versions %d: the pages' numbers and keys are %s" % (VERSIONS, [(n, k) for n, k, _, _ in pages]))
check(all(f in ("Page 1 sur 1", "Corrigé – page 1 sur 1") for _, _, f, _ in pages),
      "--versions: each version's pages numbered within it: %s" % [f for _, _, f, _ in pages])
for number, key, _, exercises in pages:
    if key:
        sheet_page = next(p for p in pages if p[0] == number and not p[1])
        for index, (statement, rows) in exercises.items():
            check(sheet_page[3].get(index, ("",))[0] == statement,
                  "version %d: the key's exercise %d is not its sheet's" % (number, index))
            expected = expected_key(parse_statement(statement))
            check(["".join(r) for r in rows] == ["".join(expected[row]) for row in sorted(expected)],
                  "version %d, exercise %d (%s): the key's rows %s" % (number, index, statement, rows))
alone_versions = range(VERSIONS) if not LAUNCHER else (0, VERSIONS // 2, VERSIONS - 1)
for v in alone_versions:
    alone = os.path.join(work, "alone.pdf")
    run("--niveau", "3", "--nombre", "2", "--corrige", "--numero", str(FIRST + v), "--pdf", alone)
    mine = [p for p in pages if p[0] == FIRST + v]
    check(read_pages(alone) == mine, "version n° %d differs from the sheet n° %d alone" % (FIRST + v, FIRST + v))
again = os.path.join(work, "versions-again.pdf")
run("--niveau", "3", "--nombre", "2", "--corrige", "--numero", str(FIRST), "--versions", str(VERSIONS), "--pdf", again)
with open(together, "rb") as a, open(again, "rb") as b:
    check(a.read() == b.read(), "--versions twice: different files")
check(pdf_title(together) == "Développer et réduire — niveau 3, fiches n° %d à %d" % (FIRST, FIRST + VERSIONS - 1),
      "--versions: the PDF's title is %r" % pdf_title(together))
print("--versions %d: %d sheets then their keys, each the sheet its number gives alone (%d compared), the same "
      "bytes twice" % (VERSIONS, VERSIONS, len(alone_versions)))

# --- a write that fails half-way leaves the old file, or none

def small_disk(script):
    """Runs a shell script with $DISK a file system of 16 KiB, in a mount name space of its own."""
    return subprocess.run(["unshare", "--user", "--map-root-user", "--mount", "sh", "-euc",
                           'DISK=$(mktemp -d); mount -t tmpfs -o size=16k tmpfs "$DISK"; ' + script, "sh", PROGRAM],
                          capture_output=True, text=True, timeout=300)


if LAUNCHER:
    print("a write failing half-way: not tried under Wine, which cannot mount a small file system")
elif subprocess.run(["unshare", "--user", "--map-root-user", "--mount", "true"], capture_output=True).returncode != 0:
    print("SKIPPED: a write failing half-way: this system gives no mount name space (unshare refused)")
else:
    # A sheet of 40 exercises with its key is far larger than 16 KiB.
    result = small_disk('printf ancienne > "$DISK/fiche.pdf"; '
                        'if "$1" --niveau 4 --nombre 40 --corrige --numero 3 --pdf "$DISK/fiche.pdf" 2>"$DISK/../said"; '
                        'then echo written; fi; echo "status $?"; cat "$DISK/fiche.pdf"; echo; ls -A "$DISK"')
    lines = result.stdout.splitlines()
    check(result.returncode == 0 and "written" not in lines and lines[1:3] == ["ancienne", "fiche.pdf"] and len(lines) == 3,
          "a write failing half-way on a full disk: %r %r" % (result.stdout, result.stderr))
    result = small_disk('"$1" --niveau 4 --nombre 40 --corrige --numero 3 --pdf "$DISK/fiche.pdf" || echo "status $?"; '
                        'ls -A "$DISK"')
    check(result.stdout.split() == ["status", "2"], "a write failing half-way with no file before: %r %r"
          % (result.stdout, result.stderr))
    print("a write failing half-way on a full disk: the old file as it was, or none, status 2")

# --- the window needs a display that answers; without one its French sentence and status 1

if not LAUNCHER:
    sentence = ("algebrino-fiches a besoin d'un écran pour sa fenêtre ; sans écran, enregistrez la fiche avec "
                "--pdf FICHIER.")
    silent = next(n for n in range(97, 200) if not os.path.exists("/tmp/.X11-unix/X%d" % n))
    for what, variables in (("no display", {}), ("a DISPLAY that does not answer", {"DISPLAY": ":%d" % silent})):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(variables)
        result = run("--niveau", "2", env=env)
        # The toolkit's own notes on the display it tried may come first; the sentence is the last word.
        check(result.returncode == 1 and result.stderr.strip().splitlines()[-1:] == [sentence],
              "the window with %s: status %d, said %r" % (what, result.returncode, result.stderr))
    print("the window without a display, or with one that does not answer: its sentence, status 1")

# --- printed on both sides: each version's sheet and each key from the front of a sheet of paper

TWO_SIDED = [  # level, exercises, versions, key
    (1, 1, 1, False), (1, 1, 1, True), (2, 30, 1, True), (3, 10, 2, False), (4, 10, 2, True), (4, 7, 3, True),
    (4, 6, 3, True), (2, 40, 2, True),
]
for level, count, versions, key in TWO_SIDED:
    arguments = ["--niveau", str(level), "--nombre", str(count), "--versions", str(versions), "--numero", "300"]
    arguments += ["--corrige"] if key else []
    one, two = os.path.join(work, "one-side.pdf"), os.path.join(work, "two-sides.pdf")
    run(*arguments, "--pdf", one)
    run(*arguments, "--recto-verso", "--pdf", two)
    one_pages, two_pages = pdf_pages(one), pdf_pages(two)
    what = "--recto-verso %s" % " ".join(arguments)
    # Each version's sheet and each key begins with its page 1, on an odd page (a front).
    starts = [n + 1 for n, page in enumerate(two_pages) if re.search(r"(Page|Corrigé – page) 1 sur", page)]
    blanks = [n + 1 for n, page in enumerate(two_pages) if not page.strip()]
    groups = versions * (2 if key else 1)
    check(len(starts) == groups and all(n % 2 == 1 for n in starts),
          "%s: the sheets and keys begin on pages %s" % (what, starts))
    # A blank page only where the sheet or key before has an odd number of pages, none at the end.
    check(all(n + 1 in starts for n in blanks) and (not blanks or blanks[-1] < len(two_pages)),
          "%s: blank pages %s, each before a sheet or key" % (what, blanks))
    # Every other page as on one side, in the same order.
    check([p for p in two_pages if p.strip()] == one_pages,
          "%s: the pages that are not blank are not the one-sided pages" % what)
print("%d requests printed on both sides: each sheet and key on a front, blank pages only between them" % len(TWO_SIDED))

# --- the rows on the sheet as far apart as in the window, at the scale that spans the widest row

FORM = ET.parse(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window", "form1.ui"))


def form_rect(name):
    widget = next(w for w in FORM.iter("widget") if w.get("name") == name)
    rect = widget.find("property[@name='geometry']/rect")
    return [int(rect.find(k).text) for k in ("x", "y", "width", "height")]


path = os.path.join(work, "pitch.pdf")
run("--niveau", "4", "--nombre", "1", "--numero", "4217", "--pdf", path)
words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>',
                   subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True, text=True, check=True).stdout)
equals = sorted(float(y) for x, y, x2, w in words if w == "=")
first_row = [(float(x), float(x2), w) for x, y, x2, w in words if abs(float(y) - equals[0]) < 12 and w in "=()"]
span = max(x2 for x, x2, w in first_row if w == ")") - min(x for x, x2, w in first_row if w == "=")
# In the window: the rows' tops 48 units apart, the widest row from the first "=" to the last ")".
window_pitch = form_rect("Edit11")[1] - form_rect("Edit1")[1]
window_span = sum(form_rect("Label14")[0:3:2]) - form_rect("Label3")[0]
pitches = [b - a for a, b in zip(equals, equals[1:])]
expected = window_pitch * span / window_span
check(len(pitches) == 3 and all(abs(p - expected) < 0.01 * expected for p in pitches),
      "the rows %s pt apart on the sheet, not %.2f pt (%d units of %d across %.1f pt)" % (
          pitches, expected, window_pitch, window_span, span))
print("the rows %.2f mm apart on the sheet, as in the window at the widest row's scale" % (
    sum(pitches) / max(1, len(pitches)) * 25.4 / 72))

# --- bad input: its message, status 2, no file

target = os.path.join(work, "jamais.pdf")
BAD = [
    (["--couleur", "rouge"], "option inconnue « --couleur »"),
    (["--niveau", "5"], "le niveau doit être 1, 2, 3 ou 4, pas « 5 »"),
    (["--niveau", "0"], "le niveau doit être 1, 2, 3 ou 4, pas « 0 »"),
    (["--nombre", "0"], "le nombre d'exercices doit être un nombre de 1 à 40, pas « 0 »"),
    (["--nombre", "41"], "le nombre d'exercices doit être un nombre de 1 à 40, pas « 41 »"),
    (["--numero", "12a"], "le numéro de fiche doit être un nombre de 1 à 999999, pas « 12a »"),
    (["--versions", "0"], "le nombre de versions doit être un nombre de 1 à 40, pas « 0 »"),
    (["--versions", "41"], "le nombre de versions doit être un nombre de 1 à 40, pas « 41 »"),
    (["--numero", "999990", "--versions", "20"],
     "avec 20 versions, le numéro de la première fiche va au plus jusqu'à 999980, pas « 999990 »"),
    (["--titre", "Contrôle " * 12], "le titre « %s » est trop long pour tenir sur la ligne de titre" % ("Contrôle " * 12)),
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
