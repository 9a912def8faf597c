#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program read aloud, heard by a real speech server: the program in a real X window
(Xvfb), played with keys and clicks, speaking to a speech-dispatcher of this test's own with
espeak-ng's French voice behind it (tests/speech_server.py). What the server queues must be
exactly the wording of the statement, the row and the owl's message at each step, in order:

- "Écouter" (F4) before any statement; the reading mode turned on with Shift+F4;
- a whole exercise at level 2 and one at level 4 in the reading mode: each statement (learnt
  from what is heard, written back in signs as a dictation and played with the tests' own
  expansion), each row's instruction, each message of the owl, a click on the owl;
- F4 twice in a row: the second cancels the first, then the pupil's own row;
- espeak-ng renders each utterance to a sound of a plausible length;
- a server that is stopped, one that never answers, one without a French voice: the window
  answers each press all the same, and "Quitter" ends it; without a French voice the owl says
  so and nothing is queued.

    voice_test.py PROGRAM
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
from speech_server import SpeechServer, dictated, hung_server, rendered_seconds  # noqa: E402
from window_pixels import drawn, signature  # noqa: E402

keyboard.pace(60, 0.2)
PROGRAM = os.path.abspath(sys.argv[1])
VIRTUAL_DISPLAY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "testing", "virtual_display.sh")
work = tempfile.mkdtemp(prefix="algebrino-voice.")
MARK = "ALGEBRINO_VOICE_TEST=" + work
processes = []
CLIENT = "QTextToSpeech"  # the name Qt's speech module gives speech-dispatcher

NO_STATEMENT = "Appuyez sur le bouton Nouvelle consigne pour avoir un exercice."
READING_ON = ("Lecture automatique activée : chaque consigne et chaque message du hibou seront lus dès qu'ils "
              "apparaissent.")
LEAD = "Développez et réduisez : "
PROMPT_1 = {False: "Ligne 1 : distribuez le facteur sur les deux termes de la parenthèse.",
            True: "Ligne 1 : distribuez chaque facteur sur les deux termes de sa parenthèse."}
PROMPT_2 = {False: "Ligne 2 : réduisez le produit.", True: "Ligne 2 : réduisez chacun des deux produits."}
PROMPT_3 = "Ligne 3 : écrivez les deux produits réduits à la suite, sans parenthèses."
PROMPT_4 = "Ligne 4 : réduisez la somme."
ERRORS = "Il y a des erreurs. Un double-clic sur une case colorée peut vous aider à vous corriger."
REDUCE = ("Réduisez les deux produits en faisant attention éventuellement aux signes, en n'écrivant pas "
          "d'espaces.")
REWRITE = ("Ce n'est pas la réponse attendue. Réécrivez l'expression obtenue en ôtant les parenthèses, sans "
           "changer l'ordre des termes, sans espaces.")
CONGRATULATION = "Félicitations! Vous avez correctement développé l'expression."


def fail(message):
    print("FAILED:", message, file=sys.stderr)
    for server in servers:
        print("--- %s queued:" % server.root, file=sys.stderr)
        for event in server.events():
            print("   ", event, file=sys.stderr)
    stop_all()
    sys.exit(1)


def start(command, log, env):
    process = subprocess.Popen(command, stdout=open(os.path.join(work, log), "w"), stderr=subprocess.STDOUT,
                               start_new_session=True, env=env)
    processes.append(process)
    return process


def stop_all():
    for server in servers:
        server.stop()
    for process in reversed(processes):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    # What left its process group (speech-dispatcher's modules): every process with this run's mark.
    for entry in os.listdir("/proc"):
        if entry.isdigit() and int(entry) != os.getpid():
            try:
                with open("/proc/%s/environ" % entry, "rb") as f:
                    if MARK.encode() in f.read().split(b"\0"):
                        os.kill(int(entry), signal.SIGKILL)
            except OSError:
                pass


