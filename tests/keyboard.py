# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil's keys for the tests that play the program, sent through XTest (xdotool) to the
display in DISPLAY, as a person's keys are. `pace` sets the time between two keys and the pause
after each, for a program that answers more slowly (under Wine, say)."""
import subprocess
import time

_delay_ms, _pause = 60, 0.15


def pace(delay_ms, pause):
    global _delay_ms, _pause
    _delay_ms, _pause = delay_ms, pause


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", str(_delay_ms), name], check=True)
        time.sleep(_pause)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", str(_delay_ms), "--", text], check=True)
    time.sleep(_pause)


def replace_text(text):
    """Types over what the box that has the focus holds."""
    keys("ctrl+a")
    type_text(text)
