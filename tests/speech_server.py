# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
"""A speech-dispatcher of a test's own, what the programs under test speak to: on its own socket
(SPEECHD_ADDRESS in the environment it gives), single mode, log level 5, its sound to libao's
null driver (which plays at once), and behind it espeak-ng ("espeak-ng"), a voice that speaks
English only ("english"), or a French voice that takes five seconds for any text, as a real sound
card would for a long one ("slow").
Its log records each utterance queued, and by which client; `utterances()` reads them back.

Also the tests' own reading of dictated mathematics (dictated) and espeak-ng's rendering of a
text to sound (rendered_seconds), written apart from the program's code."""
import os
import re
import socket
import subprocess
import threading
import time
import wave


class SpeechServer:
    def __init__(self, work, name="speech", voice="espeak-ng"):
        self.root = os.path.join(work, name)
        self.home = os.path.join(self.root, "home")
        self.config = os.path.join(self.root, "config")
        self.logs = os.path.join(self.root, "log")
        self.socket = os.path.join(self.root, "speechd.sock")
        self.voice = voice
        self.process = None

    def configure(self):
        """Its folders and configuration, written once it is about to start."""
        voice = self.voice
        for folder in (self.home, os.path.join(self.config, "modules"), self.logs, os.path.join(self.root, "run")):
            os.makedirs(folder, exist_ok=True)
        with open(os.path.join(self.home, ".libao"), "w") as f:
            f.write("default_driver=null\n")  # no sound card here
        with open(os.path.join(self.config, "speechd.conf"), "w") as f:
            # Debian's own configuration (its symbol rules decide how signs are said), this
            # server's voice in place of the system's.
            with open("/etc/speech-dispatcher/speechd.conf") as system:
                for line in system:
                    if not re.match(r"\s*(AddModule|DefaultModule|DefaultLanguage|AudioOutputMethod|Include|LogLevel|"
                                    r"LogDir)\b", line):
                        f.write(line)
            if voice == "espeak-ng":
                f.write('AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n'
                        'DefaultLanguage "fr"\n')
            else:
                f.write('AddModule "%s" "sd_generic" "%s.conf"\nDefaultModule %s\nDefaultLanguage "%s"\n'
                        % (voice, voice, voice, "en" if voice == "english" else "fr"))
            f.write('AudioOutputMethod "libao"\nLogLevel 5\n')
        if voice == "espeak-ng":
            with open("/etc/speech-dispatcher/modules/espeak-ng.conf") as src, \
                    open(os.path.join(self.config, "modules", "espeak-ng.conf"), "w") as dst:
                dst.write(src.read())
        else:
            language = "en" if voice == "english" else "fr"
            with open(os.path.join(self.config, "modules", voice + ".conf"), "w") as f:
                f.write('GenericExecuteSynth "%s"\nGenericCmdDependency "sleep"\nAddVoice "%s" "MALE1" "%s"\n'
                        'GenericLanguage "%s" "%s" "utf-8"\n'
                        % ("true" if voice == "english" else "/bin/sleep 5; printf %s \\'$DATA\\' >/dev/null", language, language, language, language))

    def environment(self, env):
        """`env` with this server's address (and the folders its clients look into)."""
        return dict(env, SPEECHD_ADDRESS="unix_socket:" + self.socket)

    def start(self, env, seconds=20):
        self.configure()
        env = dict(env, HOME=self.home, XDG_RUNTIME_DIR=os.path.join(self.root, "run"))
        self.process = subprocess.Popen(
            ["speech-dispatcher", "-s", "-t", "0", "-l", "5", "-L", self.logs, "-C", self.config, "-S", self.socket,
             "-P", os.path.join(self.root, "run", "pid")],
            stdout=open(os.path.join(self.root, "server.out"), "w"), stderr=subprocess.STDOUT, env=env,
            start_new_session=True)
        deadline = time.time() + seconds
        while time.time() < deadline:
            if os.path.exists(self.socket):
                return self.process
            if self.process.poll() is not None:
                break
            time.sleep(0.05)
        raise RuntimeError("speech-dispatcher did not start: " + open(os.path.join(self.root, "server.out")).read())

    def stop(self):
        if self.process and self.process.poll() is None:
            os.killpg(self.process.pid, 15)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, 9)

    def log(self):
        path = os.path.join(self.logs, "speech-dispatcher.log")
        if not os.path.exists(path):
            return ""
        with open(path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def events(self):
        """What the clients asked, in order: ("say", client, text) for each utterance queued and
        ("cancel", client, "") for each cancel or stop (Qt cancels, Chromium stops its own)."""
        clients = {}
        last_data = {}
        found = []
        for line in self.log().splitlines():
            data = re.search(r"speechd:\s+(\d+):DATA:\|(.*)$", line)
            if data:
                fd, text = data.groups()
                name = re.match(r'SET SELF CLIENT_NAME "?([^"]*)"?', text)
                if name:
                    clients[fd] = name.group(1)
                if text.startswith("CANCEL") or text.startswith("STOP"):
                    found.append(("cancel", clients.get(fd, fd), ""))
                last_data["fd"] = fd
                continue
            queued = re.search(r"Queueing message \|(.*)\| with priority", line)
            if queued:
                fd = last_data.get("fd")
                found.append(("say", clients.get(fd, fd), queued.group(1)))
        return found

    def utterances(self, client=None):
        return [text for kind, who, text in self.events() if kind == "say" and (client is None or client in who)]

    def wait_utterances(self, count, client=None, seconds=15):
        """The first `count` utterances of `client`, once there are as many."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            said = self.utterances(client)
            if len(said) >= count:
                return said
            time.sleep(0.1)
        return self.utterances(client)


def hung_server(path):
    """A socket at `path` that takes every connection and never answers: a speech server that
    hangs. Returns the listening socket (close it to end)."""
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(8)
    held = []

    def accept():
        while True:
            try:
                connection, _ = server.accept()
            except OSError:
                return
            held.append(connection)  # read nothing, answer nothing

    threading.Thread(target=accept, daemon=True).start()
    return server


def dictated(words):
    """Mathematics dictated in French words written back in signs, as a pupil writes a dictation:
    "3 fois, ouvrez la parenthèse, 2 x moins 5, fermez la parenthèse" is "3(2x-5)". A word that
    is no mathematics is kept in brackets."""
    out = []
    tokens = words.replace(",", " ").split()
    i = 0
    while i < len(tokens):
        three = " ".join(tokens[i:i + 3])
        if three in ("ouvrez la parenthèse", "fermez la parenthèse"):
            out.append("(" if three.startswith("ouvrez") else ")")
            i += 3
            continue
        word = tokens[i]
        if word == "fois":
            if tokens[i + 1:i + 2] != ["ouvrez"]:
                out.append("×")
        elif word in ("moins", "plus", "égale"):
            out.append({"moins": "-", "plus": "+", "égale": "="}[word])
        elif word == "x" or word.isdigit():
            out.append(word)
        else:
            out.append("[%s]" % word)
        i += 1
    return "".join(out)


def rendered_seconds(text, folder):
    """How long espeak-ng's French voice takes to say `text`, rendered to a file."""
    path = os.path.join(folder, "rendered.wav")
    subprocess.run(["espeak-ng", "-v", "fr", "-w", path, "--", text], check=True, capture_output=True)
    with wave.open(path) as w:
        return w.getnframes() / w.getframerate()


if __name__ == "__main__":
    # For the tests in other languages (the page's, in JavaScript):
    #   speech_server.py serve FOLDER NAME VOICE   starts one (its files in FOLDER/NAME, VOICE one
    #                                              of SpeechServer's), prints {"address", "root"}
    #                                              as JSON, stops it when its standard input closes
    #   speech_server.py events FOLDER NAME        prints what that one has queued, as JSON
    #   speech_server.py hang PATH            a server at PATH that never answers, until its
    #                                         standard input closes
    #   speech_server.py dictated TEXT        the text written back in signs
    #   speech_server.py rendered TEXT        how many seconds espeak-ng takes to say it
    import json
    import sys

    command = sys.argv[1]
    if command == "dictated":
        print(dictated(sys.argv[2]))
        sys.exit(0)
    if command == "rendered":
        import tempfile
        with tempfile.TemporaryDirectory() as folder:
            print(rendered_seconds(sys.argv[2], folder))
        sys.exit(0)
    if command == "hang":
        hung = hung_server(sys.argv[2])
        print(json.dumps({"address": "unix_socket:" + sys.argv[2]}), flush=True)
        sys.stdin.read()
        hung.close()
        sys.exit(0)
    folder, name = sys.argv[2:4]
    server = SpeechServer(folder, name, voice=sys.argv[4] if command == "serve" else "espeak-ng")
    if command == "serve":
        server.start(dict(os.environ))
        print(json.dumps({"address": "unix_socket:" + server.socket, "root": server.root}), flush=True)
        try:
            sys.stdin.read()
        finally:
            server.stop()
    else:
        print(json.dumps(server.events()))
