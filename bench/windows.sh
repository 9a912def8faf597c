#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the Windows program under Wine beside the bare Qt floor with the same 42 widgets,
# both cross-built the same way (static Qt, MinGW-w64): start-up to the first painted frame and
# peak memory, each a median over RUNS starts in a virtual display, with Wine's server already
# running. Writes the section "The Windows program under Wine" of docs/performance.md.
#   bench/windows.sh          (RUNS=11 by default; after ./build.sh windows)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-11}
ALGEBRINO_WINDOWS_QT=$(tools/build-windows-qt.sh)
export ALGEBRINO_WINDOWS_QT
cmake --preset windows >/dev/null
cmake --build build-windows --target windows_benchmarks >/dev/null
[ -f build/build.ninja ] || cmake --preset default >/dev/null
cmake --build build --target bench_startup_harness >/dev/null

work=$(mktemp -d)
# A prefix of the benchmark's own, whose Wine server it may end: the tests' is left alone.
export ALGEBRINO_WINEPREFIX=$PWD/build-windows/wine-bench WINEPREFIX=$PWD/build-windows/wine-bench
tools/wine-run.sh --prepare
trap 'wineserver -k 2>/dev/null; [ -n "${xvfb:-}" ] && kill "$xvfb"; rm -rf "$work"' EXIT
read -r DISPLAY xvfb <<<"$(testing/virtual_display.sh 1280x800x24 -dpi 96)"
export DISPLAY
wineserver -p # stays up between the starts, as it does on a desktop where Wine is in use
for program in bench_startup_probe bench_floor; do
    printf '#!/bin/sh\nexec "%s" "%s"\n' "$PWD/tools/wine-run.sh" "$PWD/build-windows/bench/$program.exe" >"$work/$program"
    chmod +x "$work/$program"
    "$work/$program" >/dev/null # a first start, not counted, fills the caches
done
read -r -a probe <<<"$(build/bench/bench_startup_harness "$runs" "$work/bench_startup_probe")"
read -r -a floor <<<"$(build/bench/bench_startup_harness "$runs" "$work/bench_floor")"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

section=$(
    cat <<MD
## The Windows program under Wine

\`bench/windows.sh\`, from $(date -u +%Y-%m-%d), Wine $(wine --version | sed 's/^wine-//'), the static Qt of
\`tools/build-windows-qt.sh\`: the program's start-up probe and the floor, both .exe files built
the same way, each started $runs times (median, then min–max).

| under Wine | ALGEBRINO | floor | ratio |
|---|---|---|---|
| start-up to the first frame (ms) | ${probe[0]} (${probe[1]}–${probe[2]}) | ${floor[0]} (${floor[1]}–${floor[2]}) | $(ratio "${probe[0]}" "${floor[0]}") |
| peak memory (MB) | ${probe[3]} (${probe[4]}–${probe[5]}) | ${floor[3]} (${floor[4]}–${floor[5]}) | $(ratio "${probe[3]}" "${floor[3]}") |
MD
)
bench/section.sh docs/performance.md <<<"$section"
echo "$section"