servers = []
env = dict(os.environ, LANG="fr_FR.UTF-8", LANGUAGE="fr", XDG_RUNTIME_DIR=os.path.join(work, "run"))
env[MARK.split("=")[0]] = work
for name in ("QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "SPEECHD_ADDRESS", "QT_ACCESSIBILITY"):
    env.pop(name, None)  # a real display; no accessibility bus, so no screen reader
os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)


def program(address_env, log):
    """The program started against a speech server; its window, given the keyboard."""
    app = start([PROGRAM], log, address_env)
    deadline = time.time() + 20
    while time.time() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^ALGEBRINO$"], capture_output=True,
                               text=True).stdout.split()
        if found:
            subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True)
            return app, found[0]
        time.sleep(0.1)
    fail("no window was shown: " + open(os.path.join(work, log)).read())


def click(window, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], check=True)
    time.sleep(0.2)



def eventually(what, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if what():
            return True
        time.sleep(0.1)
    return False


def quits(app, window):
    click(window, 868, 48)  # "Quitter"
    try:
        app.wait(timeout=10)
    except subprocess.TimeoutExpired:
        fail("the program did not end on Quitter")


class Listener:
    """What the pupil has heard of the server so far, and what comes next."""

    def __init__(self, server):
        self.server = server
        self.heard = 0

    def next(self, seconds=15):
        said = self.server.wait_utterances(self.heard + 1, CLIENT, seconds)
        if len(said) <= self.heard:
            fail("nothing more was queued after %r" % said[-1:])
        self.heard += 1
        return said[self.heard - 1]

    def expect(self, expected):
        got = self.next()
        if got != expected:
            fail("queued %r, not %r" % (got, expected))


def play(listener, window, level):
    """An exercise of `level` in the reading mode, from the level chosen and "Nouvelle consigne"
    to the congratulation, the statement learnt from what is heard."""
    two = level >= 3
    click(window, 360, 53)  # the level box
    replace_text(str(level))
    click(window, 124, 56)  # "Nouvelle consigne"
    heard = listener.next()
    prompt = " " + PROMPT_1[two]
    if not (heard.startswith(LEAD) and heard.endswith(prompt)):
        fail("the statement was read %r" % heard)
    spoken_statement = heard[len(LEAD):-len(prompt)].rstrip(".")
    statement = dictated(spoken_statement)
    try:
        products = expansion.parse_statement(statement)
    except ValueError:
        fail("the statement heard, %r, is no statement: %r" % (heard, statement))
    if len(products) != (2 if two else 1):
        fail("a level-%d statement with %d products: %r" % (level, len(products), statement))
    rows = expansion.rows(products)

    def row(answers, wrong_last=None):
        for i, answer in enumerate(answers):
            if i:
                keys("Tab")
            type_text(wrong_last if wrong_last is not None and i == len(answers) - 1 else answer)
        keys("Tab", "space")

    # Row 1 wrong once: the owl's message, heard again by a click on the owl; then right.
    row(rows[1], rows[1][-1] + "0")
    listener.expect(ERRORS)
    click(window, 783, 541)
    listener.expect(ERRORS)
    keys("shift+Tab")
    replace_text(rows[1][-1])
    keys("Tab", "space")
    listener.expect(PROMPT_2[two])
    if not two:
        row(rows[2], "-" + rows[2][-1])
        listener.expect(REDUCE)
        keys("shift+Tab")
        replace_text(rows[2][-1])
        keys("Tab", "space")
        listener.expect(CONGRATULATION)
        return
    row(rows[2])
    listener.expect(PROMPT_3)
    row(rows[3], rows[3][0] + "+")
    listener.expect(REWRITE)
    keys("shift+Tab")
    replace_text(rows[3][0])
    keys("Tab", "space")
    listener.expect(PROMPT_4)
    row(rows[4])
    listener.expect(CONGRATULATION)
    return spoken_statement, rows


try:
    env["DISPLAY"], xvfb = subprocess.run([VIRTUAL_DISPLAY, "1280x800x24"], env=env, capture_output=True, text=True,
                                          check=True).stdout.split()
    os.environ["DISPLAY"] = env["DISPLAY"]  # for xdotool and import
    french = SpeechServer(work, "french")
    servers.append(french)
    french.start(env)
    listener = Listener(french)
    app, window = program(french.environment(env), "program.log")

    keys("F4")
    listener.expect(NO_STATEMENT)
    keys("shift+F4")
    listener.expect(READING_ON)
    play(listener, window, 2)
    spoken_statement, rows = play(listener, window, 4)
    print("levels 2 and 4 heard whole in the reading mode")

    # Over: "Écouter" twice reads the statement, then the pupil's last row.
    click(window, 548, 564)  # "OK" closes the congratulation
    keys("F4", "F4")
    listener.expect(LEAD + spoken_statement + ". L'exercice est terminé.")
    listener.expect("Votre ligne 4 : " + " ".join(rows[4][0].replace("-", " moins ").replace("+", " plus ")
                                                  .replace("x", " x").split()) + ".")

    # espeak-ng's French voice says each utterance, at a speaking pace.
    for text in sorted(set(french.utterances(CLIENT))):
        seconds = rendered_seconds(text, work)
        if not len(text) / 40 <= seconds <= len(text) / 5:
            fail("espeak-ng took %.1f s to say %d characters: %r" % (seconds, len(text), text))
    print("espeak-ng renders all %d utterances" % len(set(french.utterances(CLIENT))))

    # The server goes away: the window answers and ends all the same.
    french.stop()
    keys("F4")
    before = signature(window, 56, 108, 600, 40)
    click(window, 124, 56)  # "Nouvelle consigne"
    if not eventually(lambda: signature(window, 56, 108, 600, 40) != before):
        fail("no new statement drawn once the speech server had stopped")
    quits(app, window)
    print("a stopped server: the window answers")

    # A second request cancels the first, still being read (a voice that takes its time).
    slow = SpeechServer(work, "slow", voice="slow")
    servers.append(slow)
    slow.start(env)
    slow_app, slow_window = program(slow.environment(env), "program-slow.log")
    keys("F4")
    if not eventually(lambda: slow.utterances(CLIENT)):
        fail("nothing queued on the slow voice")
    time.sleep(1)
    keys("F4")
    if not eventually(lambda: len(slow.utterances(CLIENT)) == 2):
        fail("the second press queued nothing")
    events = [e for e in slow.events() if CLIENT in e[1]]
    says = [i for i, e in enumerate(events) if e[0] == "say"]
    if not any(e[0] == "cancel" for e in events[says[0] + 1:says[1]]):
        fail("the second press did not cancel the first: %r" % events)
    quits(slow_app, slow_window)
    slow.stop()
    print("a second request cancels the first")

    # A server that never answers.
    hung_path = os.path.join(work, "hung.sock")
    hung = hung_server(hung_path)
    app, window = program(dict(env, SPEECHD_ADDRESS="unix_socket:" + hung_path), "program-hung.log")
    keys("F4", "shift+F4")
    click(window, 124, 56)
    if not eventually(lambda: drawn(window, 56, 108, 500, 40)):
        fail("no statement drawn while the speech server hung")
    started = time.time()
    quits(app, window)
    print("a server that never answers: the window answers, and ends in %.1f s" % (time.time() - started))
    hung.close()

    # No French voice: the owl says so, nothing is queued.
    english = SpeechServer(work, "english", voice="english")
    servers.append(english)
    english.start(env)
    app, window = program(english.environment(env), "program-english.log")
    keys("F4")
    if not eventually(lambda: drawn(window, 745, 500, 80, 80)):
        fail("without a French voice, the owl did not show")
    time.sleep(1)
    if english.utterances(CLIENT):
        fail("without a French voice, something was queued: %r" % english.utterances(CLIENT))
    quits(app, window)
    print("no French voice: the owl says so, nothing is read")
finally:
    stop_all()
    try:
        os.kill(int(xvfb), signal.SIGTERM)
    except (NameError, ValueError, ProcessLookupError):
        pass
shutil.rmtree(work, ignore_errors=True)
print("PASSED")
