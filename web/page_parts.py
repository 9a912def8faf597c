# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

"""What both pages are made with (make_page.py, the pupils' page; make_sheets_page.py, the
teacher's sheets page): the window description read, the fonts subset and written as WOFF2,
data URIs, the licence notice, the Content-Security-Policy of inline scripts and style, a page's
arguments and the page written from its template."""

import argparse
import base64
import hashlib
import html
import io
import json
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# The window's families and the programs' own substitutes for them, as the desktop programs use
# them where a family is not installed.
FONTS = "platform/fonts"
SUBSTITUTES_TABLE = FONTS + "/substitutes.txt"


def read_substitutes(source):
    """The substitutes' table: family -> (substitute, CSS generic family, licence file,
    {style: file}), the paths inside the source tree; the upright style is ""."""
    table = {}
    for line in (source / SUBSTITUTES_TABLE).read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        fields = [field.strip() for field in line.split("|")]
        if len(fields) != 6:
            fail("%s: six fields a line, not %d: %s" % (SUBSTITUTES_TABLE, len(fields), line))
        family, substitute, generic, _first_frame, licence, styles = fields
        files = {}
        for entry in styles.split(","):
            style, file = (part.strip() for part in entry.split(":", 1))
            files["" if style == "regular" else style] = FONTS + "/" + file
        table[family] = (substitute, generic, FONTS + "/" + licence, files)
    return table

# What the board shows: the statement and the boxes' algebra, French texts, and what a pupil may
# type on a French keyboard. Other characters are drawn in the browser's own fonts.
SHOWN = (
    list(range(0x20, 0x7F))
    + list(range(0xA0, 0x100))
    + [0x152, 0x153, 0x178, 0x2013, 0x2014, 0x2019, 0x201C, 0x201D, 0x2026, 0x20AC, 0x2212]
)

KINDS = {
    "algebrino::platform::TLabel": "TLabel",
    "algebrino::platform::TImage": "TImage",
    "algebrino::platform::TButton": "TButton",
    "algebrino::platform::TComboBox": "TComboBox",
    "algebrino::TAnswerEdit": "TEdit",
}


def fail(message):
    print(Path(sys.argv[0]).name + ": " + message, file=sys.stderr)
    sys.exit(1)


def value(prop):
    node = prop[0]
    if node.tag == "rect":
        return {k: int(node.find(k).text) for k in ("x", "y", "width", "height")}
    if node.tag == "bool":
        return node.text == "true"
    if node.tag == "number":
        return int(node.text)
    return node.text or ""


def read_form(path):
    root = ET.parse(path).getroot()
    window = root.find("widget")
    props = {p.get("name"): value(p) for p in window.findall("property")}
    window_font = {"family": props["fontFamily"], "pixelHeight": props["fontPixelHeight"], "style": ""}
    controls = []
    for w in window.findall("widget"):
        kind = KINDS.get(w.get("class"))
        if kind is None:
            fail("%s: unknown class %s" % (w.get("name"), w.get("class")))
        p = {q.get("name"): value(q) for q in w.findall("property")}
        g = p["geometry"]
        c = {
            "name": w.get("name"),
            "kind": kind,
            "left": g["x"],
            "top": g["y"],
            "width": g["width"],
            "height": g["height"],
            "text": p.get("text", ""),
            "accessibleName": p.get("accessibleName", ""),
            "accessibleDescription": p.get("accessibleDescription", ""),
            "toolTip": p.get("toolTip", ""),
            "visible": p.get("visible", True),
        }
        # What the control's events do: the handler each names (OnClick, OnChange, OnDblClick,
        # OnHelp), as both windows bind them (flow/form_events.h).
        events = {k: v for k, v in p.items() if re.fullmatch("On[A-Z][A-Za-z]*", k)}
        if events:
            c["events"] = events
        if kind != "TImage":
            c["font"] = (
                {"family": p["fontFamily"], "pixelHeight": p["fontPixelHeight"], "style": p.get("fontStyle", "")}
                if "fontFamily" in p
                else window_font
            )
        if kind == "TLabel":
            c["autoSize"] = p.get("autoSize", True)
            c["wordWrap"] = p.get("wordWrap", False)
            if "buddy" in p:
                c["buddy"] = p["buddy"]
        if kind == "TComboBox":
            c["items"] = [i.find("property/string").text for i in w.findall("item")]
            c["text"] = c["items"][0] if c["items"] else ""
        controls.append(c)
    # The page's tab order is the order of its controls: it must be the description's.
    focusable = [c["name"] for c in controls if c["kind"] in ("TButton", "TComboBox", "TEdit")]
    tabstops = [t.text for t in root.findall("tabstops/tabstop")]
    if focusable != tabstops:
        fail("the controls that take the focus are not in the tab order:\n  %s\n  %s" % (focusable, tabstops))
    g = props["geometry"]
    return {"title": props["windowTitle"], "width": g["width"], "height": g["height"], "font": window_font}, controls


def subset_font(path):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]  # the copyright and licence entries stay in the font
    options.notdef_outline = True
    options.recalc_timestamp = False
    options.drop_tables += ["FFTM"]  # a FontForge timestamp, which no browser reads
    font = TTFont(path, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=SHOWN)
    subsetter.subset(font)
    out = io.BytesIO()
    font.flavor = "woff2"
    font.save(out, reorderTables=False)
    return out.getvalue()


