# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page's narrow arrangement, for a screen on which the form scaled to fit would make its
text smaller than in the window (web/page/arrangement.js lays it out): its sizes, the board's
structure read from the window description and the board's map, and the board's first frame in
it, laid out by the page's style alone, before any script has run.

The structure: above the rows of boxes, bands of the controls that stand side by side (a label
kept with the control it names); each row of boxes as products, of terms (a term begins at a sign
box), of clusters (a box with the symbols nearest to it, never broken); the controls that follow
a row ("Valider"); the picture, and what the form lays over it (the bubble's texts, its button).
"""

# The arrangement's sizes, in CSS pixels (the page's script reads them from the description).
SIZES = {
    "margin": 8,  # around the board
    "gap": 6,  # between two controls of a line
    "lineGap": 8,  # between the lines of a band
    "bandGap": 16,  # between two bands
    "target": 44,  # the least width and height of what a finger presses
}


def right(c):
    return c["left"] + c["width"]


def centre(c):
    return c["left"] + c["width"] / 2


def describe(controls, board_map):
    """The board's structure (see the module's text), as the page's script takes it."""
    by_name = {c["name"]: c for c in controls}
    boxes = {b["name"]: b for b in board_map["boxes"]}

    pictures = [c for c in controls if c["kind"] == "TImage"]
    picture = pictures[0] if pictures else None
    on_picture = (
        [
            c
            for c in controls
            if c is not picture
            and c["left"] >= picture["left"]
            and c["top"] >= picture["top"]
            and right(c) <= right(picture)
            and c["top"] + c["height"] <= picture["top"] + picture["height"]
        ]
        if picture
        else []
    )

    # The rows of boxes: each symbol goes with its nearest box of the row (the one on its left when
    # both are as near).
    rows = {}
    for b in board_map["boxes"]:
        rows.setdefault(b["row"], {"boxes": [], "symbols": []})["boxes"].append(by_name[b["name"]])
    for s in board_map["symbols"]:
        rows.setdefault(s["row"], {"boxes": [], "symbols": []})["symbols"].append(by_name[s["name"]])
    described = []
    for number in sorted(rows):
        row = rows[number]
        if not row["boxes"]:
            raise ValueError("row %d has symbols and no box" % number)
        row_boxes = sorted(row["boxes"], key=lambda b: b["left"])
        clusters = {b["name"]: {"before": [], "after": []} for b in row_boxes}
        for s in row["symbols"]:
            c = centre(s)
            left_box = next((b for b in reversed(row_boxes) if right(b) <= c), None)
            right_box = next((b for b in row_boxes if b["left"] >= c), None)
            if left_box and (not right_box or c - right(left_box) <= right_box["left"] - c):
                clusters[left_box["name"]]["after"].append(s)
            elif right_box:
                clusters[right_box["name"]]["before"].append(s)
            else:
                raise ValueError("the symbol %s stands over a box of its row" % s["name"])
        products = []
        for b in row_boxes:
            place = boxes[b["name"]]
            cluster = clusters[b["name"]]
            cluster["before"].sort(key=lambda x: x["left"])
            cluster["after"].sort(key=lambda x: x["left"])
            names = [x["name"] for x in cluster["before"] + [b] + cluster["after"]]
            if not products or products[-1]["number"] != place["product"]:
                products.append({"number": place["product"], "terms": []})
            product = products[-1]
            if not product["terms"] or place["sign"]:
                product["terms"].append([])
            product["terms"][-1].append(names)
        described.append(
            {
                "top": min(b["top"] for b in row_boxes),
                "lead": [x["name"] for x in clusters[row_boxes[0]["name"]]["before"]],  # the "=" and what follows it
                "units": [p["terms"] for p in products],
                "names": [n for p in products for term in p["terms"] for cluster in term for n in cluster],
            }
        )
    described.sort(key=lambda r: r["top"])
    first_row_top = described[0]["top"] if described else float("inf")

    # The rest: above the rows, bands of the controls that stand side by side (a label with the
    # control it names kept together); in the rows' height, the controls that follow a row.
    placed = {picture["name"]} if picture else set()
    placed |= {c["name"] for c in on_picture} | {n for r in described for n in r["names"]}
    rest = [c for c in controls if c["name"] not in placed]
    above = sorted((c for c in rest if c["top"] < first_row_top), key=lambda c: c["top"])
    bands = []
    for c in above:
        band = next((b for b in bands if any(c["top"] < d["top"] + d["height"] and d["top"] < c["top"] + c["height"] for d in b)), None)
        if band is None:
            bands.append([c])
        else:
            band.append(c)
    band_units = []
    for band in bands:
        band.sort(key=lambda c: c["left"])
        units = []
        for c in band:
            if any(d.get("buddy") == c["name"] for d in band):
                continue  # with its label
            units.append([c["name"], c["buddy"]] if c.get("buddy") in by_name else [c["name"]])
        band_units.append(units)
    return {
        "bands": band_units,
        "rows": described,
        "followers": [c["name"] for c in rest if c["top"] >= first_row_top],
        "picture": picture["name"] if picture else None,
        "bubbleWidth": picture["width"] if picture else 0,  # the bubble at most as wide as the form's picture
        "bubbleTexts": [c["name"] for c in on_picture if c["kind"] == "TLabel"],
        "bubbleButtons": [c["name"] for c in on_picture if c["kind"] != "TLabel"],
    }


