#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil who cannot see does exercises with the keyboard and Orca, Debian's screen reader, with
speech and braille.

Starts a virtual X display, a D-Bus session with the accessibility bus, a speech-dispatcher of
its own whose only voice writes what it is given into a file, Orca, and the program. Every key
goes through XTest, as a person's keys do. The pupil learns the statement from what Orca says,
answers each row wrongly once, listens to the owl, corrects, and goes on to the congratulation,
at each level from 1 to 4 (the play of tests/pupil_play.py, which the Windows screen-reader test
plays too). Each statement's signs are checked as the French voice pronounces
them (espeak-ng's sounds of the text speech-dispatcher hands its voice): "moins" for every
minus, "plus" for every plus; so is a box holding a minus when the focus comes back to it. The
test fails when Orca does not say what the pupil needs. Every announcement must also reach the
braille display with its text, each minus as "−": Orca runs with braille on and writes into its
debug log each line it sends to the display ("BRAILLE LINE"), connected or not. F2 must bring the
statement again, to speech and braille, with the owl's message when one shows.

It never touches an Orca it did not start: Orca runs one instance a user, so while another Orca
of the same user runs (someone's own screen reader), the test waits its turn, and reports itself
skipped when the turn does not come. Every process it starts carries a mark in its environment;
at the end it ends them all, and fails when one of them is still there.

Then the teacher's program, when it is given: its announcements (a title too long, the sheet
saved) reach Orca's speech and braille.

With --page, the same play on the web edition's page, opened from disk in Debian's Chromium,
at levels 1 and 4: Orca reads the page once it is loaded, as it does any page, then the pupil
plays; the page's announcements are live regions, which Orca says as their bare text.

    screen_reader_test.py PROGRAM [TEACHERS_PROGRAM]
    screen_reader_test.py --page PAGE
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import expansion  # noqa: E402
import keyboard  # noqa: E402
import pupil_play  # noqa: E402
from keyboard import keys, replace_text, type_text  # noqa: E402

# At a pupil's pace, not faster: with keys 60 ms apart Orca now and then loses the focus event of
# the Tab that follows a box's last character (the focus is on "Valider la ligne", as AT-SPI
# says, and Orca says nothing of it).
keyboard.pace(120, 0.25)

PAGE = sys.argv[1] == "--page"  # the web edition's page in Chromium, not the program
if PAGE:
    del sys.argv[1]
PROGRAM = os.path.abspath(sys.argv[1])
FICHES = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None  # the teacher's program
VIRTUAL_DISPLAY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "testing", "virtual_display.sh")
work = tempfile.mkdtemp(prefix="algebrino-orca.")
spoken_file = os.path.join(work, "spoken.txt")
processes = []


def fail(message):
    print("FAILED:", message, file=sys.stderr)
    print("--- what Orca said:", file=sys.stderr)
    print(spoken(), file=sys.stderr)
    sys.exit(1)


def start(command, log, **kwargs):
    process = subprocess.Popen(command, stdout=open(os.path.join(work, log), "w"), stderr=subprocess.STDOUT,
                               start_new_session=True, **kwargs)
    processes.append(process)
    return process


MARK = "ALGEBRINO_ORCA_TEST=" + work  # in the environment of every process this run starts
SKIPPED = 77  # the exit status CTest reports as skipped


