#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

"""Makes the web edition's one self-contained page.

Reads the window description (the controls' places, sizes, fonts, captions, names, tab order
and events) and the board's map (the boxes' and symbols' rows, from web_board_map), subsets the
window's fonts to what the board shows and writes them as WOFF2, and puts them, the owl's
picture, the icon, the rules' script (WebAssembly inside), the page's own script and style into
one HTML file whose Content-Security-Policy lets nothing be fetched.

    make_page.py --form window/form1.ui --rules algebrino_rules.js --board-map board_map.json \
                 --source-dir . --version 1.0.0 --source-archive algebrino-1.0.0-source.tar.gz \
                 [--source-address URL] --output algebrino.html
"""

import html
import json
import re
from pathlib import Path

import narrow_arrangement
from page_parts import data_uri, fail, font_faces, page_arguments, read_form, write_page

# The longest text a box takes: more than any answer needs; a longer paste is cut.
MAX_LENGTH = 60


def board_markup(controls, stacks, picture, pairs, line_ends):
    """The board as the page opens it, written into the page so that the parser paints it before
    any script runs: each control of the description as an element, in the description's order
    (the tab order), with its names, caption and state; and a style rule of each one's place,
    size and font in the form (the page's policy allows no style attribute). The page's script
    binds to these elements and arranges them. For the narrow arrangement's first frame
    (narrow_arrangement.first_frame): a label the arrangement keeps with the control it names is
    written just before it, the two in a box of their own that the form's arrangement does not
    see (`pairs`, label -> control), and the board ends with its line ends (`line_ends`)."""
    attr = lambda name, value: ' %s="%s"' % (name, html.escape(str(value), quote=True))
    text = lambda value: html.escape(value, quote=False)
    by_name = {c["name"]: c for c in controls}
    for label, named in pairs.items():
        # Written elsewhere in the page, the label is drawn over or under what comes between:
        # nothing there may overlap it.
        first, last = sorted((controls.index(by_name[label]), controls.index(by_name[named])))
        if any(overlap(by_name[label], c) for c in controls[first + 1 : last]):
            fail("%s cannot be written with %s: the order of what the window draws would change" % (label, named))
    elements, rules = {}, []
    for c in controls:
        parts = elements.setdefault(c["name"], [])
        common = attr("id", c["name"]) + attr("data-top", c["top"])
        if c["accessibleDescription"]:
            common += attr("aria-description", c["accessibleDescription"])
        if c["toolTip"]:
            common += attr("title", c["toolTip"])
        if not c["visible"]:
            common += " hidden"
        named = c["accessibleName"] and c["accessibleName"] != c["text"]
        kind = c["kind"]
        if kind == "TLabel":
            classes = "label" + (" autosize" if c["autoSize"] else "") + (" wrap" if c["wordWrap"] else "") + " control"
            # A symbol of the board: said by its name ("égal", "fois").
            said = attr("role", "img") + attr("aria-label", c["accessibleName"]) if named else ""
            tag = "label" if "buddy" in c else "div"
            buddy = attr("for", c["buddy"]) if "buddy" in c else ""
            parts.append("<%s%s%s%s%s>%s</%s>" % (tag, buddy, common, attr("class", classes), said, text(c["text"]), tag))
        elif kind == "TImage":
            parts.append("<img%s%s%s draggable=\"false\"%s>" % (common, attr("class", "control"), attr("alt", c["accessibleName"]), attr("src", picture)))
        elif kind == "TButton":
            said = attr("aria-label", c["accessibleName"]) if named else ""
            parts.append("<button type=\"button\"%s%s%s>%s</button>" % (common, attr("class", "control"), said, text(c["text"])))
        elif kind == "TComboBox":
            options = "".join("<option%s>" % attr("value", item) for item in c["items"])
            parts.append("<datalist%s>%s</datalist>" % (attr("id", c["name"] + "-liste"), options))
            # A touch keyboard of digits.
            parts.append(
                "<input type=\"text\"%s%s%s%s autocomplete=\"off\" inputmode=\"numeric\"%s>"
                % (common, attr("class", "control"), attr("value", c["text"]), attr("list", c["name"] + "-liste"), attr("maxlength", MAX_LENGTH))
            )
        elif kind == "TEdit":
            parts.append(
                "<input type=\"text\"%s%s%s autocomplete=\"off\" spellcheck=\"false\" autocapitalize=\"off\" autocorrect=\"off\"%s>"
                % (common, attr("class", "control"), attr("aria-label", c["accessibleName"]), attr("maxlength", MAX_LENGTH))
            )
        else:
            fail("unknown control " + kind)
        # Its place and size in the form: a button's caption that needs a second line (the
        # pupil's own text spacing) makes it taller, a label that sizes itself is as wide as its text.
        place = ["left:%dpx" % c["left"], "top:%dpx" % c["top"]]
        if kind == "TButton":
            place += ["width:%dpx" % c["width"], "min-height:%dpx" % c["height"]]
        elif kind != "TLabel" or not c["autoSize"]:
            place += ["width:%dpx" % c["width"], "height:%dpx" % c["height"]]
        else:
            place += ["min-height:%dpx" % c["height"]]
        if "font" in c:
            f = c["font"]
            style = f["style"] or ""
            place.append(
                "font:%s%s%dpx %s"
                % ("italic " if "italic" in style else "", "bold " if "bold" in style else "", f["pixelHeight"], stacks[f["family"]])
            )
        rules.append("#%s{%s}" % (c["name"], ";".join(place)))
    markup = []
    label_of = {named: label for label, named in pairs.items()}
    for c in controls:
        if c["name"] in pairs:
            continue  # with the control it names
        label = label_of.get(c["name"])
        if label:
            # (The control's list before the box, which holds only the two.)
            inner = elements[c["name"]]
            markup += inner[:-1] + ['<span class="unit" id="unit-%s">' % c["name"]] + elements[label] + inner[-1:] + ["</span>"]
        else:
            markup += elements[c["name"]]
    markup += ['<span class="line-end" id="line-end-%d"></span>' % (n + 1) for n in range(line_ends)]
    return "".join(markup), "\n".join(rules)


