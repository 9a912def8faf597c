#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the Windows suite's first programs all at once on a Wine prefix that does not exist
# yet, as the first run of a new machine does, for a few rounds: every program must pass, and
# each round's prefix must be whole at the end (its mark written, made by one of them only).
#   wine_prefix_test.sh WINE_RUN CHECKING_TEST.exe MODEL_TEST.exe WORKSHEET_TEST.exe
set -uo pipefail
wine_run=$1
checking_test=$2
model_test=$3
worksheet_test=$4
rounds=${ROUNDS:-3}
work=$(mktemp -d)
# Each round's prefix is this test's own: its Wine server is ended with it, nobody else's.
cleanup() {
    for prefix in "$work"/*/wine; do
        [ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for round in $(seq "$rounds"); do
    failures_before=$failures
    export ALGEBRINO_WINEPREFIX=$work/$round/wine
    mkdir -p "$work/$round"
    # Two of each: more callers than the suite's two at once, so that some wait on the lock.
    programs=("$checking_test" "$model_test" "$worksheet_test -platform offscreen"
        "$checking_test" "$model_test" "$worksheet_test -platform offscreen")
    pids=()
    for i in "${!programs[@]}"; do
        # shellcheck disable=SC2086 # the program's arguments are split on purpose
        QT_QPA_PLATFORM=offscreen "$wine_run" ${programs[$i]} >"$work/$round/$i.log" 2>&1 &
        pids+=($!)
    done
    for i in "${!pids[@]}"; do
        if ! wait "${pids[$i]}"; then
            fail "round $round: ${programs[$i]%% *} failed on a new prefix; its output:"
            cat "$work/$round/$i.log"
        fi
    done
    makers=$(cat "$work/$round"/*.log | grep -c "making the Wine prefix")
    [ "$makers" -eq 1 ] || fail "round $round: the prefix was made $makers times, not once"
    [ -f "$ALGEBRINO_WINEPREFIX/.algebrino-ready" ] || fail "round $round: the prefix has no mark of being whole"
    for font in /usr/share/wine/fonts/*.ttf; do
        if [ ! -f "$ALGEBRINO_WINEPREFIX/drive_c/windows/Fonts/${font##*/}" ]; then
            fail "round $round: the prefix lacks fonts-wine's ${font##*/}"
            break
        fi
    done
    WINEPREFIX=$ALGEBRINO_WINEPREFIX wineserver -k 2>/dev/null
    WINEPREFIX=$ALGEBRINO_WINEPREFIX wineserver -w 2>/dev/null
    [ "$failures" -eq "$failures_before" ] &&
        echo "round $round: ${#programs[@]} programs started at once on a new prefix, all passed"
done

# A prefix that cannot be made says why, with what failed, and nothing is run.
export ALGEBRINO_WINEPREFIX=$work/not-ours/wine
mkdir -p "$ALGEBRINO_WINEPREFIX"
echo "a teacher's file" >"$ALGEBRINO_WINEPREFIX/notes.txt"
output=$("$wine_run" "$checking_test" 2>&1) && fail "a folder that is not a prefix of ours was used as one"
grep -q "is not a Wine prefix made by this script" <<<"$output" || fail "no reason given for a folder not ours: $output"
[ -f "$ALGEBRINO_WINEPREFIX/notes.txt" ] || fail "a folder that is not a prefix of ours was emptied"
rm -rf "$work/not-ours"

[ "$failures" -eq 0 ] || exit 1
echo "every program passed on a prefix made by one of them while the others waited"
