#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# Every C++ source of the project is as clang-format lays it out (.clang-format), the Windows
# programs' own files among them; skipped, and said so, where clang-format is not installed.
#   format_test.sh SOURCE_DIR
set -euo pipefail
source=$1
format=$(command -v clang-format || true)
if [ -z "$format" ]; then
    echo "SKIPPED: no clang-format on this machine, the layout of the sources is not checked"
    exit 77
fi
cd "$source"
if [ -d .git ] && command -v git >/dev/null; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
echo "$("$format" --version): ${#files[@]} files"
"$format" --dry-run -Werror "${files[@]}"
echo "every file as clang-format lays it out"