def marked():
    """The processes that carry this run's mark: those it started and theirs, daemons included."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as f:
                if MARK.encode() in f.read().split(b"\0"):
                    found.append(int(entry))
        except OSError:
            pass  # gone, or another user's
    return found


def stop_all():
    """Ends every process of this run; returns those that would not end."""
    for process in reversed(processes):
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    for process in processes:
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
    # What left the process groups: speech-dispatcher's daemon, services the bus started.
    for signal_number in (signal.SIGTERM, signal.SIGKILL):
        for pid in marked():
            try:
                os.kill(pid, signal_number)
            except ProcessLookupError:
                pass
        deadline = time.time() + 5
        while marked() and time.time() < deadline:
            time.sleep(0.1)
    left = marked()
    shutil.rmtree(work, ignore_errors=True)
    return left


def other_orcas():
    """Orca instances of this user that this run did not start."""
    ours = set(marked())
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True).stdout
    return [int(pid) for pid in found.split() if int(pid) not in ours]


def start_orca(wait_seconds=180):
    """Starts Orca once no other Orca of this user runs, as Orca itself requires; never ends one."""
    deadline = time.time() + wait_seconds
    while True:
        while other_orcas():
            if time.time() > deadline:
                print("SKIPPED: another Orca of this user has run for %d s (pid %s); this test does not end "
                      "a screen reader it did not start" % (wait_seconds, other_orcas()))
                raise SystemExit(SKIPPED)
            time.sleep(1)
        orca = start(["orca", "--debug", "--debug-file", os.ttyname(log_writer)], "orca.log", env=env)
        started = time.time()
        while time.time() < started + 40:
            if "Lecteur d" in spoken():  # "Lecteur d'écran activé."
                return
            if orca.poll() is not None:
                break  # another Orca came first: it refuses to start beside it
            time.sleep(0.1)
        else:
            fail("Orca did not start")


def spoken_lines():
    """What the voice was given, a line each time; it gets the text in Latin-1."""
    with open(spoken_file, "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError:
        text = raw.decode("latin-1")
    return text.splitlines()


def spoken():
    """Everything said so far, one line."""
    return " ".join(" ".join(spoken_lines()).split())


# Orca's debug log, where it writes each line it sends to the braille display. It goes to a
# terminal of the test's own, which Python writes a line at a time (into a file it would write
# in blocks, and a line could wait unwritten).
# With ALGEBRINO_ORCA_LOG set, the whole log is kept in that file, for whoever looks into a failure.
KEEP_LOG = os.environ.get("ALGEBRINO_ORCA_LOG")
log_reader, log_writer = os.openpty()
tty.setraw(log_writer)
braille_lines = []


def read_orca_log():
    pending = b""
    while True:
        try:
            data = os.read(log_reader, 65536)
        except OSError:
            return
        if not data:
            return
        *lines, pending = (pending + data).split(b"\n")
        if KEEP_LOG:
            with open(KEEP_LOG, "ab") as f:
                f.write(b"\n".join(lines) + b"\n")
        for line in lines:
            if b"BRAILLE LINE:" in line:
                braille_lines.append(line.decode("utf-8", "replace").split("BRAILLE LINE:", 1)[1].strip())


threading.Thread(target=read_orca_log, daemon=True).start()
brailled_upto = 0  # the braille lines already looked at


def brailled(text, seconds=10):
    """Waits until Orca sends the braille display a line holding `text`, after those already seen."""
    global brailled_upto
    deadline = time.time() + seconds
    while time.time() < deadline:
        lines = list(braille_lines)
        for i in range(brailled_upto, len(lines)):
            if text in lines[i]:
                brailled_upto = i + 1
                return lines[i]
        time.sleep(0.1)
    fail("Orca showed no braille line holding %r; its lines since: %r" % (text, braille_lines[brailled_upto:]))


heard = 0  # how much of what was said the pupil has listened to
# How Orca says a notification: its role, a pause, the text of the label it holds. A page's live
# region it says as its bare text.
NOTIFICATION = "" if PAGE else "notification. "


def hear(expected, seconds=15, forbid=()):
    """Waits until Orca says `expected` after what was heard before; returns what it said. What
    was said on the way must hold none of `forbid`, and a message is said once, not twice."""
    global heard
    expected = " ".join(expected.split())
    deadline = time.time() + seconds
    while time.time() < deadline:
        said = spoken()
        found = said.find(expected, heard)
        if found >= 0:
            new = said[heard:found + len(expected)]
            heard = found + len(expected)
            for unwanted in forbid:
                if unwanted in new:
                    fail("Orca said %r before %r: %r" % (unwanted, expected, new))
            if expected.startswith(NOTIFICATION) and new.count(expected) > 1:
                fail("Orca said %r twice: %r" % (expected, new))
            return new
        time.sleep(0.1)
    fail("Orca did not say %r after: %r" % (expected, spoken()[heard:]))


def hear_pattern(pattern, seconds=15):
    global heard
    deadline = time.time() + seconds
    while time.time() < deadline:
        match = re.compile(pattern).search(spoken(), heard)
        if match:
            heard = match.end()
            return match
        time.sleep(0.1)
    fail("Orca said nothing matching %r after: %r" % (pattern, spoken()[heard:]))




def find_window(title, log, seconds=30):
    """The shown window whose title matches `title`, once it is there. xdotool stops with an
    error when a window goes while it looks (a browser makes and drops windows as it starts):
    it looks again."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True,
                               text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.2)
    with open(os.path.join(work, log), errors="replace") as f:
        fail("no window %r was shown in %d s; the program said:\n%s" % (title, seconds, f.read()[-3000:]))


