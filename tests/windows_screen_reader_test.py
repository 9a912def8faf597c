#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil who cannot see plays the Windows program under Wine, with the keyboard only, and
receives what a Windows screen reader (NVDA, JAWS, Narrator) would receive from UI Automation.

Wine's own UI Automation core hands no event to any client, so the test puts in the system
folder of the Wine prefix a core of the project's own, which records every focus change (the
focused element's name and description, as its provider gives them) and every notification
(text, kind, processing). A stand-in screen reader asks the window for its element, as NVDA
does, which starts Qt's bridge. The pupil learns the statement from the notification, answers
each row wrongly once, hears the owl, corrects, and goes on to the congratulation, at levels 1
and 4 (the play of tests/pupil_play.py, which the Orca test plays too); between them a
dictation tool fills an exercise's boxes; then the pupil closes the owl's bubble with "OK" and
leaves with "Quitter".

At each step the test checks what a screen reader would say and that NVDA's rules cut none of
it: NVDA stops speaking when the focus moves and when a notification asks for the most recent
text only ("ImportantMostRecent", "MostRecent"). So a notification must come after the focus
change of the same moment, and must ask to be said whole after what is being said.

    windows_screen_reader_test.py PROGRAM.exe RECORDING_CORE.dll STAND_IN_READER.exe WINE_RUN
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import expansion  # noqa: E402
import keyboard  # noqa: E402
import pupil_play  # noqa: E402
import wine_dll  # noqa: E402
from keyboard import keys  # noqa: E402

keyboard.pace(80, 0.2)
PROGRAM, CORE, READER, WINE_RUN = (os.path.abspath(a) for a in sys.argv[1:5])
MOST_RECENT = {1: "ImportantMostRecent", 3: "MostRecent"}  # NotificationProcessing values that cut speech
work = tempfile.mkdtemp(prefix="algebrino-uia.")
record = os.path.join(work, "record.txt")
open(record, "w").close()


def fail(message):
    print("FAILED: " + message, file=sys.stderr)
    print("received so far:\n" + "\n".join("  " + "\t".join(e) for e in events()), file=sys.stderr)
    sys.exit(1)


def events():
    """The events recorded so far, each as its fields; a line still being written is left for later."""
    with open(record, encoding="utf-8") as f:
        lines = f.read().split("\n")[:-1]
    return [line.split("\t") for line in lines if line]


received = 0  # how many of the recorded events the pupil has listened to


def announced(event):
    """Whether an event is an announcement of the program (a notification of its window); Qt's
    bridge raises notifications of its own, for a value typed into the level box, the echo of a key."""
    return event[0] == "notification" and event[3] == "window ALGEBRINO"


def receive(kind, matches, seconds=20, forbid=None):
    """Waits for the next event of `kind` ("focus", "notification") for which `matches(fields)`
    holds, after those received before; returns it and the events on the way. `forbid(event)`
    names what must not be among them."""
    global received
    deadline = time.time() + seconds
    while time.time() < deadline:
        seen = events()
        for i in range(received, len(seen)):
            if seen[i][0] == kind and matches(seen[i]):
                on_the_way = seen[received:i]
                received = i + 1
                for event in on_the_way + [seen[i]]:
                    # The program's announcements must not cut speech.
                    if announced(event) and int(event[2]) in MOST_RECENT:
                        fail("an announcement asks %s, which cuts what NVDA is saying: %r"
                             % (MOST_RECENT[int(event[2])], event))
                    problem = forbid and forbid(event)
                    if problem:
                        fail("%s before %r: %r" % (problem, seen[i], event))
                return seen[i], on_the_way
        time.sleep(0.1)
    fail("no %s event as expected after the %d received" % (kind, received))


def focus_on(name, **kwargs):
    return receive("focus", lambda e: e[1].startswith(name), **kwargs)[0]


def notified(text, **kwargs):
    """The program's next announcement starting with `text`."""
    return receive("notification", lambda e: announced(e) and e[4].startswith(text), **kwargs)[0]


def no_correction(event):
    return event[0] == "focus" and "à corriger" in event[2] and "a box described as to be corrected"