def overlap(a, b):
    return a["left"] < b["left"] + b["width"] and b["left"] < a["left"] + a["width"] and a["top"] < b["top"] + b["height"] and b["top"] < a["top"] + a["height"]


# The page's own script, one file a concern, each exporting one object into the namespace
# Algebrino: the opening, in the head (opening.js); then in the page as text, run by it, what the
# board is made of and the board that starts them, in this order (what binds and arranges it) ...
BOARD_SCRIPTS = (
    "controls.js",  # the description's controls as elements
    "arrangement.js",  # their arrangement in the window, the narrow one included
    "error_box.js",  # the program's error box
    "typing.js",  # what is typed into a box
    "gestures.js",  # a touch screen's double-tap and long press
    "board.js",  # the board started
)
# ... and what the rules' window needs, in the page as text, run by the board once it is painted,
# before the rules.
LATER_SCRIPTS = (
    "view.js",  # the view the rules call
    "announcer.js",  # what is said to a screen reader
    "learning_record.js",  # a learning platform's record
    "voice.js",  # reading aloud
    "warm_up.js",  # the rules made ready before the first click
)

# Where the owl stands in the picture (its viewBox units), for the narrow arrangement, which
# shows the owl under a bubble of its own: the picture without its bubble (the group "bubble"),
# cut down to that place.
OWL_IN_PICTURE = (598, 336, 146, 160)


def window_picture_width(controls):
    pictures = [c for c in controls if c["kind"] == "TImage"]
    if len(pictures) != 1:
        fail("the window must have one picture, not %d" % len(pictures))
    return pictures[0]["width"]


