#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

"""Makes the teacher's sheets page: one self-contained file, as the pupils' page is made.

Puts the pupil's window description (the rows of a sheet stand as its boxes and symbols do),
the sheets' fonts (Liberation Serif, the desktop's sheets' Times New Roman, in the styles the
sheets are printed in), the icon, the rules' script (WebAssembly inside), the page's own script
and style into one HTML file whose Content-Security-Policy lets nothing be fetched.

    make_sheets_page.py --form window/form1.ui --rules algebrino_sheets.js --source-dir . \
                        --version 1.0.0 --source-archive algebrino-1.0.0-source.tar.gz \
                        [--source-address URL] --output algebrino-fiches.html
"""

import json
from pathlib import Path

from page_parts import data_uri, font_faces, page_arguments, read_form, write_page

# The sheets' family and its styles: statements and keys in italics, the title and the headings
# in bold, the rest upright.
SHEET_FONTS = {"Times New Roman": {"", "italic", "bold"}}


def main():
    args = page_arguments(__doc__)
    source = Path(args.source_dir)
    sheets = source / "web" / "sheets"

    _, controls = read_form(args.form)
    faces, _, licences = font_faces(source, SHEET_FONTS)
    icon = data_uri("image/png", (source / "worksheet/icons/algebrino-fiches-64.png").read_bytes())
    board = [{k: c[k] for k in ("name", "left", "top", "width", "height", "text")} for c in controls]
    form_script = "const FORM = " + json.dumps({"controls": board}, ensure_ascii=False, separators=(",", ":")) + ";"
    rules_script = Path(args.rules).read_text(encoding="utf-8")
    sheets_script = (sheets / "sheets.js").read_text(encoding="utf-8")
    style = faces + "\n" + (sheets / "sheets.css").read_text(encoding="utf-8")
    scripts = {"FORM": form_script, "RULES": rules_script, "SHEETS": sheets_script}
    write_page(args, "fiches, édition web", sheets / "algebrino-fiches.html.in", icon, style, licences, scripts)

if __name__ == "__main__":
    main()
