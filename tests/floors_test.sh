#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# Each way of reaching above a floor, planted one at a time in a copy of the source tree, stops
# the configuration with a message that names the file; an #include planted after configuring
# stops the next build.
#   floors_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree"
tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$tree" -xf -
failures=0

configure() { cmake -S "$tree" -B "$work/build" -G Ninja -DALGEBRINO_SYSTEM_TESTS=OFF >"$work/out" 2>&1; }

# Planted: FILE|LINE ADDED AT ITS END|WHAT THE MESSAGE MUST NAME
plants=(
    "model/level.h|#include <checking/checks.h>|model/level.h"
    "model/level.cpp|#include \"../checking/checks.h\"|model/level.cpp"
    "model/texts.cpp|#include \"checking/answer_box.h\"|model/texts.cpp"
    "checking/checks.cpp|#include <platform/controls.h>|checking/checks.cpp"
    "runtime/colour.h|#include <QString>|runtime/colour.h"
    "runtime/random.cpp|#include \"QtCore/qglobal.h\"|runtime/random.cpp"
    "platform/controls.h|#include <model/level.h>|platform/controls.h"
    "platform/application.cpp|#include \"../window/jeu.h\"|platform/application.cpp"
    "model/tests/level_test.cpp|#include <window/jeu.h>|model/tests/level_test.cpp"
    "runtime/CMakeLists.txt|target_link_libraries(algebrino_runtime PRIVATE algebrino_model)|runtime/CMakeLists.txt"
    "model/CMakeLists.txt|target_link_libraries(algebrino_model PRIVATE algebrino_checking)|model/CMakeLists.txt"
    "checking/CMakeLists.txt|target_link_libraries(algebrino_checking PRIVATE Qt6::Core)|checking/CMakeLists.txt"
    "platform/CMakeLists.txt|target_link_libraries(algebrino_platform PRIVATE algebrino_model)|platform/CMakeLists.txt"
    "sheets/layout.cpp|#include <QFontMetricsF>|sheets/layout.cpp"
    "sheets/sheets.h|#include \"platform/fonts.h\"|sheets/sheets.h"
    "checking/checks.h|#include \"sheets/layout.h\"|checking/checks.h"
    "checking/listening.h|#include \"flow/stage_flow.h\"|checking/listening.h"
    "flow/stage_flow.h|#include <QString>|flow/stage_flow.h"
    "flow/stage_flow.h|#include \"sheets/sheets.h\"|flow/stage_flow.h"
    "sheets/CMakeLists.txt|target_link_libraries(algebrino_sheets PRIVATE algebrino_platform)|sheets/CMakeLists.txt"
)
plants+=(
    "worksheet/CMakeLists.txt|target_link_libraries(algebrino_worksheet PRIVATE algebrino_window)|worksheet/CMakeLists.txt"
    "worksheet/sheet.h|#include \"window/jeu.h\"|worksheet/sheet.h"
    "web/page_window.cpp|#include \"window/jeu.h\"|web/page_window.cpp"
    "web/page_window.h|#include <QString>|web/page_window.h"
    "web/bindings.cpp|#include \"platform/accessibility.h\"|web/bindings.cpp"
    "web/CMakeLists.txt|target_link_libraries(algebrino_web PRIVATE algebrino_platform)|web/CMakeLists.txt"
    "web/CMakeLists.txt|target_link_libraries(algebrino_web PRIVATE Qt6::Core)|web/CMakeLists.txt"
)

# The untouched copy configures: what fails below fails for the plant.
if ! configure; then
    cat "$work/out" >&2
    echo "the untouched tree does not configure" >&2
    exit 1
fi

for plant in "${plants[@]}"; do
    IFS='|' read -r file line named <<<"$plant"
    cp "$tree/$file" "$work/saved"
    printf '\n%s\n' "$line" >>"$tree/$file"
    rm -rf "$work/build"
    if configure; then
        echo "FAIL: '$line' in $file configures" >&2
        failures=$((failures + 1))
    elif ! grep -q "$named" "$work/out" || ! grep -q 'reaches above its floor' "$work/out"; then
        echo "FAIL: '$line' in $file stops the configuration without naming $named:" >&2
        cat "$work/out" >&2
        failures=$((failures + 1))
    else
        echo "stopped: $file: $line"
    fi
    cp "$work/saved" "$tree/$file"
done

# After a configuration, the build checks the includes again before compiling.
rm -rf "$work/build"
configure || { cat "$work/out" >&2; exit 1; }
cmake --build "$work/build" --target floors >"$work/out" 2>&1 || { cat "$work/out" >&2; exit 1; }
# Runs a command that must stop with a message holding PATTERN: WHAT PATTERN COMMAND...
expect_stop() {
    local what=$1 pattern=$2
    shift 2
    if "$@" >"$work/out" 2>&1; then
        echo "FAIL: $what does not stop" >&2
        failures=$((failures + 1))
    elif ! grep -q "$pattern" "$work/out"; then
        echo "FAIL: $what stops without saying '$pattern':" >&2
        cat "$work/out" >&2
        failures=$((failures + 1))
    else
        echo "stopped: $what"
    fi
}
printf '\n#include "window/jeu.h"\n' >>"$tree/model/texts.cpp"
expect_stop "the build after an #include planted in model/texts.cpp" 'model/texts.cpp reaches above its floor' \
    cmake --build "$work/build" --target algebrino_model
# A floor whose folder is missing is not passed over unchecked.
mv "$tree/worksheet" "$work/worksheet"
expect_stop "the check of a tree without worksheet/" 'the floor worksheet has no folder' \
    cmake -DSOURCE_DIR="$tree" -P "$tree/cmake/FloorIncludes.cmake"
mv "$work/worksheet" "$tree/worksheet"
exit $((failures > 0))
