// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The narrow arrangement of the board, for a screen on which the form, scaled to fit, would make
// its text smaller than in the window: the same controls at the form's own text sizes, one band
// under the other (the buttons and the level box, the statement, each row of boxes, the owl and
// its bubble), each row wrapping by product, then by term, never between a box and its symbols.
// Everything is derived from the window description (FORM) and the rules' box map; the order of
// the controls in the page, and so the reading and tab order, is not touched.

"use strict";

const Narrow = {
  margin: 8, // around the board
  gap: 6, // between two controls of a line
  lineGap: 8, // between the lines of a band
  bandGap: 16, // between two bands
  target: 44, // the least width and height of what a finger presses
  bubbleWidth: 457, // the bubble at most as wide as the form's picture
};

// The board's structure, read once from the window description and the box map.
function describeBoard(form, map) {
  const byName = new Map(form.controls.map((c) => [c.name, c]));
  const boxes = new Map(map.boxes.map((b) => [b.name, b]));
  const symbolRows = new Map(map.symbols.map((s) => [s.name, s.row]));
  const right = (c) => c.left + c.width;
  const centre = (c) => c.left + c.width / 2;

  // The picture, and what the form lays over it (the bubble's text, its button).
  const picture = form.controls.find((c) => c.kind === "TImage") || null;
  const onPicture = picture
    ? form.controls.filter(
        (c) =>
          c !== picture &&
          c.left >= picture.left &&
          c.top >= picture.top &&
          right(c) <= right(picture) &&
          c.top + c.height <= picture.top + picture.height,
      )
    : [];

  // The rows of boxes: each symbol goes with its nearest box of the row (the one on its left when
  // both are as near), and a box with the symbols that go with it is never broken.
  const rows = [];
  for (const [name, b] of boxes) {
    if (!rows[b.row]) rows[b.row] = { boxes: [], symbols: [] };
    rows[b.row].boxes.push(byName.get(name));
  }
  for (const [name, row] of symbolRows) rows[row].symbols.push(byName.get(name));
  const described = [];
  for (const row of rows) {
    if (!row) continue;
    row.boxes.sort((a, b) => a.left - b.left);
    const clusters = new Map(row.boxes.map((b) => [b.name, { before: [], after: [] }]));
    for (const s of row.symbols) {
      const c = centre(s);
      const leftBox = [...row.boxes].reverse().find((b) => right(b) <= c);
      const rightBox = row.boxes.find((b) => b.left >= c);
      const toLeft = leftBox && (!rightBox || c - right(leftBox) <= rightBox.left - c);
      if (toLeft) clusters.get(leftBox.name).after.push(s);
      else clusters.get(rightBox.name).before.push(s);
    }
    // Products, each of terms (a term begins at a sign box), each of clusters.
    const products = [];
    for (const b of row.boxes) {
      const place = boxes.get(b.name);
      const cluster = clusters.get(b.name);
      const names = [...cluster.before.sort((x, y) => x.left - y.left), b, ...cluster.after.sort((x, y) => x.left - y.left)].map((c) => c.name);
      let product = products[products.length - 1];
      if (!product || product.number !== place.product) {
        product = { number: place.product, terms: [] };
        products.push(product);
      }
      if (!product.terms.length || place.sign) product.terms.push([]);
      product.terms[product.terms.length - 1].push(names);
    }
    described.push({
      top: Math.min(...row.boxes.map((b) => b.top)),
      lead: clusters.get(row.boxes[0].name).before.map((c) => c.name), // the "=" and what follows it
      units: products.map((p) => p.terms),
      names: products.flatMap((p) => p.terms.flat(2)),
    });
  }
  described.sort((a, b) => a.top - b.top);
  const firstRowTop = described.length ? described[0].top : Infinity;

  // The rest: above the rows, bands of the controls that stand side by side (a label with the
  // control it names kept together); in the rows' height, the controls that follow a row
  // ("Valider", at the top of the row it validates).
  const placed = new Set([...(picture ? [picture.name] : []), ...onPicture.map((c) => c.name), ...described.flatMap((r) => r.names)]);
  const rest = form.controls.filter((c) => !placed.has(c.name));
  const above = rest.filter((c) => c.top < firstRowTop).sort((a, b) => a.top - b.top);
  const bands = [];
  for (const c of above) {
    const band = bands.find((b) => b.some((d) => c.top < d.top + d.height && d.top < c.top + c.height));
    if (band) band.push(c);
    else bands.push([c]);
  }
  const bandUnits = bands.map((band) => {
    band.sort((a, b) => a.left - b.left);
    const units = [];
    for (const c of band) {
      const buddyOf = band.find((d) => d.buddy === c.name);
      if (buddyOf) continue; // with its label
      units.push(c.buddy && byName.has(c.buddy) ? [c.name, c.buddy] : [c.name]);
    }
    return units;
  });
  return {
    bands: bandUnits,
    rows: described,
    followers: rest.filter((c) => c.top >= firstRowTop).map((c) => c.name),
    picture: picture ? picture.name : null,
    bubbleTexts: onPicture.filter((c) => c.kind === "TLabel").map((c) => c.name),
    bubbleButtons: onPicture.filter((c) => c.kind !== "TLabel").map((c) => c.name),
  };
}