def narrow_size(c, structure, picture_shown):
    """A control's size in the narrow arrangement as declarations of the page's style (its width
    at most the board's, by the first frame's style: unarranged.css): what a finger presses at
    least the target square, a label as large as its text, the bubble's text in its bubble. The
    page's script gives each control the same (narrowSize, arrangement.js)."""
    target = lambda n: max(n, SIZES["target"])
    px = lambda n: "%spx" % n
    if c["kind"] == "TLabel":
        if c["name"] in structure["bubbleTexts"]:
            if picture_shown:
                raise ValueError("the first frame has no bubble: its picture is hidden as the window opens")
            return ["width:" + px(structure["bubbleWidth"]), "height:auto", "min-height:0"]
        return ["width:auto", "height:auto"]
    if c["kind"] == "TButton":
        return ["width:" + px(target(c["width"])), "height:auto", "min-height:%s" % px(target(c["height"]))]
    if c["kind"] == "TImage":
        raise ValueError("the first frame shows no picture")
    return ["width:" + px(target(c["width"])), "height:%s" % px(target(c["height"]))]


def first_frame(controls, structure):
    """The board's first frame in the narrow arrangement, laid out by the page's style while the
    board's script has not arranged it (html.narrow:not(.arranged), web/page/unarranged.css):
    the controls shown as the window opens, each as a flexible box in the order the arrangement
    places them, each band's units wrapping as the script's lines do, a line's end between two
    bands. Returns the style's rules, the label of each unit of two kept with its control (name ->
    the control's name: the page writes the pair in a box of its own, #unit-NAME) and the number
    of line ends the board needs (#line-end-1, ...). The first frame knows the bands and the
    bubble's text without its picture, all the window shows as it opens; a description that
    shows more fails here."""
    by_name = {c["name"]: c for c in controls}
    shown = lambda name: by_name[name]["visible"]
    for name in [n for r in structure["rows"] for n in r["names"]] + structure["followers"] + structure["bubbleButtons"]:
        if shown(name):
            raise ValueError("%s is shown as the window opens: the first frame has only bands and the bubble's text" % name)
    picture_shown = bool(structure["picture"]) and shown(structure["picture"])
    rules, pairs = [], {}
    order = 0
    line_ends = 0

    def rule(selector, declarations):
        rules.append("html.narrow:not(.arranged) %s{%s}" % (selector, ";".join(declarations)))

    def item(selector, declarations):
        nonlocal order
        order += 1
        rule(selector, ["order:%d" % order] + declarations)

    def line_end():
        nonlocal order, line_ends
        order += 1
        line_ends += 1
        # A line of no height between two bands: the lines' gap on each side, as much more as a
        # band's gap is wider than two.
        margin = SIZES["bandGap"] - 2 * SIZES["lineGap"]
        rule("#line-end-%d" % line_ends, ["order:%d" % order, "margin-top:%dpx" % margin])

    for band in structure["bands"]:
        units = [[n for n in unit if shown(n)] for unit in band]
        units = [u for u in units if u]
        if not units:
            continue
        if order:
            line_end()
        for unit in units:
            if len(unit) == 2:
                label, buddy = unit
                pairs[label] = buddy
                item("#unit-" + buddy, [])
                for n in unit:
                    rule("#" + n, narrow_size(by_name[n], structure, picture_shown))
            else:
                item("#" + unit[0], narrow_size(by_name[unit[0]], structure, picture_shown))
    texts = [n for n in structure["bubbleTexts"] if shown(n)]
    if len(texts) > 1:
        raise ValueError("the first frame shows one text of the bubble, not %d" % len(texts))
    for name in texts:
        if order:
            line_end()
        item("#" + name, narrow_size(by_name[name], structure, picture_shown))
    return rules, pairs, line_ends
