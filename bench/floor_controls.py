#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the floor's table of controls from the window description: for each of its controls,
in its order, the plain widget that stands in for it, its geometry, its font, whether it is shown
and its text (the level box: its items).

    floor_controls.py window/form1.ui floor_controls.h
"""

import sys
import xml.etree.ElementTree as ET

KINDS = {
    "algebrino::platform::TLabel": "Label",
    "algebrino::platform::TImage": "Image",
    "algebrino::platform::TButton": "Button",
    "algebrino::platform::TComboBox": "Combo",
    "algebrino::TAnswerEdit": "Edit",
}


def properties(widget):
    out = {}
    for p in widget.findall("property"):
        node = p[0]
        if node.tag == "rect":
            out[p.get("name")] = tuple(int(node.find(k).text) for k in ("x", "y", "width", "height"))
        elif node.tag == "bool":
            out[p.get("name")] = node.text == "true"
        elif node.tag == "number":
            out[p.get("name")] = int(node.text)
        else:
            out[p.get("name")] = node.text or ""
    return out


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    form, output = sys.argv[1:]
    window = ET.parse(form).getroot().find("widget")
    window_props = properties(window)
    window_font = (window_props["fontFamily"], window_props["fontPixelHeight"])
    lines = []
    for widget in window.findall("widget"):
        kind = KINDS.get(widget.get("class"))
        if kind is None:
            sys.exit("floor_controls.py: %s: unknown class %s" % (widget.get("name"), widget.get("class")))
        p = properties(widget)
        x, y, w, h = p["geometry"]
        family, pixels = (p["fontFamily"], p["fontPixelHeight"]) if "fontFamily" in p else window_font
        style = p.get("fontStyle", "")
        text = p.get("text", "")
        if kind == "Combo":
            text = ",".join(i.find("property/string").text for i in widget.findall("item"))
        lines.append(
            "    {%s, %d, %d, %d, %d, %s, %d, %s, %s, %s, %s},"
            % (kind, x, y, w, h, cpp_string(family), pixels, "true" if "italic" in style else "false",
               "true" if "bold" in style else "false", "true" if p.get("visible", True) else "false", cpp_string(text))
        )
    header = [
        "// Made by bench/floor_controls.py from window/form1.ui: the floor's controls, in the window's order.",
        "#pragma once",
        "",
        "enum Kind { Label, Image, Button, Combo, Edit };",
        "struct Row {",
        "    Kind kind;",
        "    int x, y, w, h;",
        "    const char* family;",
        "    int px;",
        "    bool italic, bold, visible;",
        "    const char* text; // the level box: its items, separated by commas",
        "};",
        "inline constexpr Row FloorWindow = {Label, 0, 0, %d, %d, %s, %d, false, false, true, %s};"
        % (window_props["geometry"][2], window_props["geometry"][3], cpp_string(window_font[0]), window_font[1],
           cpp_string(window_props.get("windowTitle", ""))),
        "inline constexpr Row FloorControls[] = {",
    ]
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(header + lines + ["};", ""]))


if __name__ == "__main__":
    main()