# --- the session: display, buses, speech, Orca, program

home = os.path.join(work, "home")
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
           XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
           XDG_RUNTIME_DIR=os.path.join(work, "run"), LANG="fr_FR.UTF-8", LANGUAGE="fr",
           ALGEBRINO_ORCA_TEST=work)
env.pop("QT_QPA_PLATFORM", None)
os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher/modules"))
os.makedirs(env["XDG_DATA_HOME"])
os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
open(spoken_file, "w").close()
with open(os.path.join(home, ".libao"), "w") as f:
    f.write("default_driver=null\n")  # speech-dispatcher opens a sound output, and here there is none
with open(os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher/modules/file.conf"), "w") as f:
    f.write('GenericExecuteSynth "printf \'%%s\\\\n\' \\\'$DATA\\\' >> %s"\n' % spoken_file)
    f.write('GenericCmdDependency "printf"\nAddVoice "fr" "MALE1" "fr"\nGenericLanguage "fr" "fr" "utf-8"\n')
with open(os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher/speechd.conf"), "w") as f:
    # The system's configuration as Debian ships it (its symbol rules among it: they decide how
    # signs are said), with this run's voice in place of the system's.
    with open("/etc/speech-dispatcher/speechd.conf") as system:
        for line in system:
            if not re.match(r"\s*(AddModule|DefaultModule|DefaultLanguage|AudioOutputMethod|Include)\b", line):
                f.write(line)
    f.write('AddModule "file" "sd_generic" "file.conf"\nDefaultModule file\nDefaultLanguage "fr"\n'
            'AudioOutputMethod "libao"\n')

try:
    # The display carries the run's mark, and so ends with the run's other processes.
    env["DISPLAY"] = subprocess.run([VIRTUAL_DISPLAY], env=env, capture_output=True, text=True,
                                    check=True).stdout.split()[0]
    os.environ.update(DISPLAY=env["DISPLAY"])

    bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                         capture_output=True, text=True, env=env, check=True).stdout.split()
    env["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
    dbus_pid = int(bus[1])

    # One speech-dispatcher of this run's own, in this run's runtime folder.
    start(["speech-dispatcher", "--spawn", "-t", "0", "-C", os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")],
          "speechd.log", env=env)
    start_orca()
    hear("Lecteur d")
    if PAGE:
        profile = os.path.join(work, "chromium")
        os.makedirs(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w") as f:
            f.write('{"translate": {"enabled": false}, "intl": {"accept_languages": "fr"}}')
        # Chromium tells assistive technology of its pages when asked; here nothing asks before
        # Orca does, so it is told to from the start. A profile of the run's own, in French, that
        # offers no translation of a French page; no sandbox, which Chromium refuses to root (CI);
        # no keyring, none runs here.
        start(["chromium", "--force-renderer-accessibility", "--no-first-run", "--no-default-browser-check",
               "--disable-gpu", "--lang=fr",
               "--user-data-dir=" + profile, "--no-sandbox", "--password-store=basic",
               "--app=file://" + PROGRAM], "program.log", env=env)
    else:
        start([PROGRAM], "program.log", env=env)
    window = find_window("^ALGEBRINO$", "program.log")
    # No window manager here: give the window the keyboard as a desktop would when it opens.
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    if PAGE:
        # Orca reads the page through once it is loaded, to its last control.
        hear("Chargement de ALGEBRINO terminé", seconds=30)
        hear("Quitter le programme bouton")
        time.sleep(1)
    else:
        hear("Nouvelle consigne bouton")

    MINUS = "mw'E~"  # "moins" as espeak-ng writes its sounds
    PLUS = "pl'ys"  # "plus"

    def sounds(text):
        """What the French voice pronounces for a text, as espeak-ng writes the sounds."""
        return subprocess.run(["espeak-ng", "-v", "fr", "-q", "-x", "--stdin"], input=text, capture_output=True,
                              text=True, check=True).stdout

    def written_statement(spoken_text):
        """A statement as written from what the voice was given: the symbol rules name some signs
        beside them ("parenthèse gauche("), others in their place ("pluss", "moins")."""
        written = re.sub(r"parenthèse (gauche|droite)", "", spoken_text)
        written = re.sub(r"\bpluss?\b", "+", written)
        return re.sub(r"\bmoins\b", "-", written).replace(" ", "")

    def page_statement(seconds=10):
        """The line the voice was given next to the first box's that reads as a statement."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            lines = spoken_lines()
            box = max(i for i, line in enumerate(lines) if "Premier facteur, ligne 1" in line)
            for line in lines[box - 1:box + 4]:
                try:
                    expansion.parse_statement(written_statement(line.strip()))
                    return line.strip()
                except (ValueError, AttributeError):
                    pass
            time.sleep(0.1)
        fail("no statement was said beside the first box: %r" % lines[box - 1:])

    class Orca:
        """What the pupil hears from Orca and reads on braille, for the shared play."""

        def __init__(self):
            self.spoken_statement = self.shown_statement = None

        @staticmethod
        def forbidden(forbid_correction, forbid_message):
            return (["à corriger"] if forbid_correction else []) + (
                [NOTIFICATION + forbid_message] if forbid_message else [])

        def focus(self, name, forbid_correction=False, forbid_message=None):
            hear(name, forbid=self.forbidden(forbid_correction, forbid_message))

        def announced(self, message, forbid_correction=False, forbid_message=None):
            """Orca speaks the message as a notification and shows it on the braille display."""
            hear(NOTIFICATION + message, forbid=self.forbidden(forbid_correction, forbid_message))
            brailled(message)

        def statement(self):
            """The statement, read back from what the voice was given; every sign of it is
            pronounced, and braille shows it as written, each minus as "−"."""
            global heard
            before = heard
            said = hear("Premier facteur, ligne 1")
            if PAGE:
                # Orca says a live region's text as it is, before or after the box that takes the
                # focus: the line the voice was given just before or after it.
                spoken_text = page_statement()
                heard = max(heard, spoken().find(spoken_text, before) + len(spoken_text))
            else:
                if NOTIFICATION not in said:
                    fail("the statement was not said as the text of a notification: %r" % said)
                spoken_text = said[:said.rindex("Premier facteur")].rsplit(NOTIFICATION, 1)[1].strip()
            written = written_statement(spoken_text)
            try:
                products = expansion.parse_statement(written)
            except (ValueError, AttributeError):
                fail("the statement was not heard as a statement: the voice was given %r" % spoken_text)
            # "moins" for each minus, "plus" for each plus.
            pronounced = sounds(spoken_text)
            if pronounced.count(MINUS) != written.count("-") or pronounced.count(PLUS) != written.count("+"):
                fail("the voice does not say every sign of %s: given %r, it says %r" % (written, spoken_text, pronounced))
            self.spoken_statement, self.shown_statement = spoken_text, written.replace("-", "\u2212")
            brailled(self.shown_statement)
            return written, products

        def statement_again(self, message):
            hear(NOTIFICATION + self.spoken_statement)
            if message:
                hear(message)
            brailled(self.shown_statement + (". " + message if message else ""))

        def wrong_box(self, text, hint_key):
            said = hear("réponse à corriger")
            time.sleep(1)
            told_help = spoken()[heard:heard + 40].lstrip(" ,").startswith("aide avec F")
            if told_help != hint_key:
                fail("the wrong box %s F1: %r" % ("does not tell" if hint_key else "tells of", spoken()[heard - 60:]))
            if sounds(said).count(MINUS) < text.count("-"):
                fail("the box holding %s is not read with its minus signs: %r" % (text, said))

    orca = Orca()
    levels = (1, 4) if PAGE else (1, 2, 3, 4)
    READ_ALOUD = "Développez et réduisez"  # how the program's own voice reads a statement
    if not PAGE:
        # The program's reading mode, turned on: while Orca runs, the program reads nothing by
        # itself (Orca says it all), only what the pupil asks for.
        keys("shift+F4")
        hear("Lecture automatique activée")
        time.sleep(1)
    for level in levels:
        print("level %d, statement heard: %s" % (level, pupil_play.exercise(orca, level)))
        # The congratulation took "Valider" away: the focus stays with the window. Tab leads in again.
        keys("Tab")
        hear("Nouvelle consigne bouton")
    if not PAGE:
        if READ_ALOUD in spoken():
            fail("the program read aloud by itself over Orca: %r" % spoken()[spoken().find(READ_ALOUD) - 40:][:200])
        # F4, asked: the owl's congratulation, as the program's voice reads it (Orca says "Félicitations !").
        keys("F4")
        hear("Félicitations! Vous avez correctement développé l'expression.")
        print("with Orca running, the reading mode read nothing by itself; F4 was read when asked")
    print("Orca said everything the pupil needed, every sign of the statements among it, and showed every "
          "announcement on braille, at levels %s" % ", ".join(map(str, levels)))

    if FICHES:
        # The teacher's program, with the keyboard only: a title too long is refused and the
        # window says why; "Enregistrer en PDF…" (Alt+E) asks where, and the status says it is
        # written. Both reach Orca's speech and braille as announcements.
        start([FICHES, "--niveau", "2", "--numero", "4217"], "fiches.log", env=env)
        sheets = find_window("^ALGEBRINO – fiches$", "fiches.log")
        subprocess.run(["xdotool", "windowfocus", "--sync", sheets], check=True)
        hear("Niveau")
        keys("alt+t")
        hear("Titre")
        keys("End")
        # A letter at a time, as long as the title takes them: Orca's echo of a key typed after
        # the note would cut its text short, as it would for a teacher typing on.
        for _ in range(60):
            type_text("m")
            if NOTIFICATION in spoken()[heard:]:
                break
            time.sleep(0.5)
        # The symbol rules name the colon beside it ("deux points :").
        hear(NOTIFICATION + "Le titre ne peut pas être plus long")
        brailled("Le titre ne peut pas être plus long : il doit tenir sur la ligne de titre.")
        keys("alt+e")
        hear("Enregistrer la fiche en PDF")
        target = os.path.join(work, "fiche.pdf")
        replace_text(target)
        keys("Return")
        hear_pattern(NOTIFICATION.replace(".", r"\.") + r"Fiche n\W*4217 enregistrée dans", seconds=30)
        brailled("Fiche n° 4217 enregistrée dans « %s »." % target)
        with open(target, "rb") as f:
            if not f.read(5) == b"%PDF-":
                fail("the sheet saved from the teacher's window is not a PDF")
        print("Orca told the teacher that the title was full and that the sheet was saved")
finally:
    try:
        os.kill(dbus_pid, signal.SIGTERM)
    except (NameError, ProcessLookupError):
        pass
    left = stop_all()
    if left:
        print("FAILED: processes of this run would not end: %s" % left, file=sys.stderr)
        sys.exit(1)
    print("every process this run started has ended")
