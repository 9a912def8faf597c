#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts wherever it is given a display, each way one can be given: an X display
# (DISPLAY), a Wayland compositor (WAYLAND_DISPLAY), or a platform of Qt's own (QT_QPA_PLATFORM:
# offscreen, a VNC server). Without one, or with an X display that no server holds, it says so
# in one French sentence that names it as it was started, and ends with status 1 (not the
# toolkit's abort). The teacher's program shares the guard, with its own sentence.
#   start_guard_test.sh PROGRAM [SENTENCE]
set -u
program=$1
work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail=0
sentence=${2:-"ALGEBRINO a besoin d'un écran : lancez-le dans une session graphique, ou sans écran avec « xvfb-run $program »."}

# The program with only the variables given: nothing of the caller's session reaches it. (Run
# in a subshell: the subshell becomes the program.)
run() { exec env -i PATH="$PATH" HOME="$HOME" XDG_RUNTIME_DIR="$work" "$@"; }

# An X display number that no server holds: no lock, no socket in the file system, none in the
# abstract name space.
free_display() {
    local n
    for n in $(seq 90 999); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix && continue
        echo "$n"
        return
    done
}

refused() { # WHAT, then the variables
    local what=$1 out status
    shift
    out=$(run "$@" "$program" 2>&1 </dev/null)
    status=$?
    if [ "$status" -ne 1 ] || ! grep -qxF "$sentence" <<<"$out"; then
        echo "FAIL: $what: status $status, said: $out" >&2
        fail=1
    else
        echo "$what: status 1 and the sentence"
    fi
}

# Started: still running after the toolkit has loaded the platform plugin named, and silent.
started() { # WHAT, PLUGIN, then the variables
    local what=$1 plugin=$2 pid
    shift 2
    run "$@" "$program" >"$work/out" 2>&1 </dev/null &
    pid=$!
    pids+=("$pid")
    for _ in $(seq 200); do
        grep -q "/platforms/$plugin" "/proc/$pid/maps" 2>/dev/null && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    sleep 1 # the window is made after the plugin is loaded
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: $what: the program ended; it said: $(cat "$work/out")" >&2
        fail=1
    elif ! grep -q "/platforms/$plugin" "/proc/$pid/maps"; then
        echo "FAIL: $what: the program runs without $plugin" >&2
        fail=1
    elif grep -qF "a besoin d'un écran" "$work/out"; then
        echo "FAIL: $what: the program runs but says: $(cat "$work/out")" >&2
        fail=1
    else
        echo "$what: started on $plugin"
    fi
}

refused "no display"
refused "DISPLAY empty" DISPLAY=
refused "DISPLAY of no server" DISPLAY=":$(free_display)"

# An X server.
read -r display xvfb <<<"$(ALGEBRINO_XVFB_LOG=$work/xvfb.log "$(dirname "$0")/../testing/virtual_display.sh" 1024x768x24)"
pids+=("$xvfb")
started "DISPLAY only" libqxcb.so DISPLAY="$display"

# A Wayland compositor without a screen; a Wayland session names itself so.
XDG_RUNTIME_DIR=$work weston --backend=headless-backend.so --socket=wayland-algebrino --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$work/wayland-algebrino" ] && break; sleep 0.05; done
started "WAYLAND_DISPLAY only" libqwayland WAYLAND_DISPLAY=wayland-algebrino XDG_SESSION_TYPE=wayland

started "QT_QPA_PLATFORM=offscreen only" libqoffscreen.so QT_QPA_PLATFORM=offscreen
# A VNC server of Qt's on a free port; a VNC viewer would be greeted by its protocol version.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
started "QT_QPA_PLATFORM=vnc only" libqvnc.so QT_QPA_PLATFORM="vnc:addr=127.0.0.1:port=$port"
greeting=$(timeout 5 bash -c "exec 3<>/dev/tcp/127.0.0.1/$port && head -c 3 <&3")
if [ "$greeting" = RFB ]; then
    echo "QT_QPA_PLATFORM=vnc only: a viewer is greeted on port $port"
else
    echo "FAIL: QT_QPA_PLATFORM=vnc only: no VNC greeting on port $port (got '$greeting')" >&2
    fail=1
fi
exit "$fail"
