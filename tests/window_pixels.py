# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a window shows in a rectangle of it, read from the X display in DISPLAY (ImageMagick's
import), for the tests that play a program in a real window."""
import subprocess


def _read(window, x, y, w, h, what):
    return subprocess.run(["import", "-window", window, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "-format",
                           what, "info:"], capture_output=True, text=True).stdout.strip()


def signature(window, x, y, w, h):
    """The pixels of that rectangle, as a digest: what changes when anything there is redrawn."""
    return _read(window, x, y, w, h, "%#")


def drawn(window, x, y, w, h):
    """Whether anything is drawn in that rectangle: more than one colour there."""
    colours = _read(window, x, y, w, h, "%k")
    return colours.isdigit() and int(colours) > 1
