# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the tests that run the real program on a virtual X display. Source it, then call
# start_display; the display and everything started here go when the script exits.
convert=/usr/bin/convert # another convert may come first on PATH
import=/usr/bin/import
compare=/usr/bin/compare

work=$(mktemp -d)
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A free display, chosen by the server itself.
start_display() {
    local started
    started=$(ALGEBRINO_XVFB_LOG=$work/xvfb.log "$(dirname "${BASH_SOURCE[0]}")/../testing/virtual_display.sh")
    read -r DISPLAY xvfb <<<"$started"
    export DISPLAY
    export XDG_RUNTIME_DIR="$work"
    unset QT_QPA_PLATFORM
}

# The first visible window whose title matches NAME, within SECONDS; fails when none comes.
# xdotool gives up its search on an X error (a window that Wine or Qt destroys while it is read):
# the search is tried again until the time is out.
find_window() {
    local name=$1 seconds=$2 found
    local deadline=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$deadline" ]; do
        found=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1) || true
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits for the program's window and its first painted frame; sets X and Y, the position of
# its client area on the screen. Without a window manager there is no frame around it.
wait_window() {
    local seconds=${1:-20}
    window=$(find_window '^ALGEBRINO$' "$seconds") || {
        echo "no window within $seconds s" >&2
        return 1
    }
    eval "$(xdotool getwindowgeometry --shell "$window")"
    for _ in $(seq $((seconds * 20))); do
        shot
        [ "$(colours 250,100)" != "000000 " ] && return 0
        sleep 0.05
    done
    echo "the window was never painted" >&2
    return 1
}

shot() { "$import" -window root "$work/screen.png"; }

# Takes screenshots until three in a row are the same, so that what is read is the settled
# screen even on a busy machine, where a program under the sanitizers may take more than a
# tenth of a second to answer a click (at most about three seconds).
settle() {
    "$import" -window root -depth 8 "rgb:$work/before.rgb"
    local same=0
    for _ in $(seq 30); do
        sleep 0.1
        "$import" -window root -depth 8 "rgb:$work/after.rgb"
        if cmp -s "$work/before.rgb" "$work/after.rgb"; then
            same=$((same + 1))
            [ "$same" -ge 2 ] && break
        else
            same=0
        fi
        mv "$work/after.rgb" "$work/before.rgb"
    done
    shot
}

# The colours of points of the window, as hexadecimal RRGGBB, one per argument "x,y".
colours() {
    local format=""
    for point in "$@"; do format+="%[hex:p{$((X + ${point%,*})),$((Y + ${point#*,}))}] "; done
    "$convert" "$work/screen.png" -format "$format" info:
}

click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.05; }

# Waits for the program to end by itself; fails if it does not.
wait_exit() {
    local seconds=$1
    for _ in $(seq $((seconds * 20))); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$app" 2>/dev/null; then
        echo "the program did not end" >&2
        return 1
    fi
    local status=0
    wait "$app" || status=$?
    app=
    return "$status"
}
