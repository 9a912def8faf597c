// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's arrangement in the browser's window (Algebrino.Arrangement): the form's, scaled to
// fill the window; or, on a screen on which the form scaled to fit would make its text smaller
// than in the window, the narrow arrangement: the same controls at the form's own text sizes,
// one band under the other (the buttons and the level box, the statement, each row of boxes, the
// owl and its bubble), each row wrapping by product, then by term, never between a box and its
// symbols. When it applies, each control's size in it and each one's place are here. Everything
// is derived from the window description and the board's map of boxes and symbols (FORM,
// FORM.boardMap); the order of the controls in the page, and so the reading and tab order, is
// not touched.
//
//   const structure = Algebrino.Arrangement.describe(FORM, FORM.boardMap);
//   const layout = Algebrino.Arrangement.layOut(board, controls, placeAsForm);
//   layout.arrange()          after any change of the board; layout.narrow: which one it is;
//                             layout.structure: the board's structure (describe)
//   layout.windowChanged()    the window's size or zoom may have changed
//   layout.watch(e)           a control whose text may grow (the fonts, the pupil's text spacing)

"use strict";

(function (app) {
  const Sizes = {
    margin: 8, // around the board
    gap: 6, // between two controls of a line
    lineGap: 8, // between the lines of a band
    bandGap: 16, // between two bands
    target: 44, // the least width and height of what a finger presses
  };

  // The board's structure, read once from the window description and the box map.
  function describe(form, map) {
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
      bubbleWidth: picture ? picture.width : 0, // the bubble at most as wide as the form's picture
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
    const span = (names) => names.reduce((w, n, i) => w + size(n).width + (i ? Sizes.gap : 0), 0);
    const room = () => width - (lines.length > 1 ? indent : 0);
    const put = (names) => {
      for (const n of names) {
        const line = lines[lines.length - 1];
        used += (line.length ? Sizes.gap : 0) + size(n).width;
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
      if (used + (line.length ? Sizes.gap : 0) + w <= room()) return put(names);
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
  function places(structure, width, size, shown, rowOf) {
    const places = new Map();
    const inner = width - 2 * Sizes.margin;
    let y = Sizes.margin;
    const band = (units, indent = 0) => {
      const visible = (u) => (Array.isArray(u) ? u.map(visible).filter((v) => !Array.isArray(v) || v.length) : shown(u) ? u : []);
      const kept = units.map(visible).filter((u) => !Array.isArray(u) || leaves(u).length);
      if (!kept.length) return;
      for (const [i, line] of flowLines(kept, inner, indent, size).entries()) {
        const height = Math.max(...line.map((n) => size(n).height));
        let x = Sizes.margin + (i ? indent : 0);
        for (const n of line) {
          places.set(n, { left: x, top: y + (height - size(n).height) / 2 });
          x += size(n).width + Sizes.gap;
        }
        y += height + Sizes.lineGap;
      }
      y += Sizes.bandGap - Sizes.lineGap;
    };
    for (const units of structure.bands) band(units);
    const followers = structure.followers.filter(shown);
    for (const row of structure.rows) {
      // Lines after a row's first begin under its first box: past the "=" and what stands before it.
      const indent = row.lead.filter(shown).reduce((w, n) => w + size(n).width + Sizes.gap, 0);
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
        places.set(n, { left: Sizes.margin, top: y });
        bottom = Math.max(bottom, y + size(n).height);
      }
      const bubbleRight = Sizes.margin + Math.min(inner, structure.bubbleWidth);
      const owl = size(structure.picture);
      const lineHeight = Math.max(owl.height, ...buttons.map((n) => size(n).height));
      places.set(structure.picture, { left: bubbleRight - owl.width, top: bottom + Sizes.lineGap / 2 });
      let x = Sizes.margin;
      for (const n of buttons) {
        places.set(n, { left: x, top: bottom + Sizes.lineGap / 2 + (lineHeight - size(n).height) / 2 });
        x += size(n).width + Sizes.gap;
      }
      y = bottom + Sizes.lineGap / 2 + lineHeight + Sizes.margin;
    } else {
      // No bubble: its text (empty) takes no room.
      for (const n of [...structure.bubbleTexts, ...structure.bubbleButtons].filter(shown)) {
        places.set(n, { left: Sizes.margin, top: y });
        y += size(n).height;
      }
    }
    return { places, height: y };
  }

  const px = (n) => n + "px";

  // A control's size in the narrow arrangement, set on it (the page then measures it): what a
  // finger presses at least Sizes.target square, a label as large as its text, the bubble's text
  // in its bubble, the picture the owl alone; nothing wider than the board.
  function narrowSize(structure, c, e, inner, pictureShown) {
    // (Set over the form's place and size, which the page's style gives every control.)
    const target = (n) => Math.max(n, Sizes.target);
    e.style.maxWidth = px(inner);
    switch (c.kind) {
      case "TLabel":
        if (structure.bubbleTexts.includes(c.name)) {
          e.classList.toggle("bubble", pictureShown);
          e.style.width = px(Math.min(inner, structure.bubbleWidth));
          e.style.height = "auto";
          e.style.minHeight = "0";
        } else {
          e.style.width = "auto";
          e.style.height = "auto";
        }
        break;
      case "TImage":
        e.style.width = px(FORM.owl.width);
        e.style.height = px(FORM.owl.height);
        break;
      case "TButton":
        e.style.width = px(Math.min(inner, target(c.width)));
        e.style.height = "auto";
        e.style.minHeight = px(target(c.height));
        break;
      default:
        e.style.width = px(Math.min(inner, target(c.width)));
        e.style.height = px(target(c.height));
    }
  }

  // The board in the page: the form's arrangement, scaled to fill the browser's window while it
  // makes the text no smaller than in the window; else the narrow arrangement, its text at the
  // form's sizes, scrolled up and down where it is taller than the screen. The window's size is
  // its layout viewport's, which neither the board, nor a pinch, nor an on-screen keyboard changes;
  // the browser's zoom and text size do.
  //
  // The browser's zoom enlarges the board by its own factor: the text's scale is the one that
  // fits the window at 100 % (never below the form's size), whatever the zoom, where fitting the
  // zoomed window would undo the zoom. Where the form at that scale no longer fits the window,
  // the narrow arrangement takes it, at that scale too. The zoom is told by the device pixels a
  // CSS pixel takes now against when the page opened: a page opened zoomed (a browser keeps a
  // zoom chosen earlier) takes that zoom for its 100 %, and grows from there.
  //
  // `controls()` is the board's map of name -> element, `placeAsForm(c, e, narrow)` puts a control
  // back at its place in the form (or, narrow, readies it for the narrow arrangement). The page's
  // opening (opening.js) has given the board the first frame's scale already where the form
  // fits; where it does not, it runs this before the first paint, and the board is not shown
  // before it is arranged (unarranged.css).
  function layOut(board, controls, placeAsForm) {
    const byName = new Map(FORM.controls.map((c) => [c.name, c]));
    const structure = describe(FORM, FORM.boardMap);
    let laidOut = false; // whether the page has been laid out yet
    let narrow = false;
    // The window's size, read again only when it may have changed (a resize, a zoom, a scroll bar
    // that comes or goes): read at each arrangement, after a handler's changes, it would lay the
    // page out once more than the arrangement's own measures do.
    let windowSize = null;
    function readWindowSize() {
      const root = document.documentElement;
      return { width: root.clientWidth, height: root.clientHeight };
    }
    const pixelsAtOpening = window.devicePixelRatio || 1;
    function browserZoom() {
      return (window.devicePixelRatio || 1) / pixelsAtOpening;
    }
    function arrange() {
      const root = document.documentElement;
      // For the first frame of a window the form fits, the window's size as the browser tells it
      // without laying the page out first (nothing scrolls yet). In a smaller one the page is laid
      // out anyway to measure the controls, and a phone's browser tells its window's size only
      // then (before, the page's first width, the form's).
      if (!windowSize && (laidOut || matchMedia(app.Opening.smallWindow).matches))
        windowSize = readWindowSize();
      const view = windowSize || { width: window.innerWidth, height: window.innerHeight };
      laidOut = true;
      const fit = Math.min(view.width / FORM.width, view.height / FORM.height);
      const zoom = browserZoom();
      const scale = Math.max(1, Math.min((view.width * zoom) / FORM.width, (view.height * zoom) / FORM.height));
      const wanted = fit < scale - 1e-6;
      if (wanted !== narrow) {
        narrow = wanted;
        root.classList.toggle("narrow", narrow);
        for (const [name, e] of controls()) placeAsForm(byName.get(name), e, narrow);
      }
      if (!narrow) {
        board.style.width = px(FORM.width);
        board.style.height = px(FORM.height);
        board.style.transform = "scale(" + scale + ")";
        return;
      }
      board.style.transform = "none";
      // Laid out at the form's text sizes on a board as much narrower as the scale enlarges it.
      const width = view.width / scale;
      const inner = width - 2 * Sizes.margin;
      board.style.width = px(width);
      const shown = (name) => {
        const e = controls().get(name);
        return e && !e.hidden;
      };
      // Every size set first, then all read at once: one layout of the page, not one a control.
      const pictureShown = shown(structure.picture);
      for (const [name, e] of controls()) if (!e.hidden) narrowSize(structure, byName.get(name), e, inner, pictureShown);
      const sizes = new Map();
      for (const [name, e] of controls())
        if (!e.hidden) {
          const r = e.getBoundingClientRect();
          sizes.set(name, { width: r.width, height: r.height });
        }
      const size = (name) => sizes.get(name);
      const laid = places(structure, width, size, shown, (name) => Number(controls().get(name).dataset.top));
      for (const [name, place] of laid.places) {
        const e = controls().get(name);
        e.style.left = px(place.left);
        e.style.top = px(place.top);
      }
      board.style.height = px(laid.height);
      if (scale > 1) board.style.transform = "scale(" + scale + ")";
    }
    function windowChanged() {
      windowSize = null;
      arrange();
    }
    // A label or a button whose text grows (the fonts arrived, the pupil's own text spacing) is
    // given room at the next frame.
    let arranging = false;
    const resized = new ResizeObserver(() => {
      if (!narrow || arranging) return;
      arranging = true;
      requestAnimationFrame(() => {
        arranging = false;
        arrange();
      });
    });
    window.addEventListener("resize", windowChanged);
    // A scroll bar that comes or goes (the board grew or shrank) changes the page's width, and the
    // window fires nothing for it; the root's box does change.
    new ResizeObserver(() => {
      const now = readWindowSize();
      if (windowSize && (now.width !== windowSize.width || now.height !== windowSize.height)) windowChanged();
    }).observe(document.documentElement);
    document.fonts.addEventListener("loadingdone", arrange);
    return {
      structure,
      arrange,
      windowChanged,
      get narrow() {
        return narrow;
      },
      watch: (e) => resized.observe(e),
      unwatchAll: () => resized.disconnect(),
    };
  }

  app.Arrangement = { Sizes, describe, places, layOut };
})((window.Algebrino = window.Algebrino || {}));
