#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Windows program reads aloud, as SAPI receives it: the program under Wine, played with
keys on a virtual display, its voice object and category of voices those of a SAPI of the tests'
own (testing/sapi/, in the place of the prefix's sapi.dll; Wine's own reads nothing), which
writes down each thing asked of it. The program must ask for a French voice and take it, and hand
it exactly the wording at each step, each text to be read at once, dropping what this voice was
reading (and only this voice's): "Écouter" (F4) before any statement, the reading mode (Shift+F4)
through a whole level-1 exercise learnt from what is read (written back as a dictation), the
owl's message and the pupil's own row by F4. With a SAPI that has no French voice, nothing is read
and the owl says so. What stays unproved: a real Windows voice (SAPI's engines, the sound).

    windows_voice_test.py PROGRAM.exe RECORDING_SAPI.dll WINE_RUN
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import expansion  # noqa: E402
import keyboard  # noqa: E402
from keyboard import keys, replace_text, type_text  # noqa: E402
import wine_dll  # noqa: E402
from speech_server import dictated  # noqa: E402
from window_pixels import drawn  # noqa: E402

keyboard.pace(100, 0.3)
PROGRAM, SAPI, WINE_RUN = (os.path.abspath(a) for a in sys.argv[1:4])
work = tempfile.mkdtemp(prefix="algebrino-sapi.")
record = os.path.join(work, "record.txt")
SPF_ASYNC, SPF_PURGEBEFORESPEAK, SPF_IS_NOT_XML = 0x1, 0x2, 0x10
FLAGS = SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML

NO_STATEMENT = "Appuyez sur le bouton Nouvelle consigne pour avoir un exercice."
READING_ON = ("Lecture automatique activée : chaque consigne et chaque message du hibou seront lus dès qu'ils "
              "apparaissent.")
LEAD = "Développez et réduisez : "
PROMPT_1 = " Ligne 1 : distribuez le facteur sur les deux termes de la parenthèse."
ERRORS = "Il y a des erreurs. Un double-clic sur une case colorée peut vous aider à vous corriger."
PROMPT_2 = "Ligne 2 : réduisez le produit."
CONGRATULATION = "Félicitations! Vous avez correctement développé l'expression."
NO_FRENCH_VOICE = "Aucune voix française n'est installée sur cet appareil."


def fail(message):
    print("FAILED:", message, file=sys.stderr)
    print("--- SAPI was asked:", file=sys.stderr)
    print("\n".join(lines()), file=sys.stderr)
    sys.exit(1)


def lines():
    if not os.path.exists(record):
        return []
    with open(record, encoding="utf-8") as f:
        return f.read().splitlines()


def spoken():
    """The texts handed to the voice, each with its flags."""
    said = []
    for line in lines():
        if line.startswith("speak "):
            flags, text = line[6:].split(" ", 1)
            said.append((int(flags, 16), text))
    return said


heard = 0


def expect(text, seconds=20):
    global heard
    deadline = time.time() + seconds
    while time.time() < deadline:
        said = spoken()
        if len(said) > heard:
            flags, got = said[heard]
            heard += 1
            if got != text:
                fail("the voice was handed %r, not %r" % (got, text))
            if flags != FLAGS:
                fail("%r handed with the flags %#x, not %#x (at once, dropping what this voice reads)" % (got, flags, FLAGS))
            return got
        time.sleep(0.1)
    fail("nothing more was handed to the voice after %r" % spoken()[heard - 1:heard])


def next_text(seconds=20):
    global heard
    deadline = time.time() + seconds
    while time.time() < deadline:
        said = spoken()
        if len(said) > heard:
            heard += 1
            return said[heard - 1][1]
        time.sleep(0.1)
    fail("nothing more was handed to the voice")


prefix = wine_dll.prefix(WINE_RUN)
env = dict(os.environ, ALGEBRINO_SAPI_RECORD="Z:" + record.replace("/", "\\"), WINEDLLOVERRIDES="sapi=n")
env.pop("QT_QPA_PLATFORM", None)
system_sapi = os.path.join(prefix, "drive_c/windows/system32/Speech/Common/sapi.dll")  # where the voices' classes are
xvfb = None
program = None


def start(extra_env):
    app = subprocess.Popen([WINE_RUN, PROGRAM], env=dict(env, **extra_env), stdout=open(os.path.join(work, "program.log"), "a"),
                           stderr=subprocess.STDOUT)
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^ALGEBRINO$"],
                            capture_output=True, text=True, timeout=90).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    time.sleep(1)
    return app, window


def quit(app):
    keys("alt+F4")
    try:
        app.wait(timeout=30)
    except subprocess.TimeoutExpired:
        fail("the program did not end on Alt+F4")


try:
    display, xvfb = subprocess.run([os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "testing",
                                                 "virtual_display.sh")],
                                   capture_output=True, text=True, check=True).stdout.split()
    env["DISPLAY"] = os.environ["DISPLAY"] = display
    subprocess.run([WINE_RUN, "cmd", "/c", "exit"], env=env, check=True, capture_output=True)
    if not wine_dll.replace(system_sapi, SAPI):
        fail("the prefix's sapi.dll is not Wine's, and Wine's is not kept beside it")

    program, window = start({})
    keys("F4")
    expect(NO_STATEMENT)
    asked = [line for line in lines() if not line.startswith("speak ")]
    if asked[:2] != ["voices Language=40C", "voice ALGEBRINO-test-french"]:
        fail("the program did not ask SAPI for a French voice and take it: %r" % asked)
    keys("shift+F4")
    expect(READING_ON)
    keys("space")  # "Nouvelle consigne", which has the focus as the window opens; level 1
    heard_statement = next_text()
    if not (heard_statement.startswith(LEAD) and heard_statement.endswith(PROMPT_1)):
        fail("the statement was read %r" % heard_statement)
    statement = dictated(heard_statement[len(LEAD):-len(PROMPT_1)].rstrip("."))
    try:
        rows = expansion.rows(expansion.parse_statement(statement))
    except ValueError:
        fail("what was read, %r, writes no statement: %r" % (heard_statement, statement))
    for i, answer in enumerate(rows[1]):
        if i:
            keys("Tab")
        type_text(answer + ("0" if i == len(rows[1]) - 1 else ""))
    keys("Tab", "space")
    expect(ERRORS)
    keys("shift+Tab")
    replace_text(rows[1][-1])
    keys("Tab", "space")
    expect(PROMPT_2)
    type_text(rows[2][0])
    keys("Tab", "space")
    expect(CONGRATULATION)
    keys("F4")
    expect(CONGRATULATION)
    keys("F4")
    expect("Votre ligne 2 : " + " ".join(rows[2][0].replace("-", " moins ").replace("+", " plus ")
                                         .replace("x", " x").split()) + ".")
    quit(program)
    print("SAPI was asked for a French voice and handed every text of a level-1 exercise, %s, at once, "
          "dropping what this voice read" % statement)

    # A SAPI without a French voice: every French language asked for, nothing read, the owl says so.
    open(record, "w").close()
    heard = 0
    program, window = start({"ALGEBRINO_SAPI_VOICES": "english"})
    keys("F4")
    time.sleep(3)
    queries = [line for line in lines() if line.startswith("voices ")]
    if len(queries) < 6 or spoken() or any(line.startswith("voice ") for line in lines()):
        fail("without a French voice: %r" % lines())
    if not drawn(window, 745, 500, 80, 80):
        fail("without a French voice, the owl did not show")
    quit(program)
    print("without a French voice, SAPI was asked for each French language, handed nothing, and the owl spoke")
finally:
    if program and program.poll() is None:
        program.kill()
    subprocess.run(["wineserver", "-k"], env=dict(env, WINEPREFIX=prefix), capture_output=True)
    subprocess.run(["wineserver", "-w"], env=dict(env, WINEPREFIX=prefix), capture_output=True)
    wine_dll.restore(system_sapi)
    if xvfb:
        os.kill(int(xvfb), signal.SIGTERM)
    shutil.rmtree(work, ignore_errors=True)
print("PASSED")