def data_uri(mime, data):
    return "data:%s;base64,%s" % (mime, base64.b64encode(data).decode("ascii"))


def font_faces(source, used):
    """The @font-face rules of the substitutes in the styles used ({family: {style, ...}}, the
    upright style ""), and each family's CSS font stack."""
    faces = []
    stacks = {}
    licences = []
    substitutes = read_substitutes(source)
    for family in sorted(used):
        if family not in substitutes:
            fail("no substitute font for " + family)
        substitute, generic, licence, files = substitutes[family]
        name = "ALGEBRINO " + substitute
        missing = used[family] - set(files)
        if missing:
            fail("no substitute font for %s in %s" % (family, ", ".join(sorted(missing))))
        for style, file in files.items():
            if style not in used[family]:
                continue
            data = subset_font(source / file)
            faces.append(
                "@font-face{font-family:\"%s\";src:url(%s) format(\"woff2\");font-style:%s;font-weight:%s;}"
                % (
                    name,
                    data_uri("font/woff2", data),
                    "italic" if "italic" in style else "normal",
                    "bold" if "bold" in style else "normal",
                )
            )
        stacks[family] = '"%s", "%s", %s' % (family, name, generic)
        licences.append((substitute, (source / licence).read_text(encoding="utf-8")))
    return "\n".join(faces), stacks, licences


def csp_hash(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii")


def licence_notice(edition, version, source_archive, source_address, licences):
    """The page's notice: its licence, where its source is (the archive made with it, and the
    project's address where the build was given one), its fonts' licences."""
    where = "dans l'archive %s, faite avec ce fichier et distribuée avec lui" % source_archive
    if source_address:
        where += ", et à l'adresse " + source_address
    return "\n".join(
        [
            "ALGEBRINO %s, %s. Copyright 2026 L'équipe ALGEBRINO." % (version, edition),
            "",
            "Ce programme est un logiciel libre : vous pouvez le redistribuer et le modifier selon les",
            "termes de la Licence publique générale GNU (GPL), version 3 ou toute version ultérieure,",
            "publiée par la Free Software Foundation. Il est distribué sans aucune garantie.",
            "",
            "Le code source correspondant de ce fichier (C++ compilé en WebAssembly, scripts, style) est",
            where + " : qui vous remet ce fichier doit vous remettre aussi cette archive, sur demande.",
            "",
            "Polices incluses (sous-ensembles) : "
            + ", ".join("%s, sous licence SIL Open Font License 1.1" % name for name, _ in licences)
            + ". Leurs avis de droit d'auteur et leur licence sont dans l'élément <template id=\"licences\">.",
        ]
    )


def policy(scripts, style):
    """The Content-Security-Policy of a page whose scripts and style are these, inline: nothing
    fetched, nothing sent."""
    for text in scripts + [style]:
        if "</script" in text.lower() or "</style" in text.lower():
            fail("a script or the style would end its element early")
    return "; ".join(
        [
            "default-src 'none'",
            "script-src %s 'wasm-unsafe-eval'" % " ".join(csp_hash(text) for text in scripts),
            "style-src %s" % csp_hash(style),
            "img-src data:",
            "font-src data:",
            "connect-src 'none'",
            "form-action 'none'",
            "base-uri 'none'",
        ]
    )


def fill(template, parts, output):
    """The template with each @PART@ in it once, filled in one pass (nothing put in is read again
    as a place to fill), written with UTF-8's byte-order mark first: a browser then reads the page
    as UTF-8 whatever charset a server declares for it (a school's server may declare windows-1252
    for every page it serves)."""
    for key in parts:
        if template.count("@%s@" % key) != 1:
            fail("the page's template must hold @%s@ once" % key)
    text = re.sub(r"@([A-Z]+)@", lambda m: parts[m.group(1)] if m.group(1) in parts else m.group(0), template)
    Path(output).write_text("\ufeff" + text, encoding="utf-8")


def page_arguments(doc, *extra):
    """A page maker's arguments: the window description, the rules' script, the source tree,
    the version, the source archive made with the page (its file name), the project's address
    (empty: none given) and the page to write; and the page's own (`extra`: required options)."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    for option in extra:
        parser.add_argument(option, required=True)
    parser.add_argument("--form", required=True)
    parser.add_argument("--rules", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--source-archive", required=True)
    parser.add_argument("--source-address", default="")
    parser.add_argument("--output", required=True)
    return parser.parse_args()


def write_page(args, edition, template, icon, style, licences, scripts, markup=None):
    """A page: its `scripts` ({part: text}, in the page's order), style and icon put into its
    template, with the policy that lets only them run, its notice and its fonts' licences; and
    `markup` ({part: HTML}), what the page shows before its scripts run."""
    parts = {
        "NOTICE": licence_notice(edition, args.version, args.source_archive, args.source_address, licences),
        "CSP": html.escape(policy(list(scripts.values()), style)),
        "ICON": icon,
        "STYLE": style,
        "LICENCES": "".join("<pre>%s</pre>" % html.escape(text) for _, text in licences),
        **scripts,
        **(markup or {}),
    }
    fill(Path(template).read_text(encoding="utf-8"), parts, args.output)
