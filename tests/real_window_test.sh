#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real program on a virtual X display with real keyboard and mouse events, the way a
# pupil would at level 1: a first try at row 1 (wrong, with pink boxes), then the answers worked
# out from which boxes stay pink, row 2, the congratulation. Leaves two screenshots.
#   real_window_test.sh PATH/TO/algebrino SCREENSHOT_DIR [LAUNCHER...]
# With a launcher, the program is started through it: the Windows program under Wine, say.
set -euo pipefail
program=$1
shots=$2
launcher=("${@:3}")
mkdir -p "$shots"
source "$(dirname "$0")/x11_session.sh"
start_display
"${launcher[@]}" "$program" 2>"$work/program.log" &
app=$!
wait_window 20

type_into() { # x y text: click into a box, select what it holds, type over it
    click "$1" "$2"
    xdotool key ctrl+a
    if [ -n "$3" ]; then xdotool type --delay 5 -- "$3"; else xdotool key BackSpace; fi
}
valider() { click 940 $(($1 + 16)); settle; }

click 124 56 # "Nouvelle consigne" at level 1
settle

# Row 1 of one product: the points where a box is typed into and where its colour is read.
box_x=(108 204 256 308 404)
box_colour_x=(139 235 259 339 435)
factors=(2 3 4 5 6 7 8 9 10 11)
terms=(x 2x 3x 4x 5x 6x 7x 8x 9x 10x 11x 1 2 3 4 5 6 7 8 9 10 11)
found=("" "" "+" "" "")
pink=FA6496
first_wrong=1
for round in $(seq 0 21); do
    for box in 0 1 3 4; do
        [ -n "${found[$box]}" ] && continue
        if [ "$box" = 0 ] || [ "$box" = 3 ]; then candidate=${factors[$round]:-2}; else candidate=${terms[$round]}; fi
        type_into "${box_x[$box]}" 179 "$candidate"
        tried[$box]=$candidate
    done
    [ "$round" = 0 ] && type_into "${box_x[2]}" 179 "+"
    valider 160
    read -r -a seen <<<"$(colours "${box_colour_x[0]},179" "${box_colour_x[1]},179" "${box_colour_x[3]},179" "${box_colour_x[4]},179")"
    any_pink=0
    index=0
    for box in 0 1 3 4; do
        if [ "${seen[$index]}" = "$pink" ]; then
            any_pink=1
        elif [ -z "${found[$box]}" ]; then
            found[$box]=${tried[$box]}
        fi
        index=$((index + 1))
    done
    if [ "$any_pink" = 1 ] && [ "$first_wrong" = 1 ]; then
        cp "$work/screen.png" "$shots/wrong-answer.png"
        first_wrong=0
    fi
    [ -n "${found[0]}" ] && [ -n "${found[1]}" ] && [ -n "${found[3]}" ] && [ -n "${found[4]}" ] && break
done
echo "row 1: ${found[*]}"
[ "$first_wrong" = 0 ] || { echo "no wrong answer was seen on the way" >&2; exit 1; }
[ "${found[0]}" = "${found[3]}" ] || { echo "the two factors differ" >&2; exit 1; }

# Row 2 from the terms found: k(ax+b) or k(a+bx).
coefficient() { local t=${1%x}; echo "${t:-1}"; }
k=${found[0]}
if [[ ${found[1]} == *x ]]; then
    row2="$((k * $(coefficient "${found[1]}")))x+$((k * found[4]))"
else
    row2="$((k * found[1]))+$((k * $(coefficient "${found[4]}")))x"
fi
echo "row 2: $row2"
type_into 160 227 "$row2"
valider 208
cp "$work/screen.png" "$shots/congratulation.png"

# The owl's bubble is up (its top edge is drawn in black) and "Valider" is gone.
read -r -a seen <<<"$(colours 600,305 600,306 600,307 600,308 940,224 160,227)"
case " ${seen[*]:0:4} " in *" 000000 "*) ;; *)
    echo "the bubble is not shown: ${seen[*]}" >&2
    exit 1
    ;;
esac
[ "${seen[4]}" = "$(colours 940,400 | tr -d ' ')" ] || { echo "Valider is still shown" >&2; exit 1; }
[ "${seen[5]}" != "$pink" ] || { echo "row 2 is still pink" >&2; exit 1; }

click 868 48 # "Quitter"
wait_exit 5
echo "real window: a whole level-1 exercise played"