prefix = wine_dll.prefix(WINE_RUN)
fill_file = os.path.join(work, "fill.txt")
env = dict(os.environ, ALGEBRINO_UIA_RECORD="Z:" + record.replace("/", "\\"),
           ALGEBRINO_UIA_FILL="Z:" + fill_file.replace("/", "\\"), WINEDLLOVERRIDES="uiautomationcore=n")
env.pop("QT_QPA_PLATFORM", None)
processes = []
xvfb = None  # the virtual display's server, ended at the end
system_core = os.path.join(prefix, "drive_c/windows/system32/uiautomationcore.dll")


try:
    display, xvfb = subprocess.run([os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "testing",
                                                 "virtual_display.sh")],
                                   capture_output=True, text=True, check=True).stdout.split()
    env["DISPLAY"] = os.environ["DISPLAY"] = display

    # The prefix is made on its first use; then the recording core takes the place of Wine's.
    subprocess.run([WINE_RUN, "cmd", "/c", "exit"], env=env, check=True, capture_output=True)
    if not wine_dll.replace(system_core, CORE):
        fail("the prefix's uiautomationcore.dll is not Wine's, and Wine's is not kept beside it")

    log = open(os.path.join(work, "program.log"), "w")
    program = subprocess.Popen([WINE_RUN, PROGRAM], env=env, stdout=log, stderr=log)
    processes.append(program)
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^ALGEBRINO$"],
                            capture_output=True, text=True, timeout=60).stdout.split()[0]
    # No window manager here: give the window the keyboard as a desktop would when it opens.
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    if subprocess.run([WINE_RUN, READER], env=env, capture_output=True, timeout=60).returncode != 0:
        fail("the window never answered the screen reader's WM_GETOBJECT")
    receive("root", lambda e: e[1] == "ALGEBRINO")

    class Recorded:
        """What a UI Automation screen reader receives, as the recording core writes it down, for
        the shared play."""

        def __init__(self):
            self.statement_text = None

        @staticmethod
        def forbidden(forbid_correction, forbid_message):
            def forbid(event):
                if forbid_correction and no_correction(event):
                    return no_correction(event)
                if forbid_message and event[0] == "notification" and event[4].startswith(forbid_message):
                    return "the owl's message again"
                return None
            return forbid

        def focus(self, name, forbid_correction=False, forbid_message=None):
            focus_on(name, forbid=self.forbidden(forbid_correction, forbid_message))

        def announced(self, message, forbid_correction=False, forbid_message=None):
            notified(message, forbid=self.forbidden(forbid_correction, forbid_message))

        def statement(self):
            """The first box takes the focus, and only then comes the notification, so that NVDA
            says the box's name and then the statement, whole; each minus as "−", which is said."""
            focus_on("Premier facteur, ligne 1")
            spoken = receive("notification", announced)[0][4]
            if "-" in spoken:
                fail("a minus of the statement reaches the screen reader as '-', which is not said: %r" % spoken)
            written = spoken.replace("\u2212", "-")
            try:
                products = expansion.parse_statement(written)
            except (ValueError, AttributeError):
                fail("the notification after 'Nouvelle consigne' is not the statement: %r" % spoken)
            self.statement_text = spoken
            return written, products

        def statement_again(self, message):
            wanted = self.statement_text + (". " + message if message else "")
            event = notified(self.statement_text)
            if not event[4].startswith(wanted):
                fail("F2 announced %r, not %r" % (event[4], wanted))

        def wrong_box(self, text, hint_key):
            """Described as to be corrected, with the key of its hint on rows 1 and 2; its text
            read with every minus as "−"."""
            box = receive("focus", lambda e: True)[0]
            wanted = "réponse à corriger, aide avec F1" if hint_key else "réponse à corriger"
            if box[2] != wanted:
                fail("the wrong box %r is described %r, not %r" % (box[1], box[2], wanted))
            if box[4] != text.replace("-", "\u2212"):
                fail("the wrong box holding %r is read %r" % (text, box[4]))

    reader = Recorded()

    def exercise(level):
        print("level %d, statement received: %s" % (level, pupil_play.exercise(reader, level)))

    def fill(entries):
        """What a dictation or switch-access tool will write, by the names of the boxes that are to
        take the focus: the recording core sets each one's value through its Value pattern."""
        with open(fill_file + ".new", "w", encoding="utf-8") as f:
            f.writelines("%s\t%s\n" % entry for entry in entries)
        os.replace(fill_file + ".new", fill_file)

    def filled(name):
        """The core's report of the value it set in the box named `name`."""
        return receive("setvalue", lambda e: e[1].startswith(name))[0]

    def dictated_exercise():
        """A level-1 exercise whose boxes a tool fills through UI Automation: the boxes hold what
        it wrote, the row is judged on it, and a frozen box is read-only to the tool and keeps its
        text."""
        keys("space")
        text, products = reader.statement()
        print("level 1, statement received for a dictation tool: %s" % text)
        rows = expansion.rows(products)
        names = ["Premier facteur", "Premier terme", "Premier signe", "Deuxième facteur", "Deuxième terme"]
        # The first box has the focus already: the others are filled as Tab reaches them, then
        # the first as Shift+Tab comes back to it.
        fill(list(zip(names, rows[1])))
        for name in names[1:]:
            keys("Tab")
            report = filled(name)
            if report[3] != "editable" or report[4] != report[2].replace("-", "\u2212"):
                fail("an open box did not take the value a tool set: %r" % report)
        for _ in names[1:]:
            keys("shift+Tab")
        filled(names[0])
        for _ in names:
            keys("Tab")
        focus_on("Valider la ligne")
        keys("space")
        focus_on("Premier produit réduit, ligne 2")  # row 1, as the tool wrote it, was right
        # Back to a frozen box of row 1: read-only to the tool, which changes nothing in it.
        fill([("Premier terme", "9x"), ("Premier produit réduit", rows[2][0])])
        for _ in range(4):
            keys("shift+Tab")
        report = filled("Premier terme")
        if report[3] != "read-only" or report[4] != rows[1][1].replace("-", "\u2212"):
            fail("a frozen box is not read-only to a tool, or took its value: %r" % report)
        for _ in range(4):
            keys("Tab")
        if filled("Premier produit réduit")[3] != "editable":
            fail("the open box of row 2 is not editable to a tool")
        keys("Tab")
        focus_on("Valider la ligne")
        keys("space")
        notified(pupil_play.CONGRATULATION, forbid=no_correction)

    exercise(1)
    keys("Tab")  # the congratulation took "Valider" away: Tab leads in again
    focus_on("Nouvelle consigne")
    dictated_exercise()
    keys("Tab")
    focus_on("Nouvelle consigne")
    exercise(4)

    # The owl's "OK", reached with Tab, is named with its caption; it closes the bubble. Then
    # "Quitter" ends the program, and nothing is announced on the way.
    def tab_to(name):
        for _ in range(20):
            keys("Tab")
            time.sleep(0.3)
            last = events()[-1]
            if last[0] == "focus" and last[1].startswith(name):
                break
        return receive("focus", lambda e: e[1].startswith(name) and e == events()[-1],
                       forbid=lambda e: e[0] == "notification" and "an announcement")[0]

    print("the owl's button is named %r" % tab_to("OK")[1])
    keys("space")
    print("the last button is named %r" % tab_to("Quitter")[1])
    keys("space")
    try:
        program.wait(timeout=20)
    except subprocess.TimeoutExpired:
        fail("'Quitter' did not end the program")
    late = [e for e in events()[received:] if e[0] == "notification"]
    if late:
        fail("announced after 'OK' and 'Quitter': %r" % late)
    print("a UI Automation screen reader received everything the pupil needed, at levels 1 and 4, "
          "in an order and with a processing under which NVDA cuts none of it")
finally:
    if os.path.exists(system_core + ".wine"):
        subprocess.run(["wineserver", "-k"], env=dict(env, WINEPREFIX=prefix), capture_output=True)
        subprocess.run(["wineserver", "-w"], env=dict(env, WINEPREFIX=prefix), capture_output=True)
        wine_dll.restore(system_core)
    for process in reversed(processes):
        if process.poll() is None:
            process.kill()
            process.wait()
    if xvfb:
        os.kill(int(xvfb), signal.SIGTERM)
    shutil.rmtree(work, ignore_errors=True)
