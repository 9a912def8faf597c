#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures ALGEBRINO beside the toolkit's own floor and writes docs/performance.md:
#   start-up to the first painted frame and peak memory (offscreen and under Xvfb), the
#   response of the real window to "Valider" and to a keystroke, and the rules themselves.
#   bench/run.sh            (RUNS=21 by default: each start-up figure is a median over RUNS)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-21}
tools/install-packages.sh cmake ninja-build g++ libgtest-dev qt6-base-dev qt6-base-dev-tools qt6-svg-dev \
    libbenchmark-dev xvfb
cmake --preset default >/dev/null # again, so that a newly installed Google Benchmark is found
cmake --build --preset default --target benchmarks >/dev/null
bin=build/bench
export XDG_RUNTIME_DIR=$(mktemp -d)
trap '[ -n "${xvfb:-}" ] && kill "$xvfb"; rm -rf "$XDG_RUNTIME_DIR"' EXIT

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
startup_rows=""
memory_rows=""
response_rows=""
measure() { # platform label
    local probe floor
    read -r -a probe <<<"$("$bin/bench_startup_harness" "$runs" "$bin/bench_startup_probe")"
    read -r -a floor <<<"$("$bin/bench_startup_harness" "$runs" "$bin/bench_floor")"
    startup_rows+="| $1 | ${probe[0]} (${probe[1]}–${probe[2]}) | ${floor[0]} (${floor[1]}–${floor[2]}) | $(ratio "${probe[0]}" "${floor[0]}") |"$'\n'
    memory_rows+="| $1 | ${probe[3]} (${probe[4]}–${probe[5]}) | ${floor[3]} (${floor[4]}–${floor[5]}) | $(ratio "${probe[3]}" "${floor[3]}") |"$'\n'
    local response
    read -r -a response <<<"$("$bin/bench_response" 101)"
    response_rows+="| $1 | ${response[0]} (${response[1]}–${response[2]}) | ${response[3]} (${response[4]}–${response[5]}) |"$'\n'
}

QT_QPA_PLATFORM=offscreen measure offscreen
read -r display xvfb <<<"$(testing/virtual_display.sh 1280x800x24 -dpi 96)"
DISPLAY=$display QT_QPA_PLATFORM=xcb measure "Xvfb (xcb)"

rules=$("$bin/bench_rules" --benchmark_format=csv 2>/dev/null | awk -F, '/^"BM_/ {
    gsub(/"/, "", $1); sub(/^BM_/, "", $1); printf "| `%s` | %.1f |\n", $1, $4 }')

cpu=$(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1)
qt=$(dpkg-query -W -f='${Version}' libqt6widgets6)
# bench/windows.sh and bench/web.sh write the last sections; they are kept.
others=$(sed -n '/^## \(The Windows program under Wine\|The web page in Chromium\)$/,$p' docs/performance.md 2>/dev/null || true)
cat >docs/performance.md <<MD
<!-- SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->

# Performance

The last figures of \`bench/run.sh\`, from $(date -u +%Y-%m-%d) on ${cpu:-an unknown processor}
($(nproc) cores, $(free -g | awk '/^Mem:/ {print $2}') GiB, Linux $(uname -r), Qt $qt). Every start-up and
memory figure is the median of $runs starts, with the lowest and the highest in brackets; the floor
is a bare Qt program whose window holds the same 42 plain widgets, with the same geometry and
fonts, and nothing else (\`bench/floor.cpp\`). Absolute times vary from machine to machine: read
the ratios.

## Start-up: process start to the first painted frame (ms)

| platform | ALGEBRINO | floor | ratio |
|---|---|---|---|
$startup_rows
## Peak resident memory after the first frame (MB)

| platform | ALGEBRINO | floor | ratio |
|---|---|---|---|
$memory_rows
## Response of the real window (ms, median of 101, at 96 dpi)

| platform | "Valider" on a full two-product row, to the repainted boxes and bubble | a keystroke in a box, to its repaint |
|---|---|---|
$response_rows
## The rules (ns per call, Google Benchmark)

| function | time |
|---|---|
$rules

Reproduce with \`bench/run.sh\` (\`RUNS=51 bench/run.sh\` for steadier medians).
MD
[ -z "$others" ] || printf '\n%s\n' "$others" >>docs/performance.md
cat docs/performance.md