function leaves(unit) {
  return Array.isArray(unit) ? unit.flatMap(leaves) : [unit];
}

// Units on lines of `width`, the lines after the first `indent` further in: a unit that does not
// fit what is left of a line starts the next one, a unit wider than a line is split into its own.
function flowLines(units, width, indent, size) {
  const lines = [[]];
  let used = 0;
  const span = (names) => names.reduce((w, n, i) => w + size(n).width + (i ? Narrow.gap : 0), 0);
  const room = () => width - (lines.length > 1 ? indent : 0);
  const put = (names) => {
    for (const n of names) {
      const line = lines[lines.length - 1];
      used += (line.length ? Narrow.gap : 0) + size(n).width;
      line.push(n);
    }
  };
  const newLine = () => {
    lines.push([]);
    used = 0;
  };
  const add = (unit) => {
    const names = leaves(unit);
    const line = lines[lines.length - 1];
    const w = span(names);
    if (used + (line.length ? Narrow.gap : 0) + w <= room()) return put(names);
    if (line.length && w <= width - indent) {
      newLine();
      return put(names);
    }
    if (Array.isArray(unit) && unit.length > 1) return unit.forEach(add);
    if (Array.isArray(unit)) return add(unit[0]);
    if (line.length) newLine();
    put(names);
  };
  units.forEach(add);
  return lines.filter((line) => line.length);
}

// The places of the shown controls in the narrow arrangement, on a board `width` wide: a map of
// name -> {left, top}, and the board's height. `size(name)` is a control's size there,
// `shown(name)` whether it is shown, `rowOf(name)` the top of the row a follower stands by.
function narrowPlaces(structure, width, size, shown, rowOf) {
  const places = new Map();
  const inner = width - 2 * Narrow.margin;
  let y = Narrow.margin;
  const band = (units, indent = 0) => {
    const visible = (u) => (Array.isArray(u) ? u.map(visible).filter((v) => !Array.isArray(v) || v.length) : shown(u) ? u : []);
    const kept = units.map(visible).filter((u) => !Array.isArray(u) || leaves(u).length);
    if (!kept.length) return;
    for (const [i, line] of flowLines(kept, inner, indent, size).entries()) {
      const height = Math.max(...line.map((n) => size(n).height));
      let x = Narrow.margin + (i ? indent : 0);
      for (const n of line) {
        places.set(n, { left: x, top: y + (height - size(n).height) / 2 });
        x += size(n).width + Narrow.gap;
      }
      y += height + Narrow.lineGap;
    }
    y += Narrow.bandGap - Narrow.lineGap;
  };
  for (const units of structure.bands) band(units);
  const followers = structure.followers.filter(shown);
  for (const row of structure.rows) {
    // Lines after a row's first begin under its first box: past the "=" and what stands before it.
    const indent = row.lead.filter(shown).reduce((w, n) => w + size(n).width + Narrow.gap, 0);
    band(row.units, indent);
    for (const f of followers.filter((f) => rowOf(f) === row.top)) band([[f]], 0);
  }
  for (const f of followers.filter((f) => !structure.rows.some((r) => r.top === rowOf(f)))) band([[f]]);
  if (structure.picture && shown(structure.picture)) {
    // The bubble's text in a bubble of its own, the owl under its right end, its button on the left.
    const texts = structure.bubbleTexts.filter(shown);
    const buttons = structure.bubbleButtons.filter(shown);
    let bottom = y;
    for (const n of texts) {
      places.set(n, { left: Narrow.margin, top: y });
      bottom = Math.max(bottom, y + size(n).height);
    }
    const bubbleRight = Narrow.margin + Math.min(inner, Narrow.bubbleWidth);
    const owl = size(structure.picture);
    const lineHeight = Math.max(owl.height, ...buttons.map((n) => size(n).height));
    places.set(structure.picture, { left: bubbleRight - owl.width, top: bottom + Narrow.lineGap / 2 });
    let x = Narrow.margin;
    for (const n of buttons) {
      places.set(n, { left: x, top: bottom + Narrow.lineGap / 2 + (lineHeight - size(n).height) / 2 });
      x += size(n).width + Narrow.gap;
    }
    y = bottom + Narrow.lineGap / 2 + lineHeight + Narrow.margin;
  } else {
    // No bubble: its text (empty) takes no room.
    for (const n of [...structure.bubbleTexts, ...structure.bubbleButtons].filter(shown)) {
      places.set(n, { left: Narrow.margin, top: y });
      y += size(n).height;
    }
  }
  return { places, height: y };
}
