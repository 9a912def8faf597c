# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the project keeps what is slow to make, outside the clone, for every script that needs
# it (sourced, never run): the Qt for Windows and the Wine prefix that runs the Windows program.
# Either can be moved with its variable.
ALGEBRINO_CACHE=${ALGEBRINO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/algebrino}
ALGEBRINO_WINEPREFIX=${ALGEBRINO_WINEPREFIX:-$ALGEBRINO_CACHE/wine}
