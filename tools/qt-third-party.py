#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the third-party code that Qt's own source bundles and the Windows build compiles into
the static Qt, with versions, from each library's qt_attribution.json: one line a library,
"folder<TAB>name<TAB>version".

    qt-third-party.py QTBASE_SOURCE_DIR
"""
import json
import pathlib
import sys

# Bundled code that the Windows build does not compile: other platforms' (Android, WebAssembly,
# X11, Unix process forking), or parts the build leaves out (Vulkan, the network module, the
# JPEG image plugin).
NOT_BUILT = {"android", "gradle", "wasm", "xcb", "forkfd", "VulkanMemoryAllocator", "libpsl", "libjpeg"}

source = pathlib.Path(sys.argv[1]) / "src" / "3rdparty"
for attribution in sorted(source.glob("*/qt_attribution.json")):
    folder = attribution.parent.name
    if folder in NOT_BUILT:
        continue
    entries = json.loads(attribution.read_text(encoding="utf-8"), strict=False)
    for entry in entries if isinstance(entries, list) else [entries]:
        version = entry.get("Version") or "(no version given)"
        print(f"{folder}\t{entry['Name']}\t{version}")
