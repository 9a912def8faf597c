# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the project keeps what it makes outside the build (sourced, never run):
#   ALGEBRINO_CACHE       what is slow to make and the same for every clone of the machine (the
#                         Qt for Windows), outside the clone
#   ALGEBRINO_WINEPREFIX  the Wine prefix that runs the Windows programs: one per build tree, so
#                         that two clones, or a clone and a developer's tree, never share a Wine
#                         server (the Windows build's tests set it to their own tree's); by
#                         default that of build-windows/ in this source tree
# Either can be moved with its variable.
ALGEBRINO_CACHE=${ALGEBRINO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/algebrino}
ALGEBRINO_WINEPREFIX=${ALGEBRINO_WINEPREFIX:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-windows/wine}