def owl_alone(svg, shown_width):
    """The picture cut down to the owl, drawn at the scale the window draws the picture."""
    tag = re.search(r"<svg\s[^>]*>", svg).group(0)
    box = re.search(r'\sviewBox="0 0 (\d+) (\d+)"', tag)
    if not box:
        fail("the picture's viewBox is not 0 0 W H")
    scale = shown_width / int(box.group(1))
    x, y, w, h = OWL_IN_PICTURE
    cut = re.sub(r'\swidth="[^"]*"', ' width="%d"' % w, tag, count=1)
    cut = re.sub(r'\sheight="[^"]*"', ' height="%d"' % h, cut, count=1)
    cut = cut.replace(box.group(0), ' viewBox="%d %d %d %d"' % (x, y, w, h))
    owl, bubbles = re.subn(r'<g id="bubble"[^>]*>.*?</g>\s*', "", svg.replace(tag, cut, 1), count=1, flags=re.S)
    if bubbles != 1:
        fail('the picture has no group "bubble"')
    return {
        "picture": data_uri("image/svg+xml", owl.encode("utf-8")),
        "width": round(w * scale),
        "height": round(h * scale),
    }


def main():
    args = page_arguments(__doc__, "--board-map")
    source = Path(args.source_dir)
    page = source / "web" / "page"

    window, controls = read_form(args.form)
    used = {}
    for font in [c["font"] for c in controls if "font" in c] + [window["font"]]:
        used.setdefault(font["family"], set()).add(font["style"])
    faces, stacks, licences = font_faces(source, used)
    picture_svg = (source / "window/pictures/bubble.svg").read_text(encoding="utf-8")
    picture = data_uri("image/svg+xml", picture_svg.encode("utf-8"))
    owl = owl_alone(picture_svg, window_picture_width(controls))
    icon = data_uri("image/png", (source / "window/icons/window-64.png").read_bytes())

    board_map = json.loads(Path(args.board_map).read_text(encoding="utf-8"))
    try:
        structure = narrow_arrangement.describe(controls, board_map)
        first_frame, pairs, line_ends = narrow_arrangement.first_frame(controls, structure)
    except ValueError as error:
        fail("the narrow arrangement: %s" % error)
    form = {
        "width": window["width"],
        "height": window["height"],
        "owl": owl,
        "controls": controls,
        # The boxes' and symbols' rows (web/board_map.cpp).
        "boardMap": board_map,
        # The narrow arrangement's structure and sizes (narrow_arrangement.py).
        "structure": structure,
        "narrowSizes": narrow_arrangement.SIZES,
    }
    # The head's script, with the form's size (opening.js); the board's, with the description.
    opening_script = "const FORM_SIZE = %s;\n%s" % (
        json.dumps({"width": window["width"], "height": window["height"]}),
        (page / "opening.js").read_text(encoding="utf-8"),
    )
    form_script = "const FORM = " + json.dumps(form, ensure_ascii=False, separators=(",", ":")) + ";"
    rules_script = Path(args.rules).read_text(encoding="utf-8")
    joined = lambda names: "\n".join((page / name).read_text(encoding="utf-8") for name in names)
    board_script = form_script + "\n" + joined(BOARD_SCRIPTS)
    markup, places = board_markup(controls, stacks, picture, pairs, line_ends)
    form_size = "#board{width:%dpx;height:%dpx}" % (window["width"], window["height"])
    # On a screen smaller than the form in either direction (the page's own test, opening.js), the
    # narrow arrangement's first frame (unarranged.css), with the arrangement's sizes.
    sizes = narrow_arrangement.SIZES
    unarranged = "@media (max-width: %dpx), (max-height: %dpx) {\nhtml{--margin:%dpx;--gap:%dpx;--line-gap:%dpx}\n%s\n%s}" % (
        window["width"] - 1,
        window["height"] - 1,
        sizes["margin"],
        sizes["gap"],
        sizes["lineGap"],
        (page / "unarranged.css").read_text(encoding="utf-8"),
        "\n".join(first_frame),
    )
    style = "\n".join([faces, (page / "board.css").read_text(encoding="utf-8"), form_size, places, unarranged])
    scripts = {
        "OPENING": opening_script,
        "BOARD": board_script,
        # The board's script run once the board and it are parsed (opening.js).
        "START": "Algebrino.Opening.runBoard();",
        "LATER": joined(LATER_SCRIPTS),
        "RULES": rules_script,
    }
    write_page(args, "édition web", page / "algebrino.html.in", icon, style, licences, scripts, {"CONTROLS": markup})


if __name__ == "__main__":
    main()
