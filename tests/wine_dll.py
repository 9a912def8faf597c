# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
"""A DLL of the tests' own in the place of one of Wine's in the build tree's Wine prefix (a
recording UI Automation core, a recording SAPI), and Wine's own put back: kept beside it, so that
it comes back even after a run that was killed."""
import os
import shutil
import subprocess


def prefix(wine_run):
    """The Wine prefix the build's tools/wine-run.sh uses."""
    return subprocess.run(["bash", "-c", 'source "$1"; echo "$ALGEBRINO_WINEPREFIX"', "-",
                           os.path.join(os.path.dirname(wine_run), "cache-dirs.sh")],
                          capture_output=True, text=True, check=True).stdout.strip()


def is_wines(path):
    with open(path, "rb") as f:
        return b"Wine builtin DLL" in f.read(4096)


def put(source, target):
    """Puts a file in place with a rename, so that a program that has the old one open keeps it whole."""
    shutil.copy2(source, target + ".new")
    os.replace(target + ".new", target)


def replace(system_dll, own_dll):
    """Puts `own_dll` in the place of the prefix's `system_dll`, Wine's kept beside it; False when
    the prefix's is not Wine's and Wine's is not kept either."""
    kept = system_dll + ".wine"
    if is_wines(system_dll):
        shutil.copy2(system_dll, kept)
    elif not os.path.exists(kept):
        return False
    put(own_dll, system_dll)
    return True


def restore(system_dll):
    """Wine's own DLL back in its place, where it was kept."""
    if os.path.exists(system_dll + ".wine"):
        put(system_dll + ".wine", system_dll)
